/*
 * Gives a bar that paints its own tabs a tree of accessible objects, as there are no child widgets
 * for Qt to report. The factory wraps the bar in a TabList, which makes one DestinationTab per
 * destination and hands them out by index. The tabs store no label, position or state but ask the
 * bar at each query, so they can't fall out of date. A press from a screen reader leaves through
 * the bar's destinationTapped signal, just as a tap does.
 */
#include "screens/shell/bottom_nav_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>

#include "screens/shell/bottom_nav_bar.h"

namespace orvane::screens {
namespace {

// Stands for one destination with no QObject behind it, so object() is null and the link to the
// bar is kept by hand. The QPointer turns null once the bar is deleted; isValid reports that, and
// text, rect, state and doAction check it before use.
class DestinationTab : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  DestinationTab(BottomNavBar* bar, int index) : bar_(bar), index_(index) {}

  bool isValid() const override { return !bar_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return parent()->window(); }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::Role role() const override { return QAccessible::PageTab; }

  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name || !bar_) return {};
    return bar_->destinationLabel(index_);
  }

  QRect rect() const override {
    if (!bar_) return {};
    const QRect local = bar_->destinationRect(index_);
    // Assistive tools expect screen coordinates, while the bar's rectangle is relative to the bar.
    return {bar_->mapToGlobal(local.topLeft()), local.size()};
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    if (!bar_) return state;
    state.selectable = true;
    state.focusable = true;
    state.selected = bar_->selectedIndex() == index_;
    // Both conditions matter: focusedIndex keeps its value while the focus is elsewhere, so
    // without hasFocus a tab would claim a focus it doesn't have.
    state.focused = bar_->hasFocus() && bar_->focusedIndex() == index_;
    state.invisible = !bar_->isVisible();
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    // Qt reaches the press action through this call. The cast is needed because the action
    // interface is a second base class, and a void pointer can't be adjusted to it later.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (bar_ && action == pressAction()) Q_EMIT bar_->destinationTapped(index_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<BottomNavBar> bar_;
  int index_;
};

class TabList : public QAccessibleWidget {
 public:
  explicit TabList(BottomNavBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {
    // Registering passes the tab to Qt and returns an id to look it up by. The ids are what is
    // kept, so the destructor has to hand them back or the tabs would outlive this list.
    for (int i = 0; i < kDestinationCount; ++i)
      tabs_[static_cast<std::size_t>(i)] =
          QAccessible::registerAccessibleInterface(new DestinationTab(bar, i));
  }
  ~TabList() override {
    for (const QAccessible::Id id : tabs_) QAccessible::deleteAccessibleInterface(id);
  }

  BottomNavBar* bar() const { return static_cast<BottomNavBar*>(widget()); }
  int childCount() const override { return kDestinationCount; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= kDestinationCount) return nullptr;
    return QAccessible::accessibleInterface(tabs_[static_cast<std::size_t>(index)]);
  }
  // Compares addresses, which works because an id leads to the same registered tab at each lookup.
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < kDestinationCount; ++i)
      if (QAccessible::accessibleInterface(tabs_[static_cast<std::size_t>(i)]) == child) return i;
    return -1;
  }
  QAccessibleInterface* focusChild() const override {
    return bar()->hasFocus() ? child(bar()->focusedIndex()) : nullptr;
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return bar()->accessibleName();
    return QAccessibleWidget::text(kind);
  }

 private:
  std::array<QAccessible::Id, kDestinationCount> tabs_{};
};

}  // namespace

QAccessibleInterface* bottomNavAccessible(const QString&, QObject* object) {
  auto* bar = qobject_cast<BottomNavBar*>(object);
  // Qt offers other objects to the factory too; null lets it go on to the next one.
  return bar ? new TabList(bar) : nullptr;
}

void announceFocusedDestination(BottomNavBar& bar, int index) {
  if (!bar.hasFocus()) return;
  QAccessibleEvent focus(&bar, QAccessible::Focus);
  // The child index makes the event speak of the tab instead of the whole bar, so it must follow
  // the numbering of TabList::child.
  focus.setChild(index);
  QAccessible::updateAccessibility(&focus);
}

}  // namespace orvane::screens
