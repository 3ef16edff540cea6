/*
 * Lays out a scrolling column of course filters, a weekly summary and the next session, and fills
 * it from the app state. The constructor only creates and arranges widgets; the labels stay empty
 * until refresh runs. refresh sets the captions and then updates the three parts, while the next
 * session can also be updated by itself. Toggling a filter changes nothing here beyond its tick:
 * it emits courseToggled, and the caller passes the resulting set of hidden courses back through
 * refresh.
 */
#include "screens/calendar/side_rail.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>

#include "i18n/placeholders.h"
#include "platform/utf8.h"
#include "screens/calendar/calendar_rules.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/cards/format_minute.h"
#include "ui/course_colors.h"
#include "ui/label_style.h"

namespace orvane::screens {

namespace {

// The bar counts in thousandths, finer than whole percent: a share of 0.375 becomes step 375.
constexpr int kProgressSteps = 1000;

// A course's dot and name with its checkbox at the end; a click anywhere on the row toggles it.
class FilterRow : public QWidget {
 public:
  // The labels and the checkbox are created without a parent; adding them to the row's layout
  // makes them its children.
  FilterRow() : dot_(new QLabel), name_(new QLabel), box_(new QCheckBox) {
    box_->setObjectName(QStringLiteral("courseFilter"));
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 6, 0, 6);
    row->setSpacing(10);
    row->addWidget(dot_);
    row->addWidget(name_, 1);
    row->addWidget(box_);
  }

  QCheckBox* box() const { return box_; }
  // Rows are reused for other courses, so everything that depends on the course has to be set here
  // on each call.
  void setCourse(const Course& course, bool shown, const ui::Theme& theme) {
    dot_->setPixmap(ui::courseDot(course.colorIndex, 8));
    ui::styleText(*name_, theme.text.bodyMedium.font, theme.scheme.onSurface);
    name_->setText(QString::fromStdString(course.name));
    box_->setAccessibleName(name_->text());
    // The toggled handler reads the id from this property, so a reused row reports the course it
    // shows now.
    box_->setProperty("courseId", QVariant::fromValue(course.id));
    // setChecked emits toggled when the tick changes. Blocked, a refresh does not come back as
    // courseToggled, as if the user had clicked.
    const QSignalBlocker quiet(box_);
    box_->setChecked(shown);
  }

 protected:
  // Clicks on the dot, the name or the bare row arrive here, because plain labels pass mouse
  // events on to their parent. The checkbox handles its own clicks, so one on the box does not
  // toggle twice.
  void mouseReleaseEvent(QMouseEvent*) override { box_->toggle(); }

 private:
  QLabel* dot_;
  QLabel* name_;
  QCheckBox* box_;
};

// Wraps a filled layout in a frame. setLayout gives the frame both the layout and the widgets
// already in it, so the caller has nothing to free.
QFrame* card(QLayout* content) {
  auto* frame = new QFrame;
  frame->setObjectName(QStringLiteral("card"));
  frame->setLayout(content);
  content->setContentsMargins(18, 16, 18, 16);
  return frame;
}

}  // namespace

SideRail::SideRail(AppScope& scope, QWidget* parent)
    : QScrollArea(parent),
      scope_(scope),
      title_(new QLabel),
      enrolled_(new QLabel),
      filterRows_(new QVBoxLayout),
      summaryCaption_(new QLabel),
      hours_(new QLabel),
      focusTime_(new QLabel),
      change_(new QLabel),
      versus_(new QLabel),
      progress_(new QProgressBar),
      sessionsCaption_(new QLabel),
      nextCaption_(new QLabel),
      nextCourse_(new QLabel),
      nextStarts_(new QLabel) {
  setObjectName(QStringLiteral("calendarSideRail"));
  // Tab goes to the controls inside, which scroll into view; the area itself is no stop.
  setFocusPolicy(Qt::NoFocus);
  setFixedWidth(kWidth);
  setFrameShape(QFrame::NoFrame);
  // The page follows the width of the viewport, and scrolling starts only when its least height no
  // longer fits.
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  change_->setObjectName(QStringLiteral("weekChange"));
  nextStarts_->setObjectName(QStringLiteral("nextSessionStarts"));
  nextCourse_->setObjectName(QStringLiteral("nextSessionCourse"));
  progress_->setObjectName(QStringLiteral("weekProgress"));
  progress_->setTextVisible(false);
  progress_->setFixedHeight(6);
  progress_->setRange(0, kProgressSteps);
  nextCourse_->setWordWrap(true);

  auto* summary = new QGridLayout;
  // Two columns: the caption and the bar span both, with the hours and the change side by side
  // between them and a small label under each.
  summary->setVerticalSpacing(2);
  summary->addWidget(summaryCaption_, 0, 0, 1, 2);
  summary->addWidget(hours_, 1, 0);
  summary->addWidget(change_, 1, 1, Qt::AlignRight | Qt::AlignBottom);
  summary->addWidget(focusTime_, 2, 0);
  summary->addWidget(versus_, 2, 1, Qt::AlignRight);
  summary->addWidget(progress_, 3, 0, 1, 2);
  // The bar is 6 pixels high, so a row of 18 leaves 12 pixels of air around it.
  summary->setRowMinimumHeight(3, 18);
  auto* next = new QVBoxLayout;
  next->setSpacing(4);
  next->addWidget(nextCaption_);
  next->addWidget(nextCourse_);
  next->addWidget(nextStarts_);

  filterRows_->setSpacing(0);
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(16, 4, 8, 16);
  column->setSpacing(10);
  column->addWidget(title_);
  column->addWidget(enrolled_);
  column->addLayout(filterRows_);
  column->addSpacing(8);
  column->addWidget(card(summary));
  column->addSpacing(8);
  column->addWidget(sessionsCaption_);
  column->addWidget(card(next));
  // Takes the height left over, so that the cards stay at the top instead of being stretched.
  column->addStretch(1);
  setWidget(page);
}

// Texts and colours are set here rather than in the constructor, so that a new language or theme
// shows at the next refresh.
void SideRail::refresh(const std::set<std::int64_t>& hiddenCourseIds) {
  const ui::Theme& theme = scope_.theme();
  const QColor caption = theme.scheme.onSurfaceVariant;
  ui::styleText(*title_, theme.text.titleLarge.font, theme.scheme.onSurface);
  title_->setText(scope_.i18n("Course Filters"));
  ui::styleText(*enrolled_, theme.text.labelMedium.font, caption);
  enrolled_->setText(scope_.i18n("ENROLLED"));
  ui::styleText(*summaryCaption_, theme.text.labelMedium.font, caption);
  summaryCaption_->setText(scope_.i18n("WEEKLY SUMMARY"));
  ui::styleText(*sessionsCaption_, theme.text.labelMedium.font, caption);
  sessionsCaption_->setText(scope_.i18n("FOCUS SESSIONS"));
  refreshFilters(hiddenCourseIds);
  refreshSummary();
  refreshNextSession();
}

// Matches the number of rows to the courses at the end of the list, then refills every row by
// position. Going from five courses to three drops the last two rows, whichever courses went, and
// the other three take courses 0 to 2.
void SideRail::refreshFilters(const std::set<std::int64_t>& hiddenCourseIds) {
  const ui::Theme& theme = scope_.theme();
  const auto& courses = *scope_.state().courses();
  while (rows_.size() < courses.size()) {
    auto* row = new FilterRow;
    QCheckBox* box = row->box();
    // Connected once per row. The id is read at the click, because a captured id would stay that
    // of the first course shown.
    connect(box, &QCheckBox::toggled, this,
            [this, box] { Q_EMIT courseToggled(box->property("courseId").toLongLong()); });
    // rows_ and filters_ grow and shrink together, so an index means the same course in both.
    rows_.push_back(row);
    filters_.push_back(box);
    filterRows_->addWidget(row);
  }
  while (rows_.size() > courses.size()) {
    // Hidden at once, because deleteLater waits for the event loop. The delay also lets a refresh
    // set off by this row's own checkbox finish before the row is deleted.
    rows_.back()->hide();
    rows_.back()->deleteLater();
    rows_.pop_back();
    filters_.pop_back();
  }
  // The cast holds because rows_ receives nothing but FilterRow objects; the header knows them
  // only as QWidget, since the class is local to this file.
  for (std::size_t i = 0; i < courses.size(); ++i)
    static_cast<FilterRow*>(rows_[i])->setCourse(courses[i], !hiddenCourseIds.contains(courses[i].id), theme);
}

void SideRail::refreshSummary() {
  const ui::Theme& theme = scope_.theme();
  const AppState& state = scope_.state();
  const MinuteTotals week = state.weekProgress();
  // Seven days back is the same weekday of the week before, whatever day the week starts on.
  const MinuteTotals last = state.weekProgress(LocalDateTime(state.today() - std::chrono::days{7}));
  ui::styleText(*hours_, theme.text.headlineMedium.font, theme.scheme.onSurface);
  // Divided as a double, so that 90 minutes give 1.5 hours and not 1.
  hours_->setText(
      fromUtf8(fillPlaceholder(scope_.texts().i18n("{hours}h"), "hours",
                               scope_.formatting().number(static_cast<double>(week.doneMinutes) / 60.0))));
  ui::styleText(*focusTime_, theme.text.bodySmall.font, theme.scheme.onSurfaceVariant);
  focusTime_->setText(scope_.i18n("Focus time"));
  const WeekChange change = weekChange(week.doneMinutes, last.doneMinutes, scope_.texts());
  QFont bold = theme.text.titleSmall.font;
  bold.setBold(true);
  ui::styleText(*change_, bold, change.negative ? theme.scheme.error : theme.accents.highlight);
  change_->setText(fromUtf8(change.text));
  ui::styleText(*versus_, theme.text.bodySmall.font, theme.scheme.onSurfaceVariant);
  versus_->setText(scope_.i18n("vs last week"));
  // A week with no minutes in total would divide by zero, so its bar stays empty. More done than
  // the total is held at 1: 300 of 240 minutes gives a full bar, 90 of 240 gives 0.375.
  const double fraction =
      week.totalMinutes == 0
          ? 0.0
          : std::clamp(static_cast<double>(week.doneMinutes) / static_cast<double>(week.totalMinutes), 0.0,
                       1.0);
  // The cast drops the fraction of a step, so a share just short of the whole does not show as
  // full.
  progress_->setValue(static_cast<int>(fraction * kProgressSteps));
  // A screen reader reads the bar's value as it changes: its name says what the percentage is of.
  progress_->setAccessibleName(scope_.i18n("Focus time this week"));
}

void SideRail::refreshNextSession() {
  const ui::Theme& theme = scope_.theme();
  const AppState& state = scope_.state();
  ui::styleText(*nextCaption_, theme.text.labelMedium.font, theme.accents.accent);
  nextCaption_->setText(scope_.i18n("NEXT SESSION"));
  ui::styleText(*nextCourse_, theme.text.titleMedium.font, theme.scheme.onSurface);
  ui::styleText(*nextStarts_, theme.text.bodySmall.font, theme.scheme.onSurfaceVariant);
  const std::optional<StudySession> next = state.upNext();
  // Without a next session there is no course either, so the check on the course below also covers
  // an empty schedule.
  const std::optional<Course> course = next ? state.courseById(next->courseId) : std::nullopt;
  nextStarts_->setVisible(next.has_value());
  if (!course) {
    nextCourse_->setText(scope_.i18n("Nothing scheduled"));
    // Cleared although the label may be hidden, because nextSessionText reads its text whether it
    // is shown or not.
    nextStarts_->setText({});
  } else {
    nextCourse_->setText(QString::fromStdString(course->name));
  }
  if (next) {
    nextStarts_->setText(fromUtf8(startsLine(*next, state.today(), minuteOfDay(state.now()), scope_.texts(),
                                             ui::formatMinute(scope_, next->startMinute).toStdString(),
                                             scope_.formatting().date(LocalDateTime(next->date), "MMMEd"))));
  }
}

QString SideRail::changeText() const {
  return change_->text();
}

// With nothing scheduled the second label is empty and the result ends in the line break.
QString SideRail::nextSessionText() const {
  return nextCourse_->text() + QStringLiteral("\n") + nextStarts_->text();
}

}  // namespace orvane::screens
