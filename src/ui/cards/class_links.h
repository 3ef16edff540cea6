#pragma once
// Links of class meetings: stored as typed, opened over HTTPS when typed without a scheme.

#include <QString>

class QWidget;

namespace orvane {
class AppScope;
}

namespace orvane::ui {

// Trimmed; empty stays empty; a text with "://" anywhere stays as it is; anything else gets "https://".
QString normalizedClassLink(const QString& raw);

// Opens the link with the desktop's handler for its scheme. When it cannot be opened the normalised
// link goes to the clipboard and the message bar of `context`'s window says so. Never throws.
void openClassLink(AppScope& scope, QWidget* context, const QString& raw);

}  // namespace orvane::ui
