/*
 * Completes a typed link, checks it and hands it to the desktop, with the clipboard as the
 * fallback when it is refused or fails.
 */
#include "ui/cards/class_links.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include "ui/app_scope.h"
#include "ui/app_services.h"

namespace orvane::ui {

QString normalizedClassLink(const QString& raw) {
  const QString link = raw.trimmed();
  if (link.isEmpty() || link.contains(QStringLiteral("://"))) return link;
  return QStringLiteral("https://") + link;
}

bool isOpenableClassLink(const QString& normalizedLink) {
  static const QStringList allowed{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("zoommtg"),
                                   QStringLiteral("zoomus"), QStringLiteral("msteams")};
  // StrictMode makes a malformed link invalid instead of repairing it. An empty link is not valid
  // either.
  const QUrl url(normalizedLink, QUrl::StrictMode);
  return url.isValid() && !url.host().isEmpty() && allowed.contains(url.scheme().toLower());
}

void openClassLink(AppScope& scope, QWidget* context, const QString& raw) {
  // The context may be destroyed while the desktop call runs; the link is then still copied on
  // failure, but scope is left alone and no message appears.
  const QPointer<QWidget> asker(context);
  const QString link = normalizedClassLink(raw);
  const bool openable = isOpenableClassLink(link);
  if (openable && QDesktopServices::openUrl(QUrl(link, QUrl::StrictMode))) return;
  QGuiApplication::clipboard()->setText(link);
  if (!asker) return;
  if (openable)
    scope.services().showMessage(scope.i18n("Could not open the link — copied it instead."));
  else
    scope.services().showMessage(scope.i18n("Only web links open from here — copied the link instead."));
}

}  // namespace orvane::ui
