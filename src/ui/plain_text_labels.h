#pragma once
// Labels show their text as it is: a task named "Fix <a> tag" or a course named "<h1>Essay" must read
// exactly so. Qt's labels guess rich text by default; this decides for every label of the program, in
// one place. A label that shows markup of our own asks for Qt::RichText itself and keeps it.

namespace orvane::ui {

// Installs the rule on the application; calling it again changes nothing.
void showLabelsAsPlainText();

}  // namespace orvane::ui
