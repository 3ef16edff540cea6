/*
 * Shows an exam's outlook as a coloured word, the numbers beside it and an optional line of
 * advice. The constructor fixes whether the lines wrap or are cut; setOutlook fills in everything
 * else, taking its wording from the progress rules and its colours from the current theme. It can
 * be called again at any time and overwrites each text, style and tooltip. The text getters read
 * the labels back.
 */
#include "screens/progress/exam_outlook_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "screens/progress/progress_rules.h"
#include "ui/app_scope.h"
#include "ui/colors.h"
#include "ui/elided_label.h"
#include "ui/label_style.h"
#include "ui/look_style.h"

namespace orvane::screens::progress {

namespace {

QLabel* lineLabel(ExamOutlookView::Lines lines) {
  if (lines == ExamOutlookView::Lines::cut) return new ui::ElidedLabel;
  auto* label = new QLabel;
  label->setWordWrap(true);
  return label;
}

}  // namespace

ExamOutlookView::ExamOutlookView(AppScope& scope, Lines lines, QWidget* parent)
    : QWidget(parent),
      scope_(scope),
      word_(new QLabel),
      numbers_(lineLabel(lines)),
      advice_(lineLabel(lines)) {
  setObjectName(QStringLiteral("examOutlook"));
  word_->setObjectName(QStringLiteral("outlookWord"));
  numbers_->setObjectName(QStringLiteral("outlookNumbers"));
  advice_->setObjectName(QStringLiteral("outlookAdvice"));
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  // The word stays at the top, level with the first line, when the numbers wrap over several
  // lines; the stretch of 1 gives the numbers the remaining width.
  row->addWidget(word_, 0, Qt::AlignTop);
  row->addWidget(numbers_, 1);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  column->addLayout(row);
  column->addWidget(advice_);
}

void ExamOutlookView::setOutlook(const ExamOutlook& outlook) {
  const ui::Theme& theme = scope_.theme();
  const LocalizedFormatting& formatting = scope_.formatting();
  // Only onTrack and tight are tested, so any other kind takes the error colour.
  const QColor tone = outlook.outlook == ExamOutlookKind::onTrack ? theme.accents.highlight
                      : outlook.outlook == ExamOutlookKind::tight ? theme.scheme.tertiary
                                                                  : theme.scheme.error;
  word_->setText(QString::fromStdString(outlookWord(outlook.outlook, formatting.texts())));
  QFont bold = theme.text.labelMedium.font;
  bold.setBold(true);
  ui::styleText(*word_, bold, tone);
  ui::styleFill(*word_, tone, 0.16, 8);
  ui::padLabel(*word_, 1, 8);
  numbers_->setText(QString::fromStdString(outlookNumbers(outlook, formatting)));
  ui::styleText(*numbers_, theme.text.bodySmall, theme.scheme.onSurfaceVariant);
  const auto advice = outlookAdvice(outlook, formatting);
  // The text is cleared as well as hidden, so that neither the label nor its tooltip keeps advice
  // from an earlier outlook.
  advice_->setText(advice ? QString::fromStdString(*advice) : QString());
  numbers_->setToolTip(numbers_->text());
  advice_->setToolTip(advice_->text());
  ui::styleText(*advice_, theme.text.bodySmall, theme.scheme.onSurface);
  advice_->setVisible(advice.has_value());
  // The whole outlook is put into one sentence-like name, which ExamOutlookRow also appends to its
  // own.
  setAccessibleName(QString::fromStdString(outlookSpoken(outlook, formatting)));
}

QString ExamOutlookView::wordText() const {
  return word_->text();
}

QString ExamOutlookView::numbersText() const {
  return numbers_->text();
}

QString ExamOutlookView::adviceText() const {
  // isVisibleTo(this) asks whether the label is hidden within this view, so advice is reported
  // even while the view itself is not yet on screen.
  return advice_->isVisibleTo(this) ? advice_->text() : QString();
}

}  // namespace orvane::screens::progress
