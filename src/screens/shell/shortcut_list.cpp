/*
 * Turns a constant table of sections and shortcuts into a two-column tree inside a dialog that
 * deletes itself when closed. The table holds English texts and portable key names, and both are
 * converted for the user while the tree is built, so each opening shows the language then in
 * effect. Nothing here binds a key: the table only describes, and has to be kept in step with the
 * bindings by hand. The widget in focus is noted before the dialog opens and gets the focus back
 * when it finishes.
 */
#include "screens/shell/shortcut_list.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/app_scope.h"

namespace orvane::screens {
namespace {

struct Shortcut {
  // Key sequences in Qt's portable form, shown in the desktop's own key names; or keys written out.
  const char* keys;
  // True when `keys` lists key sequences parted by a comma and a space. False shows the text as
  // written, as for "1 – 5", which is a range and not something QKeySequence could parse.
  bool sequences;
  const char* english;
};

// An initializer_list does not own its elements. The arrays last here because kSections is a
// constant with static lifetime, initialised in place; a Section built inside a function and
// returned would point at dead data.
struct Section {
  const char* english;
  std::initializer_list<Shortcut> shortcuts;
};

// Sections and rows appear in this order. The first section needs at least one shortcut, since
// shortcutTree() selects its first row.
const Section kSections[] = {
    {N_("Everywhere"),
     {
         {"Ctrl+1, Ctrl+2, Ctrl+3, Ctrl+4, Ctrl+5, Ctrl+6", true,
          N_("Go to Dashboard, Calendar, Courses, Tasks, Progress or Settings")},
         {"Tab, Shift+Tab", true, N_("Move to the next or the previous control")},
         {"Return, Space", true, N_("Use the control in focus")},
         {"Ctrl+Z", true, N_("Undo the last change (in a text field: the typing)")},
         {"Ctrl+Shift+Z, Ctrl+Y", true, N_("Redo the change undone")},
         {"F6", true, N_("Move to the message's buttons")},
         {"Esc", true, N_("Close the message, sheet, dialog or page in front")},
         {"Alt+Left", true, N_("Go back from the course editor or the focus timer")},
         {"Left, Right", true, N_("Choose a destination in the bottom navigation bar")},
         {"F1", true, N_("Show this list")},
     }},
    {N_("Calendar"),
     {
         {"Return, Space", true, N_("Open the session or class in focus, or show the day in focus")},
         {"Alt+Up, Alt+Down", true, N_("Move a planned session 15 minutes earlier or later")},
         {"Alt+Left, Alt+Right", true, N_("Move a planned session to the day before or after")},
         {"Alt+Shift+Up, Alt+Shift+Down", true, N_("Make a planned session 15 minutes shorter or longer")},
     }},
    {N_("Tasks"),
     {
         {"Ctrl+N", true, N_("New task")},
         {"Return, Space", true, N_("Edit the task in focus")},
         {"Del", true, N_("Delete the task in focus")},
     }},
    {N_("Rating a session"),
     {
         {"1 – 5", false, N_("How well you recalled the material, from 1 to 5 stars")},
     }},
};

// Each sequence is converted by itself: "Alt+Up, Alt+Down" becomes two keys, joined again with ",
// ". Given whole, QKeySequence would read the comma as one shortcut pressed in steps, and it holds
// four steps at most, so the six of "Ctrl+1, … Ctrl+6" would not fit.
QString keysText(const Shortcut& shortcut) {
  // UTF-8 because written-out keys may hold characters such as the dash in "1 – 5". The sequences
  // below are plain ASCII, so Latin-1 is enough for them.
  if (!shortcut.sequences) return QString::fromUtf8(shortcut.keys);
  QStringList keys;
  for (const QString& portable : QString::fromLatin1(shortcut.keys).split(QStringLiteral(", ")))
    keys << QKeySequence(portable, QKeySequence::PortableText).toString(QKeySequence::NativeText);
  return keys.join(QStringLiteral(", "));
}

QTreeWidget* shortcutTree(const AppScope& scope) {
  auto* tree = new QTreeWidget;
  tree->setObjectName(QStringLiteral("shortcuts"));
  tree->setColumnCount(2);
  tree->setHeaderLabels({scope.i18n("Keys"), scope.i18n("Action")});
  tree->setAccessibleName(scope.i18n("Keyboard shortcuts"));
  tree->setRootIsDecorated(false);
  tree->setSelectionMode(QAbstractItemView::SingleSelection);
  tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree->setWordWrap(true);
  for (const Section& section : kSections) {
    auto* heading = new QTreeWidgetItem(tree, {scope.i18n(section.english)});
    // Takes effect only on an item that is already in a tree, which the constructor above saw to.
    heading->setFirstColumnSpanned(true);
    QFont bold = heading->font(0);
    bold.setBold(true);
    heading->setFont(0, bold);
    // Leaving out ItemIsSelectable keeps headings from being selected like shortcuts, while
    // ItemIsEnabled keeps them from being greyed out.
    heading->setFlags(Qt::ItemIsEnabled);
    for (const Shortcut& shortcut : section.shortcuts)
      new QTreeWidgetItem(heading, {keysText(shortcut), scope.i18n(shortcut.english)});
  }
  // Sections are opened from code once their rows exist, then locked open. The root decoration is
  // off, so a closed section would have no arrow to open it again.
  tree->expandAll();
  tree->setItemsExpandable(false);
  tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  tree->header()->setStretchLastSection(true);
  // Starts on a real shortcut instead of the heading, so the arrow keys have a place to move from.
  tree->setCurrentItem(tree->topLevelItem(0)->child(0));
  return tree;
}

}  // namespace

// The dialog is deleted once it closes, so the returned pointer must not be used after that; a
// caller that keeps it needs a QPointer.
QDialog* showShortcutList(AppScope& scope, QWidget* parent) {
  auto* dialog = new QDialog(parent);
  dialog->setObjectName(QStringLiteral("shortcutList"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  const QString title = scope.i18n("Keyboard shortcuts");
  dialog->setWindowTitle(title);
  dialog->setAccessibleName(title);
  auto* heading = new QLabel(title);
  heading->setObjectName(QStringLiteral("dialogTitle"));
  QTreeWidget* tree = shortcutTree(scope);
  auto* buttons = new QDialogButtonBox;
  // The reject role makes the button emit rejected(), so Close and Esc both end in
  // QDialog::reject() and then finished(), where the focus is given back.
  QPushButton* close = buttons->addButton(scope.i18n("Close"), QDialogButtonBox::RejectRole);
  close->setProperty("variant", QStringLiteral("text"));
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(dialog);
  layout->setContentsMargins(24, 24, 24, 16);
  layout->setSpacing(16);
  layout->addWidget(heading);
  layout->addWidget(tree, 1);
  layout->addWidget(buttons);
  dialog->resize(620, 560);
  // Back where the user was, whichever window the desktop activates next.
  QObject::connect(dialog, &QDialog::finished, dialog,
                   [before = QPointer<QWidget>(QApplication::focusWidget())] {
                     // Null when nothing had the focus at opening, or when that widget was
                     // destroyed while the list was open.
                     if (!before) return;
                     before->activateWindow();
                     before->setFocus(Qt::OtherFocusReason);
                   });
  // Must stay after the connect above, whose capture reads the old focus widget. The dialog is not
  // visible yet, so the tree gets the focus when it opens.
  tree->setFocus();
  dialog->open();
  return dialog;
}

}  // namespace orvane::screens
