/*
 * Shows the next planned session with its start time and countdown, or a hint to generate a plan
 * when there is none. refresh copies the session out of the moment, and that copy feeds the
 * labels, decides what is visible and is what a click on the button hands to the callback. The
 * button needs both a callback and a session, so setStartSession and refresh each work out its
 * visibility and may come in either order. The time is drawn in a label that shrinks its font to
 * the width left beside the button.
 */
#include "screens/dashboard/next_up_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "screens/dashboard/dashboard_card.h"
#include "screens/dashboard/dashboard_moment.h"
#include "screens/dashboard/dashboard_rules.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/cards/format_minute.h"
#include "ui/cards/pill_tag.h"
#include "ui/elided_label.h"
#include "ui/label_style.h"

namespace orvane::screens::dashboard {

// A one-line label in a large font that steps its size down until the text fits its width.
class FittedLabel : public QLabel {
 public:
  // The width of the text is ignored, so a long time cannot widen the card; the label takes what
  // the layout gives it.
  FittedLabel() { setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed); }

  // The height follows the unshrunk font, so the row keeps its height whatever size fit() picks,
  // and changing the font during a resize does not bring on another one.
  void setBaseFont(const QFont& font) {
    base_ = font;
    setFixedHeight(QFontMetrics(font).height());
    fit();
  }
  void setFittedText(const QString& text) {
    setText(text);
    fit();
  }
  // A minimum width of 0 lets the layout squeeze the label below the width of its text, which
  // fit() then answers with a smaller font.
  QSize minimumSizeHint() const override { return {0, height()}; }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    fit();
  }

 private:
  // Starts from the base font each time, so the text grows back when the room does. With a base of
  // 45 pixels it tries 45, 44, 43 and so on, and keeps the first that fits; if none above
  // kSmallest does, the last one tried stays. The base font must be sized in pixels, since
  // pixelSize() is -1 for one sized in points and nothing would be tried.
  void fit() {
    QFont font = base_;
    const int room = contentsRect().width();
    for (int size = base_.pixelSize(); size > kSmallest; --size) {
      font.setPixelSize(size);
      if (QFontMetrics(font).horizontalAdvance(text()) <= room) break;
    }
    setWidgetFont(*this, font);
  }

  static constexpr int kSmallest = 12;
  QFont base_;
};

NextUpCard::NextUpCard(AppScope& scope, QWidget* parent)
    : QFrame(parent),
      scope_(scope),
      caption_(new ui::PillTag),
      scheduled_(new QLabel),
      title_(new QLabel),
      line_(new QLabel),
      bottom_(new QWidget),
      startingIn_(new ui::ElidedLabel),
      time_(new FittedLabel),
      startNow_(new QPushButton) {
  styleTintedCard(*this);
  setObjectName(QStringLiteral("nextUpCard"));
  scheduled_->setObjectName(QStringLiteral("nextUpScheduled"));
  title_->setObjectName(QStringLiteral("nextUpTitle"));
  line_->setObjectName(QStringLiteral("nextUpLine"));
  startingIn_->setObjectName(QStringLiteral("nextUpStartingIn"));
  time_->setObjectName(QStringLiteral("nextUpTime"));
  startNow_->setObjectName(QStringLiteral("startNowButton"));
  scheduled_->setAlignment(Qt::AlignRight | Qt::AlignTop);
  title_->setWordWrap(true);
  line_->setWordWrap(true);
  startNow_->setCursor(Qt::PointingHandCursor);
  startNow_->setProperty("variant", QStringLiteral("action"));
  startNow_->hide();

  auto* top = new QHBoxLayout;
  top->addWidget(caption_, 0, Qt::AlignTop);
  top->addStretch(1);
  top->addWidget(scheduled_);
  auto* when = new QVBoxLayout;
  when->setSpacing(0);
  when->addWidget(startingIn_);
  when->addWidget(time_);
  auto* bottom = new QHBoxLayout(bottom_);
  bottom->setContentsMargins(0, 0, 0, 0);
  bottom->setSpacing(12);
  // The stretch gives this column all the width the button leaves, so the time is fitted again
  // when the button appears or goes.
  bottom->addLayout(when, 1);
  bottom->addWidget(startNow_, 0, Qt::AlignBottom);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding);
  layout->setSpacing(6);
  layout->addLayout(top);
  layout->addSpacing(6);
  layout->addWidget(title_);
  layout->addWidget(line_);
  layout->addStretch(1);
  layout->addSpacing(12);
  layout->addWidget(bottom_);

  connect(startNow_, &QPushButton::clicked, this, [this] {
    // Calling an empty std::function throws, and an empty session must not be read, so both are
    // checked. The callback gets a reference to the card's own copy, which the next refresh
    // overwrites; a callback that keeps the session has to copy it.
    if (start_ && session_) start_(*session_);
  });
}

void NextUpCard::setStartSession(StartSession start) {
  start_ = std::move(start);
  startNow_->setVisible(start_ && session_);
}

void NextUpCard::refresh(const DashboardMoment& moment) {
  const ui::Theme& theme = scope_.theme();
  const AppState& state = scope_.state();
  const Catalogue& language = scope_.texts();
  // Set first, as everything below reads this copy.
  session_ = moment.upNext;
  caption_->setTag(scope_.i18n("NEXT UP"), theme.accents.accent, theme.text.labelSmall.font);

  const std::optional<std::string> course = session_ ? courseNameOf(state, session_->courseId) : std::nullopt;
  title_->setText(course ? QString::fromStdString(*course) : scope_.i18n("No sessions planned"));
  ui::styleText(*title_, theme.text.headlineSmall);
  line_->setText(session_
                     ? QString::fromStdString(nextUpLine(*session_, topicNameOf(state, *session_), language))
                     : scope_.i18n("Generate a plan to fill your week."));
  // A copy, so that the theme's own font stays upright.
  QFont italic = theme.text.bodyMedium.font;
  italic.setItalic(true);
  ui::styleText(*line_, italic, theme.scheme.onSurfaceVariant);

  scheduled_->setVisible(session_.has_value());
  bottom_->setVisible(session_.has_value());
  startNow_->setVisible(start_ && session_);
  // Without a session the widgets filled below are hidden, so their old texts can stay.
  if (!session_) return;
  scheduled_->setText(
      QString::fromStdString(scheduledForText(session_->date, moment.today, scope_.formatting())));
  ui::styleText(*scheduled_, theme.text.bodySmall, theme.scheme.onSurfaceVariant);
  startingIn_->setText(QString::fromStdString(startingInText(*session_, moment.now, language)));
  ui::styleText(*startingIn_, theme.text.labelMedium, theme.scheme.onSurfaceVariant);
  // The order matters: the base font is set first, then the colour is applied with the font
  // already fitted, so that styling does not bring back the full size, and last the new text is
  // fitted.
  time_->setBaseFont(theme.text.displayMedium.font);
  ui::styleText(*time_, time_->font(), theme.scheme.onSurface);
  time_->setFittedText(ui::formatMinute(scope_, session_->startMinute));

  const QString startText = scope_.i18n("Start Now");
  // Text, accessible name and icon are set again each time because they depend on the language and
  // the theme.
  startNow_->setText(startText);
  startNow_->setAccessibleName(startText);
  setMaterialIcon(*startNow_, QStringLiteral("play_arrow"), true, theme.accents.onAction, 20);
}

}  // namespace orvane::screens::dashboard
