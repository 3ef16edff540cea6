#include "ui/cards/class_links.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include "ui/app_scope.h"
#include "ui/message_bar.h"

namespace orvane::ui {

QString normalizedClassLink(const QString& raw) {
  const QString link = raw.trimmed();
  if (link.isEmpty() || link.contains(QStringLiteral("://"))) return link;
  return QStringLiteral("https://") + link;
}

void openClassLink(AppScope& scope, QWidget* context, const QString& raw) {
  const QPointer<QWidget> asker(context);
  const QString link = normalizedClassLink(raw);
  const QUrl url(link, QUrl::TolerantMode);
  if (url.isValid() && !link.isEmpty() && QDesktopServices::openUrl(url)) return;
  QGuiApplication::clipboard()->setText(link);
  if (asker)
    showAppSnackBar(asker, scope.text("Could not open the link — copied it instead.",
                                      "No se pudo abrir el enlace. Se ha copiado al portapapeles."));
}

}  // namespace orvane::ui
