/*
 * Describes a combo box to assistive technology: its children, its state, its popup actions and
 * the value it shows. The factory at the end creates the object, which answers both as a widget
 * interface and as a text interface; clients get from one to the other through interface_cast. The
 * value is not cached: shown() reads it from the live widget on request, so the name, the value
 * and the text agree.
 */
#include "ui/combo_box_accessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>

namespace orvane::ui {
namespace {

// Qt's own combo box interface in its children, name and actions, with the shown value as text.
class ComboBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ComboBoxAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

  // The cast to the text base matters: the two bases lie at different places in the object, and a
  // void pointer keeps no type that could correct the address later.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // The list first, then the editor of an editable combo.
  int childCount() const override { return combo()->isEditable() ? 2 : 1; }
  // Uses the same order as childCount and indexOfChild; change the three together.
  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(combo()->view());
    if (index == 1 && combo()->isEditable())
      return QAccessible::queryAccessibleInterface(combo()->lineEdit());
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child->object() == combo()->view()) return 0;
    if (combo()->isEditable() && child->object() == combo()->lineEdit()) return 1;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const bool onEditor = combo()->isEditable() && combo()->lineEdit()->rect().contains(x, y);
    return onEditor ? child(1) : nullptr;
  }

  QString text(QAccessible::Text kind) const override {
    QString text;
    if (kind == QAccessible::Name || kind == QAccessible::Value) text = shown();
    if (kind == QAccessible::Accelerator)
      text = QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
    // With nothing shown, as in an empty combo box, the base class answers, as it does for the
    // kinds not handled above.
    return text.isEmpty() ? QAccessibleWidget::text(kind) : text;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = combo()->view()->isVisible();
    state.editable = combo()->isEditable();
    return state;
  }

  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  QString localizedActionDescription(const QString& action) const override {
    if (action != showMenuAction() && action != pressAction()) return {};
    return QComboBox::tr("Open the combo box selection popup");
  }
  // Both action names do the same thing and work as a toggle: an open popup is closed. Unknown
  // names are ignored.
  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction()) return;
    if (combo()->view()->isVisible())
      combo()->hidePopup();
    else
      combo()->showPopup();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // The value as text that can be read and not changed: no caret, no selection, no places on screen.
  QString text(int start, int end) const override { return shown().mid(start, end - start); }
  // Counted in QString's UTF-16 units, the same units text(start, end) cuts by.
  int characterCount() const override { return static_cast<int>(shown().size()); }
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  int selectionCount() const override { return 0; }
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  // The cast holds because the constructor accepts only a QComboBox.
  QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
  // An editable combo box shows what is typed in its editor, which need not be an item of the
  // list.
  QString shown() const {
    return combo()->isEditable() ? combo()->lineEdit()->text() : combo()->currentText();
  }
};

}  // namespace

// Qt tries the class names of an object from the most derived upwards, so subclasses of QComboBox
// can end up here too. A null result lets Qt look further; a returned interface belongs to Qt,
// which deletes it.
QAccessibleInterface* comboBoxAccessible(const QString& className, QObject* object) {
  if (className != QLatin1String("QComboBox") || !object || !object->isWidgetType()) return nullptr;
  return new ComboBoxAccessible(static_cast<QComboBox*>(object));
}

}  // namespace orvane::ui
