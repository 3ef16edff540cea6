/*
 * Lets the user set the session length, the break and the daily start time held in
 * PlannerSettings. All three take the same path: the handler asks the state for its current
 * settings, replaces one value and stores the result inside changeSetting(), which reports a
 * failure. The two lengths come from drop-downs, whereas the start time is a button that opens a
 * picker and waits for it. refresh() is the way back, from the stored settings to the widgets.
 */
#include "screens/settings/planner_card.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "screens/settings/dropdown_tile.h"
#include "screens/settings/setting_change.h"
#include "screens/settings/settings_rows.h"
#include "screens/settings/settings_rules.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/clock_time_picker.h"
#include "ui/label_style.h"

namespace orvane::screens {

PlannerCard::PlannerCard(AppScope& scope, QWidget* parent)
    : QFrame(parent),
      scope_(scope),
      sessionLength_(new DropdownTile(kSessionLengthOptions,
                                      [this](std::int64_t minutes) {
                                        // The tile keeps this callback and runs it when the user
                                        // picks an entry, so it is not called while the card is
                                        // still being built.
                                        changeSetting(scope_, this, [this, minutes] {
                                          scope_.state().setSettings(
                                              scope_.state().settings().withSessionMinutes(minutes));
                                        });
                                      })),
      breakLength_(new DropdownTile(kBreakOptions,
                                    [this](std::int64_t minutes) {
                                      changeSetting(scope_, this, [this, minutes] {
                                        scope_.state().setSettings(
                                            scope_.state().settings().withBreakMinutes(minutes));
                                      });
                                    })),
      startTitle_(new TitledText),
      startTime_(new QPushButton),
      explanation_(newMutedText()) {
  setObjectName(QStringLiteral("card"));
  sessionLength_->comboBox()->setObjectName(QStringLiteral("sessionLength"));
  breakLength_->comboBox()->setObjectName(QStringLiteral("breakLength"));
  startTime_->setObjectName(QStringLiteral("dailyStartTime"));
  startTime_->setProperty("variant", QStringLiteral("outlined"));
  startTime_->setCursor(Qt::PointingHandCursor);
  connect(startTime_, &QPushButton::clicked, this, &PlannerCard::pickStartTime);
  auto* startRow = new QHBoxLayout;
  startRow->setSpacing(16);
  startRow->addWidget(startTitle_, 1);
  startRow->addWidget(startTime_, 0, Qt::AlignVCenter);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 16, 20, 16);
  layout->setSpacing(14);
  layout->addWidget(sessionLength_);
  layout->addWidget(breakLength_);
  layout->addLayout(startRow);
  layout->addWidget(newDivider());
  layout->addWidget(explanation_);
}

void PlannerCard::refresh() {
  const PlannerSettings& settings = scope_.state().settings();
  sessionLength_->refresh(scope_, scope_.i18n("Session length"), settings.sessionMinutes);
  breakLength_->refresh(scope_, scope_.i18n("Break between sessions"), settings.breakMinutes);
  const QString startLabel = scope_.i18n("Daily start time");
  startTitle_->setTexts(startLabel, scope_.i18n("When your first session of the day begins"));
  startTitle_->applyTheme(scope_);
  const auto start = settings.studyStartMinute;
  // The start is held as minutes since midnight: 510 gives 510 / 60 = 8 and 510 % 60 = 30, so half
  // past eight.
  startTime_->setText(scope_.timeOfDay(static_cast<int>(start / 60), static_cast<int>(start % 60)));
  startTime_->setAccessibleName(startLabel);
  // Read from the button, so it has to follow setText() above.
  startTime_->setAccessibleDescription(startTime_->text());
  explanation_->setText(
      scope_.i18n("Changes apply the next time you generate a plan. Sessions use spaced practice (needs "
                  "spread over the week + "
                  "reviews 14/7/3/1 days before exams) and your 1–5 recall ratings space topic repetitions "
                  "(Leitner boxes: 1, 3, "
                  "7, 14 days)."));
  ui::styleText(*explanation_, scope_.theme().text.bodyMedium, scope_.theme(), ui::TextRole::muted);
}

void PlannerCard::pickStartTime() {
  // The card can be destroyed while the picker waits for the user; the guarded pointer then turns
  // null.
  const QPointer<PlannerCard> self(this);
  const std::optional<std::int64_t> chosen =
      ui::showClockTimePicker(scope_, this, scope_.state().settings().studyStartMinute);
  // `self` is tested before any member is used again. An empty `chosen` means no time was picked,
  // and the stored one stays.
  if (!self || !chosen) return;
  changeSetting(scope_, this, [this, minute = *chosen] {
    // The settings are fetched again after the picker has closed, so a change made while it was
    // open is not overwritten.
    scope_.state().setSettings(scope_.state().settings().withStudyStartMinute(minute));
  });
}

}  // namespace orvane::screens
