/*
 * Turns a fixed list of minute values into a drop-down whose entries match the list by position.
 * The constructor adds the entries without text, and refresh() writes their labels in the language
 * in effect and selects the stored value. A pick by the user goes out through the callback.
 */
#include "screens/settings/dropdown_tile.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include "i18n/app_localizations.h"
#include "platform/utf8.h"
#include "screens/settings/settings_rules.h"
#include "ui/app_scope.h"
#include "ui/label_style.h"

namespace orvane::screens {

// `options` is kept as a span, not copied, so the array behind it must outlive the tile.
DropdownTile::DropdownTile(std::span<const std::int64_t> options, std::function<void(std::int64_t)> change,
                           QWidget* parent)
    : QWidget(parent), options_(options), label_(new QLabel), combo_(new QComboBox) {
  label_->setWordWrap(true);
  label_->setBuddy(combo_);
  for (const std::int64_t option : options_) combo_->addItem(QString(), QVariant::fromValue(option));
  combo_->setMinimumWidth(110);
  // Only a choice of the user changes the setting, never the refresh that shows it.
  connect(combo_, &QComboBox::activated, this, [this, change = std::move(change)](int index) {
    // Entries stay in the order they were added, so picking the third one gives index 2 and
    // options_[2].
    change(options_[static_cast<std::size_t>(index)]);
  });
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(16);
  layout->addWidget(label_, 1);
  layout->addWidget(combo_);
}

void DropdownTile::refresh(AppScope& scope, const QString& label, std::int64_t value) {
  label_->setText(label);
  ui::styleText(*label_, scope.theme().text.titleSmall, scope.theme(), ui::TextRole::plain);
  combo_->setAccessibleName(label);
  for (int i = 0; i < combo_->count(); ++i)
    combo_->setItemText(i, fromUtf8(minutesText(options_[static_cast<std::size_t>(i)], scope.texts())));
  combo_->setCurrentIndex(optionIndex(options_, value));
}

}  // namespace orvane::screens
