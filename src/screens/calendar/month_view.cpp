/*
 * Builds a scrolling month page once and refills it in place. The constructor creates the weekday
 * labels, the cells, the title and the button; setMonth writes a month into them and hands the
 * selected day to fillList, which brings the marks, the title and the cards in line with that day.
 * Each card gets its own EntryInteraction, so entries in the list answer dragging and keys through
 * the shared actions. The add button uses the day fillList stored last, so setMonth has to run
 * before the view is used.
 */
#include "screens/calendar/month_view.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "screens/calendar/calendar_actions.h"
#include "screens/calendar/calendar_marks.h"
#include "screens/calendar/day_button.h"
#include "screens/calendar/day_mark.h"
#include "screens/calendar/entry_interaction.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/cards/class_meeting_card.h"
#include "ui/cards/session_card.h"
#include "ui/course_colors.h"
#include "ui/embedded_assets.h"
#include "ui/label_style.h"

namespace orvane::screens {

namespace {

constexpr int kCellHeight = 58;
constexpr std::size_t kMaxDots = 3;

// An entry whose course is not found gives no dot and does not count towards the limit, so later
// entries can still fill the three places. Two entries of one course give two dots of the same
// colour.
std::vector<QColor> dotsOf(const AppScope& scope, const std::vector<DayEntry>& entries) {
  std::vector<QColor> dots;
  for (const DayEntry& entry : entries) {
    const std::int64_t courseId = entry.session() ? entry.session()->courseId : entry.meeting()->courseId;
    if (const auto course = scope.state().courseById(courseId))
      dots.push_back(ui::courseColor(course->colorIndex));
    if (dots.size() == kMaxDots) break;
  }
  return dots;
}

}  // namespace

// The member order in the class matters here: list_ has to be declared before listLayout_, which
// is constructed on it.
MonthView::MonthView(AppScope& scope, const CalendarActions& actions, QWidget* parent)
    : QScrollArea(parent),
      scope_(scope),
      actions_(actions),
      listTitle_(new QLabel),
      list_(new QWidget),
      listLayout_(new QVBoxLayout(list_)),
      marksLayout_(new QVBoxLayout),
      addSession_(new QPushButton) {
  setObjectName(QStringLiteral("monthView"));
  // Tab goes to the controls inside, which scroll into view; the area itself is no stop.
  setFocusPolicy(Qt::NoFocus);
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* page = new QWidget;
  // The grid and the widgets put in it have no parent yet; the page adopts them when the grid is
  // added to the column layout below.
  auto* grid = new QGridLayout;
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(2);
  for (int column = 0; column < 7; ++column) {
    auto* label = new QLabel;
    label->setAlignment(Qt::AlignCenter);
    weekdays_.push_back(label);
    grid->addWidget(label, 0, column);
  }
  // Six weeks of seven days. Row 0 holds the weekday names, so cell 10 sits in row 2, column 3.
  for (int i = 0; i < 42; ++i) {
    auto* cell = new DayButton(scope, DayButtonStyle::monthCell, actions);
    cell->setFixedHeight(kCellHeight);
    cell->setMinimumWidth(36);
    cells_.push_back(cell);
    grid->addWidget(cell, 1 + i / 7, i % 7);
  }
  auto* divider = new QFrame;
  divider->setFrameShape(QFrame::HLine);
  divider->setObjectName(QStringLiteral("divider"));
  list_->setObjectName(QStringLiteral("monthDayList"));
  listLayout_->setContentsMargins(0, 0, 0, 0);
  listLayout_->setSpacing(8);
  listTitle_->setObjectName(QStringLiteral("monthDayTitle"));
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(0, 0, 8, 16);
  column->setSpacing(12);
  column->addLayout(grid);
  column->addWidget(divider);
  column->addWidget(listTitle_);
  marksLayout_->setSpacing(8);
  column->addLayout(marksLayout_);
  column->addWidget(list_);
  addSession_->setObjectName(QStringLiteral("addSessionToDayButton"));
  addSession_->setProperty("variant", QStringLiteral("outlined"));
  addSession_->setCursor(Qt::PointingHandCursor);
  column->addWidget(addSession_, 0, Qt::AlignLeft);
  // Takes up spare height, so that a short day keeps its content at the top instead of spreading
  // it out.
  column->addStretch(1);
  setWidget(page);
  connect(addSession_, &QPushButton::clicked, this, [this] {
    // The day is read at the click rather than captured, so this one connection serves whichever
    // day is selected by then.
    if (actions_.addSession) actions_.addSession(selected_, scope_.state().settings().studyStartMinute);
  });
}

void MonthView::setMonth(CalendarDay month, const std::vector<std::vector<DayEntry>>& entries,
                         const std::vector<DayMarks>& marks, CalendarDay selected,
                         const std::vector<DayEntry>& selectedEntries, const DayMarks& selectedMarks,
                         CalendarDay today) {
  const ui::Theme& theme = scope_.theme();
  // The days, `entries` and `marks` are all indexed by cell without a bounds check, so each needs
  // an item for every one of the 42 cells.
  const std::vector<CalendarDay> days = monthGridDays(month);
  for (std::size_t i = 0; i < weekdays_.size(); ++i) {
    ui::styleText(*weekdays_[i], theme.text.labelSmall.font, theme.scheme.onSurfaceVariant);
    // Weekday numbers start at 1 while the labels count from 0. The reference day only serves to
    // have its weekday name formatted, so the row does not depend on the month.
    weekdays_[i]->setText(QString::fromStdString(
        scope_.formatting().date(LocalDateTime(referenceDayForWeekday(static_cast<int>(i) + 1)), "E")));
  }
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    DayButtonState state{days[i], days[i] == selected, days[i] == today, !isSameMonth(days[i], month),
                         dotsOf(scope_, entries[i])};
    // The counts are added to the state before the cell receives it, so setState is called once
    // per cell with everything in place.
    countEntries(state, entries[i]);
    countMarks(scope_, state, marks[i]);
    cells_[i]->setState(state);
  }
  fillList(selected, selectedEntries, selectedMarks);
}

void MonthView::fillList(CalendarDay selected, const std::vector<DayEntry>& entries, const DayMarks& marks) {
  const ui::Theme& theme = scope_.theme();
  const LocalDateTime day(selected);
  selected_ = selected;
  addSession_->setText(scope_.i18n("Add session"));
  addSession_->setAccessibleName(addSession_->text());
  addSession_->setIcon(ui::materialIcon(QStringLiteral("add"), false, theme.accents.accent, 18));
  showMarks(listMarks_, marks, scope_, DayMarkStyle::row, actions_, widget());
  // Marks kept from an earlier call are already in the layout; indexOf is negative only for new
  // ones, so none is added twice.
  for (DayMark* mark : listMarks_)
    if (marksLayout_->indexOf(mark) < 0) marksLayout_->addWidget(mark);
  // Marks count as content: a day with marks but no entries keeps the dated title above an empty
  // card list.
  if (entries.empty() && marks.empty()) {
    ui::styleText(*listTitle_, theme.text.bodyMedium.font, theme.scheme.onSurfaceVariant);
    listTitle_->setAlignment(Qt::AlignCenter);
    listTitle_->setText(
        scope_.i18n("Nothing on %1").arg(QString::fromStdString(scope_.formatting().date(day, "MMMEd"))));
  } else {
    ui::styleText(*listTitle_, theme.text.titleMedium.font, theme.scheme.onSurface);
    listTitle_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    listTitle_->setText(QString::fromStdString(scope_.formatting().date(day, "yMMMEd")));
  }
  // Cards are reused where the entry in their place is of the same kind: building them is what a
  // refresh of a busy day costs.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const DayEntry& entry = entries[i];
    const bool isSession = entry.session().has_value();
    // The stored flag says which card class the plain QWidget pointer holds, so the static casts
    // below are valid only behind this check.
    if (i < listCards_.size() && listCards_[i].isSession == isSession) {
      if (isSession)
        static_cast<ui::SessionCard*>(listCards_[i].card)->setSession(*entry.session());
      else
        static_cast<ui::ClassMeetingCard*>(listCards_[i].card)->setMeeting(*entry.meeting());
    } else {
      // Only the card in this place is exchanged and the later ones keep their index. Going from
      // session, meeting to meeting, meeting replaces card 0 and reuses card 1.
      if (i < listCards_.size()) dropListCard(i);
      QWidget* card = isSession ? static_cast<QWidget*>(new ui::SessionCard(scope_, *entry.session(), false))
                                : new ui::ClassMeetingCard(scope_, *entry.meeting(), false);
      listLayout_->insertWidget(static_cast<int>(i), card);
      // The interaction is a child of its card and is deleted with it. Taps are switched off here,
      // so it opens the entry on Enter or Space but not on a click.
      listCards_.insert(listCards_.begin() + static_cast<std::ptrdiff_t>(i),
                        ListCard{card, new EntryInteraction(*card, actions_, false), isSession});
    }
    listCards_[i].interaction->setEntry(entry);
    // An invalid QVariant removes a dynamic property, so a meeting card carries no session id.
    listCards_[i].card->setProperty("sessionId",
                                    isSession ? QVariant::fromValue(entry.session()->id) : QVariant());
  }
  while (listCards_.size() > entries.size()) dropListCard(listCards_.size() - 1);
}

void MonthView::dropListCard(std::size_t index) {
  // A card may be the one being dragged: let it go after the event.
  QWidget* card = listCards_[index].card;
  // The layout and listCards_ have to lose the card together, because fillList uses the same index
  // for both.
  listLayout_->removeWidget(card);
  // Hiding takes effect at once, so the card's EntryInteraction cancels a running drag while the
  // card still exists; the deletion waits for the event loop.
  card->hide();
  card->deleteLater();
  listCards_.erase(listCards_.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace orvane::screens
