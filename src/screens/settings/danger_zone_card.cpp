/*
 * Shows a single row whose click is handed to deleteAllDataWithFeedback(); the constructor leaves
 * the row without text, and refresh() supplies the wording and the colours.
 */
#include "screens/settings/danger_zone_card.h"

#include <QVBoxLayout>

#include "screens/settings/backup_actions.h"
#include "screens/settings/settings_rows.h"
#include "ui/app_scope.h"

namespace orvane::screens {

DangerZoneCard::DangerZoneCard(AppScope& scope, QWidget* parent)
    : QFrame(parent), scope_(scope), deleteAll_(new ActionRow(QStringLiteral("delete"))) {
  setObjectName(QStringLiteral("card"));
  deleteAll_->setObjectName(QStringLiteral("deleteAllData"));
  connect(deleteAll_, &ActionRow::clicked, this, [this] { deleteAllDataWithFeedback(scope_, this); });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 8, 12, 8);
  layout->addWidget(deleteAll_);
}

void DangerZoneCard::refresh() {
  deleteAll_->setTexts(scope_.i18n("Delete all data"),
                       scope_.i18n("Removes every course, exam, topic and session"));
  const QColor error = scope_.theme().scheme.error;
  // The error colour is passed twice, where CalendarFileCard gives its rows one colour, so that
  // this row stands out from ordinary actions.
  deleteAll_->applyTheme(scope_, error, error);
}

}  // namespace orvane::screens
