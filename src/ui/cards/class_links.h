#pragma once
// Links of class meetings: stored as typed, opened over HTTPS when typed without a scheme. Only web
// links and the meeting apps' own links open: a link from an imported backup could otherwise open a
// local file or a network share with whatever program the desktop has for it.

#include <QString>

class QWidget;

namespace orvane {
class AppScope;
}

namespace orvane::ui {

// Trimmed; empty stays empty; a text with "://" anywhere stays as it is; anything else gets "https://".
QString normalizedClassLink(const QString& raw);

// Whether the normalised link may be handed to the desktop: http, https, and the meeting apps' schemes
// zoommtg, zoomus and msteams.
bool isOpenableClassLink(const QString& normalizedLink);

// Opens the link with the desktop's handler for its scheme. When it may not or cannot be opened the
// normalised link goes to the clipboard and the message bar says why. Never throws.
void openClassLink(AppScope& scope, QWidget* context, const QString& raw);

}  // namespace orvane::ui
