/*
 * Shows the courses as a column of cards, or a guide when there are none, with an add button
 * floating over the page. State and day changes lead to refresh(), which brings the cards in line
 * with the course list; while the page is hidden they only set a flag that the next show acts on.
 * Theme changes restyle at once. Both the button and the cards open the editor through
 * openEditor().
 */
#include "screens/courses/courses_screen.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "screens/courses/course_card.h"
#include "screens/courses/course_edit_screen.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/app_services.h"
#include "ui/centered_page.h"
#include "ui/embedded_assets.h"
#include "ui/label_style.h"

namespace orvane::screens {

namespace {
constexpr int kMaxListWidth = 1100;
constexpr int kButtonMargin = 24;
// Room under the last card, so that the floating button never covers it.
constexpr int kRoomBelowCards = 96;
}  // namespace

// The button is parented here and stays out of every layout, so placeAddButton() must position it.
// The other widgets start without a parent and are adopted by the layouts or the scroll area
// below.
CoursesScreen::CoursesScreen(AppScope& scope, QWidget* parent)
    : QWidget(parent),
      scope_(scope),
      title_(new QLabel),
      scroll_(new QScrollArea),
      empty_(new QWidget),
      emptyIcon_(new QLabel),
      emptyTitle_(new QLabel),
      emptyGuide_(new QLabel),
      list_(new QWidget),
      cardsLayout_(new QVBoxLayout),
      add_(new QPushButton(this)) {
  setObjectName(QStringLiteral("coursesScreen"));
  add_->setObjectName(QStringLiteral("addCourse"));
  add_->setProperty("variant", QStringLiteral("filled"));
  emptyTitle_->setAlignment(Qt::AlignCenter);
  emptyGuide_->setAlignment(Qt::AlignCenter);
  emptyGuide_->setWordWrap(true);
  emptyIcon_->setAlignment(Qt::AlignCenter);
  auto* emptyLayout = new QVBoxLayout(empty_);
  emptyLayout->setContentsMargins(32, 32, 32, 32);
  // With one part of the free space above and two below, the guide sits somewhat higher than the
  // middle.
  emptyLayout->addStretch(1);
  emptyLayout->addWidget(emptyIcon_);
  emptyLayout->addWidget(emptyTitle_);
  emptyLayout->addWidget(emptyGuide_);
  emptyLayout->addStretch(2);

  cardsLayout_->setSpacing(12);
  auto* listLayout = new QVBoxLayout(list_);
  listLayout->setContentsMargins(0, 0, 0, kRoomBelowCards);
  listLayout->addLayout(cardsLayout_);
  listLayout->addStretch(1);
  scroll_->setFrameShape(QFrame::NoFrame);
  // Tab goes to the controls inside, which scroll into view; the area itself is no stop.
  scroll_->setFocusPolicy(Qt::NoFocus);
  scroll_->setWidgetResizable(true);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setWidget(ui::centeredPage(list_, kMaxListWidth));

  auto* layout = new QVBoxLayout(this);
  // No bottom margin: the cards scroll right to the window edge, and the room beneath the last one
  // is part of the scrolled content.
  layout->setContentsMargins(24, 24, 24, 0);
  layout->setSpacing(16);
  layout->addWidget(title_);
  // Both take the same stretch, but refresh() shows just one of them, and a hidden widget takes no
  // space in the layout.
  layout->addWidget(empty_, 1);
  layout->addWidget(scroll_, 1);

  connect(add_, &QPushButton::clicked, this, [this] { openEditor(nullptr); });
  connect(&scope_, &AppScope::changed, this, &CoursesScreen::onChanged);
  // The cards count the days to each course's next exam.
  connect(&scope_.minuteClock(), &ui::MinuteClock::dayChanged, this, &CoursesScreen::onChanged);
  connect(&scope_, &AppScope::themeChanged, this, &CoursesScreen::applyTheme);
  applyTheme();
  // Needed after applyTheme() because it sets the texts, from which the button gets its final size
  // and place.
  refresh();
}

void CoursesScreen::openEditor(const Course* course) {
  // The course is copied before the editor is built, so the pointer has to be valid only during
  // this call. A null pointer opens the editor for a new course.
  scope_.services().pushPage(
      new CourseEditScreen(scope_, course ? std::optional<Course>(*course) : std::nullopt));
}

void CoursesScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Catches up on changes that arrived while the page was hidden, however many there were, with a
  // single refresh.
  if (stale_) refresh();
  placeAddButton();
}

void CoursesScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeAddButton();
}

void CoursesScreen::onChanged() {
  stale_ = true;
  if (isVisible()) refresh();
}

void CoursesScreen::refresh() {
  stale_ = false;
  const auto& courses = *scope_.state().courses();
  const bool none = courses.empty();
  empty_->setVisible(none);
  scroll_->setVisible(!none);
  title_->setText(scope_.i18n("Courses"));
  emptyTitle_->setText(scope_.i18n("No courses yet"));
  emptyGuide_->setText(scope_.i18n(
      "Add each course with its credits, lecture hours and the study time you want to give it each week — "
      "the planner spreads that time across your days."));
  add_->setText(scope_.i18n("Add course"));
  add_->setAccessibleName(add_->text());
  // Cards are reused by position: going from five courses to three deletes the last two and
  // refills the rest. Deleting a card also takes it out of its layout, and the pointer must leave
  // cards_ with it.
  while (cards_.size() > courses.size()) {
    delete cards_.back();
    cards_.pop_back();
  }
  while (cards_.size() < courses.size()) {
    auto* card = new CourseCard(scope_);
    // Connected once per card; the course comes with the signal, so the connection stays right
    // when the card is later given another course.
    connect(card, &CourseCard::activated, this, [this](const Course& course) { openEditor(&course); });
    cardsLayout_->addWidget(card);
    cards_.push_back(card);
  }
  for (std::size_t i = 0; i < courses.size(); ++i) cards_[i]->setCourse(courses[i]);
  // A changed text changes the button's width, so it is resized before being placed by its right
  // edge.
  add_->adjustSize();
  placeAddButton();
}

void CoursesScreen::applyTheme() {
  const ui::Theme& theme = scope_.theme();
  const ui::ColorScheme& s = theme.scheme;
  ui::styleText(*title_, theme.text.headlineMedium, theme, ui::TextRole::plain);
  ui::styleText(*emptyTitle_, theme.text.titleLarge, theme, ui::TextRole::plain);
  ui::styleText(*emptyGuide_, theme.text.bodyMedium, theme, ui::TextRole::muted);
  emptyIcon_->setPixmap(
      ui::materialIcon(QStringLiteral("school"), false, s.onSurfaceVariant, 72).pixmap(72, 72));
  add_->setIcon(ui::materialIcon(QStringLiteral("add"), false, s.onPrimary, 20));
  add_->adjustSize();
  placeAddButton();
}

void CoursesScreen::placeAddButton() {
  // On a page 1000 wide, a button 140 wide starts at 836, leaving the margin of 24. This depends
  // on the current sizes, so it is repeated after each resize of the page or the button.
  add_->move(width() - add_->width() - kButtonMargin, height() - add_->height() - kButtonMargin);
  // Siblings adopted after the button stack above it, so without this the scroll area would cover
  // it and take its clicks.
  add_->raise();
}

}  // namespace orvane::screens
