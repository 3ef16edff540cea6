#pragma once
// Labels show their text as it is: a task named "Fix <a> tag" or a course named "<h1>Essay" must read
// exactly so. Qt's labels guess rich text by default; this decides for every label of the program, in
// one place. A label that shows markup of our own asks for Qt::RichText itself and keeps it.

class QObject;

namespace orvane::ui {

// The rule as an application event filter (installed by `installQtBehaviour`).
QObject* newPlainTextLabelsFilter(QObject* parent);

}  // namespace orvane::ui
