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
  bool sequences;
  const char* english;
  const char* spanish;
};

struct Section {
  const char* english;
  const char* spanish;
  std::initializer_list<Shortcut> shortcuts;
};

const Section kSections[] = {
    {"Everywhere",
     "En toda la aplicación",
     {
         {"Ctrl+1, Ctrl+2, Ctrl+3, Ctrl+4, Ctrl+5, Ctrl+6", true,
          "Go to Dashboard, Calendar, Courses, Tasks, Progress or Settings",
          "Ir a Inicio, Calendario, Asignaturas, Tareas, Progreso o Ajustes"},
         {"Tab, Shift+Tab", true, "Move to the next or the previous control",
          "Ir al control siguiente o al anterior"},
         {"Return, Space", true, "Use the control in focus", "Usar el control que tiene el foco"},
         {"Ctrl+Z", true, "Undo the last change (in a text field: the typing)",
          "Deshacer el último cambio (en un campo de texto: lo escrito)"},
         {"Ctrl+Shift+Z, Ctrl+Y", true, "Redo the change undone", "Rehacer el cambio deshecho"},
         {"F6", true, "Move to the message's buttons", "Ir a los botones del mensaje"},
         {"Esc", true, "Close the message, sheet, dialog or page in front",
          "Cerrar el mensaje, la hoja, el diálogo o la página de delante"},
         {"Alt+Left", true, "Go back from the course editor or the focus timer",
          "Volver del editor de asignatura o del temporizador"},
         {"Left, Right", true, "Choose a destination in the bottom navigation bar",
          "Elegir un destino en la barra de navegación inferior"},
         {"F1", true, "Show this list", "Mostrar esta lista"},
     }},
    {"Calendar",
     "Calendario",
     {
         {"Return, Space", true, "Open the session or class in focus, or show the day in focus",
          "Abrir la sesión o la clase con el foco, o mostrar el día con el foco"},
         {"Alt+Up, Alt+Down", true, "Move a planned session 15 minutes earlier or later",
          "Mover una sesión planificada 15 minutos antes o después"},
         {"Alt+Left, Alt+Right", true, "Move a planned session to the day before or after",
          "Mover una sesión planificada al día anterior o al siguiente"},
         {"Alt+Shift+Up, Alt+Shift+Down", true, "Make a planned session 15 minutes shorter or longer",
          "Acortar o alargar una sesión planificada 15 minutos"},
     }},
    {"Tasks",
     "Tareas",
     {
         {"Ctrl+N", true, "New task", "Nueva tarea"},
         {"Return, Space", true, "Edit the task in focus", "Editar la tarea con el foco"},
         {"Del", true, "Delete the task in focus", "Eliminar la tarea con el foco"},
     }},
    {"Rating a session",
     "Al valorar una sesión",
     {
         {"1 – 5", false, "How well you recalled the material, from 1 to 5 stars",
          "Qué tal recordaste el material, de 1 a 5 estrellas"},
     }},
};

QString keysText(const Shortcut& shortcut) {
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
  tree->setHeaderLabels({scope.text("Keys", "Teclas"), scope.text("Action", "Acción")});
  tree->setAccessibleName(scope.text("Keyboard shortcuts", "Atajos de teclado"));
  tree->setRootIsDecorated(false);
  tree->setSelectionMode(QAbstractItemView::SingleSelection);
  tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree->setWordWrap(true);
  for (const Section& section : kSections) {
    auto* heading = new QTreeWidgetItem(tree, {scope.text(section.english, section.spanish)});
    heading->setFirstColumnSpanned(true);
    QFont bold = heading->font(0);
    bold.setBold(true);
    heading->setFont(0, bold);
    heading->setFlags(Qt::ItemIsEnabled);
    for (const Shortcut& shortcut : section.shortcuts)
      new QTreeWidgetItem(heading, {keysText(shortcut), scope.text(shortcut.english, shortcut.spanish)});
  }
  tree->expandAll();
  tree->setItemsExpandable(false);
  tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  tree->header()->setStretchLastSection(true);
  tree->setCurrentItem(tree->topLevelItem(0)->child(0));
  return tree;
}

}  // namespace

QDialog* showShortcutList(AppScope& scope, QWidget* parent) {
  auto* dialog = new QDialog(parent);
  dialog->setObjectName(QStringLiteral("shortcutList"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  const QString title = scope.text("Keyboard shortcuts", "Atajos de teclado");
  dialog->setWindowTitle(title);
  dialog->setAccessibleName(title);
  auto* heading = new QLabel(title);
  heading->setObjectName(QStringLiteral("dialogTitle"));
  QTreeWidget* tree = shortcutTree(scope);
  auto* buttons = new QDialogButtonBox;
  QPushButton* close = buttons->addButton(scope.text("Close", "Cerrar"), QDialogButtonBox::RejectRole);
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
                     if (!before) return;
                     before->activateWindow();
                     before->setFocus(Qt::OtherFocusReason);
                   });
  tree->setFocus();
  dialog->open();
  return dialog;
}

}  // namespace orvane::screens
