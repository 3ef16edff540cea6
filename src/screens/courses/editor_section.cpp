/*
 * Gives the editor's sections a shared column layout and remembers which notes and add buttons to
 * repaint. Both are styled when made and again on each theme change.
 */
#include "screens/courses/editor_section.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/app_scope.h"
#include "ui/embedded_assets.h"
#include "ui/label_style.h"
#include "ui/section_label.h"

namespace orvane::screens {

EditorSection::EditorSection(AppScope& scope, QWidget* parent)
    : QWidget(parent), scope_(scope), column_(new QVBoxLayout(this)) {
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setSpacing(10);
  // The lambda makes a virtual call, so a section's own applyTheme() runs when the signal arrives.
  connect(&scope_, &AppScope::themeChanged, this, [this] { applyTheme(); });
}

void EditorSection::addHeading(const QString& title, const QString& note) {
  auto* block = new QWidget;
  auto* heading = new QVBoxLayout(block);
  heading->setContentsMargins(0, 0, 0, 0);
  heading->setSpacing(6);
  heading->addWidget(new ui::SectionLabel(scope_, title));
  if (!note.isEmpty()) {
    auto* text = new QLabel(note);
    text->setWordWrap(true);
    followThemeAsNote(*text);
    heading->addWidget(text);
  }
  column_->addWidget(block);
}

// The label is kept as a plain pointer and used at every theme change, so it must live as long as
// the section.
void EditorSection::followThemeAsNote(QLabel& label) {
  ui::styleText(label, scope_.theme().text.bodySmall, scope_.theme(), ui::TextRole::muted);
  notes_.push_back(&label);
}

// The button is returned without a parent or a place; the caller adds it to a layout, which also
// settles its ownership.
QPushButton* EditorSection::addButton(const QString& objectName, const QString& text) {
  auto* button = new QPushButton(
      ui::materialIcon(QStringLiteral("add"), false, scope_.theme().accents.accent, 20), text);
  button->setObjectName(objectName);
  button->setAccessibleName(text);
  button->setProperty("variant", QStringLiteral("outlined"));
  addButtons_.push_back(button);
  return button;
}

void EditorSection::applyTheme() {
  const ui::Theme& theme = scope_.theme();
  for (QLabel* note : notes_) ui::styleText(*note, theme.text.bodySmall, theme, ui::TextRole::muted);
  for (QPushButton* button : addButtons_)
    button->setIcon(ui::materialIcon(QStringLiteral("add"), false, theme.accents.accent, 20));
}

// takeAt() returns null once the layout is empty, which ends the loop. Rows are hidden at once
// because they exist until the event loop deletes them; the layout item is ours after takeAt() and
// can go now. Every item must hold a widget, not a spacer or a nested layout.
void clearRows(QVBoxLayout& rows) {
  while (QLayoutItem* item = rows.takeAt(0)) {
    item->widget()->hide();
    item->widget()->deleteLater();
    delete item;
  }
}

}  // namespace orvane::screens
