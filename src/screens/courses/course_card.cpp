/*
 * Shows a course as a card that acts as one button. setCourse() stores a copy, and refresh()
 * builds the texts, colours and spoken name from it and the app state. A theme change runs
 * refresh() too, but changes to topics or exams are not watched here: they show after the next
 * setCourse(). Mouse and keyboard both end in activated() with the stored course.
 */
#include "screens/courses/course_card.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/utf8.h"
#include "screens/courses/courses_rules.h"
#include "screens/progress/exam_outlook_view.h"
#include "state/app_state.h"
#include "state/progress_pictures.h"
#include "ui/accessible_role.h"
#include "ui/app_scope.h"
#include "ui/colors.h"
#include "ui/course_colors.h"
#include "ui/embedded_assets.h"
#include "ui/label_style.h"
#include "ui/look_style.h"

namespace orvane::screens {

namespace {
constexpr int kBadgeSize = 44;
}

CourseCard::CourseCard(AppScope& scope, QWidget* parent)
    : QFrame(parent),
      scope_(scope),
      badge_(new QLabel),
      name_(new QLabel),
      details_(new QLabel),
      exam_(new QLabel),
      outlook_(new progress::ExamOutlookView(scope)),
      chevron_(new QLabel) {
  setObjectName(QStringLiteral("courseCard"));
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  // A plain frame has no button role of its own, so assistive technology has to be told.
  ui::setAccessibleRole(*this, QAccessible::Button);
  badge_->setFixedSize(kBadgeSize, kBadgeSize);
  badge_->setAlignment(Qt::AlignCenter);
  details_->setWordWrap(true);
  exam_->setWordWrap(true);
  auto* text = new QVBoxLayout;
  text->setSpacing(2);
  text->addWidget(name_);
  text->addWidget(details_);
  text->addWidget(exam_);
  text->addWidget(outlook_);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(16, 14, 12, 14);
  row->setSpacing(14);
  row->addWidget(badge_, 0, Qt::AlignTop);
  row->addLayout(text, 1);
  row->addWidget(chevron_);
  connect(&scope_, &AppScope::themeChanged, this, &CourseCard::refresh);
}

void CourseCard::setCourse(const Course& course) {
  // Kept as a copy because a later theme change refreshes the card without a course at hand.
  course_ = course;
  refresh();
}

QString CourseCard::detailsText() const {
  return details_->text();
}

QString CourseCard::examText() const {
  return exam_->isHidden() ? QString() : exam_->text();
}

progress::ExamOutlookView* CourseCard::outlook() const {
  return outlook_->isHidden() ? nullptr : outlook_;
}

void CourseCard::mouseReleaseEvent(QMouseEvent* event) {
  QFrame::mouseReleaseEvent(event);
  // A press that is dragged off the card and released outside does not activate it.
  if (rect().contains(event->position().toPoint())) Q_EMIT activated(course_);
}

void CourseCard::keyPressEvent(QKeyEvent* event) {
  // Key_Enter is the one on the number pad. Other keys go to the base class, which lets them
  // travel on to the parent.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)
    Q_EMIT activated(course_);
  else
    QFrame::keyPressEvent(event);
}

void CourseCard::refresh() {
  const AppState& state = scope_.state();
  const ui::Theme& theme = scope_.theme();
  const ui::ColorScheme& s = theme.scheme;
  const QColor color = ui::courseColor(course_.colorIndex);
  const QString name = QString::fromStdString(course_.name);
  std::int64_t topicCount = 0;
  for (const Topic& topic : *state.topics()) topicCount += topic.courseId == course_.id ? 1 : 0;

  badge_->setText(fromUtf8(courseBadge(course_.name)));
  // A radius of half the size, 22 of 44, makes the square label a circle.
  ui::styleFill(*badge_, color, 0.18, kBadgeSize / 2);
  QFont initials = theme.text.titleMedium.font;
  initials.setWeight(QFont::ExtraBold);
  ui::styleText(*badge_, initials, color);
  name_->setText(name);
  QFont bold = theme.text.titleMedium.font;
  bold.setBold(true);
  ui::styleText(*name_, bold, ui::roleColor(theme, ui::TextRole::plain));
  details_->setText(fromUtf8(courseDetails(course_, topicCount, scope_.formatting())));
  ui::styleText(*details_, theme.text.bodyMedium, theme, ui::TextRole::muted);
  const std::optional<Exam> exam = state.nextExamFor(course_.id);
  // Without an exam the label is hidden but keeps its old text, so examText() checks the
  // visibility and the spoken name checks the exam.
  exam_->setVisible(exam.has_value());
  if (exam) {
    const QString date = QString::fromStdString(scope_.formatting().date(LocalDateTime(exam->date), "MMMEd"));
    // Counted from the state's today to the exam's date, for the words in brackets.
    const std::int64_t days = daysBetween(LocalDateTime(state.today()), LocalDateTime(exam->date));
    exam_->setText(
        QStringLiteral("%1: %2 (%3)")
            .arg(QString::fromStdString(exam->name), date, fromUtf8(daysText(days, scope_.texts()))));
  }
  ui::styleText(*exam_, theme.text.bodyMedium, theme, ui::TextRole::secondary);
  // Needs an exam, and can still be empty with one; the view is then hidden and outlook() returns
  // null.
  const std::optional<ExamOutlook> outlook = exam ? examOutlookFor(state, *exam) : std::nullopt;
  outlook_->setVisible(outlook.has_value());
  if (outlook) outlook_->setOutlook(*outlook);
  chevron_->setPixmap(
      ui::materialIcon(QStringLiteral("chevron_right"), false, s.onSurfaceVariant).pixmap(24, 24));
  // Comes last because it reads the labels and the outlook's name as filled above. Joined with
  // commas, the card is read out as one control.
  QStringList spoken{name, details_->text()};
  if (exam) spoken << exam_->text();
  if (outlook) spoken << outlook_->accessibleName();
  setAccessibleName(spoken.join(QStringLiteral(", ")));
}

}  // namespace orvane::screens
