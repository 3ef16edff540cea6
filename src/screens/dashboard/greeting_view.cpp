/*
 * Writes a headline chosen by the hour and, under it, either today's date or a sentence about the
 * time studied today. refresh sets both from the given moment and takes the minutes done as a
 * separate figure. The second line switches between plain and rich text, and line() relies on that
 * format to know how to read it back.
 */
#include "screens/dashboard/greeting_view.h"

#include <QLabel>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include "screens/dashboard/dashboard_card.h"
#include "screens/dashboard/dashboard_moment.h"
#include "screens/dashboard/dashboard_rules.h"
#include "ui/app_scope.h"
#include "ui/label_style.h"

namespace orvane::screens::dashboard {

GreetingView::GreetingView(AppScope& scope, QWidget* parent)
    : QWidget(parent), scope_(scope), headline_(new QLabel), line_(new QLabel) {
  setObjectName(QStringLiteral("greeting"));
  headline_->setObjectName(QStringLiteral("greetingHeadline"));
  line_->setObjectName(QStringLiteral("greetingLine"));
  headline_->setWordWrap(true);
  line_->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  layout->addWidget(headline_);
  layout->addWidget(line_);
}

void GreetingView::refresh(const DashboardMoment& moment, std::int64_t minutesDoneToday) {
  const ui::Theme& theme = scope_.theme();
  const LocalizedFormatting& formatting = scope_.formatting();
  const Catalogue& language = formatting.texts();
  // Whole hours since midnight: 13:45 is minute 825, and 825 / 60 gives 13, an afternoon greeting.
  const int hour = static_cast<int>(minuteOfDay(moment.now) / 60);
  headline_->setText(QString::fromStdString(greetingHeadline(hour, language)));
  ui::styleText(*headline_, theme.text.displaySmall);
  if (showsDateUnderGreeting(minutesDoneToday)) {
    // The format is set in both branches because the label keeps it from one refresh to the next.
    line_->setTextFormat(Qt::PlainText);
    line_->setText(QString::fromStdString(formatting.date(LocalDateTime(moment.today), "yMMMMEEEEd")));
  } else {
    line_->setTextFormat(Qt::RichText);
    // The template still holds "{hours}", which is replaced by the phrase in bold: 90 minutes read
    // "1.5 hours" in English.
    line_->setText(withBoldPart(
        QString::fromStdString(focusSummaryTemplate(language)), QStringLiteral("{hours}"),
        QString::fromStdString(hoursPhrase(minutesDoneToday, formatting)), theme.accents.accent));
  }
  ui::styleText(*line_, theme.text.bodyLarge, theme.scheme.onSurfaceVariant);
}

QString GreetingView::headline() const {
  return headline_->text();
}

QString GreetingView::line() const {
  // A rich text label returns its markup from text(), so the tags are stripped here.
  return line_->textFormat() == Qt::RichText ? QTextDocumentFragment::fromHtml(line_->text()).toPlainText()
                                             : line_->text();
}

}  // namespace orvane::screens::dashboard
