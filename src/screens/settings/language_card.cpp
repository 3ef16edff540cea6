/*
 * Offers the supported languages in a drop-down and passes the user's pick to the app state. Each
 * entry carries its language code as item data, and that code, not the position or the visible
 * name, links the entry to the state in both directions: the click handler reads it, and refresh()
 * searches for it.
 */
#include "screens/settings/language_card.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include "i18n/language.h"
#include "platform/utf8.h"
#include "screens/settings/setting_change.h"
#include "screens/settings/settings_rows.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/label_style.h"

namespace orvane::screens {

LanguageCard::LanguageCard(AppScope& scope, QWidget* parent)
    : QFrame(parent), scope_(scope), label_(new QLabel), combo_(new QComboBox), hint_(newMutedText()) {
  setObjectName(QStringLiteral("card"));
  combo_->setObjectName(QStringLiteral("languageChoice"));
  // Each language is named in itself, so it can be found whichever is in effect.
  for (const std::string_view code : supportedLanguageCodes())
    combo_->addItem(fromUtf8(languageName(code)), fromUtf8(code));
  label_->setBuddy(combo_);
  connect(combo_, &QComboBox::activated, this, [this](int index) {
    const std::string code = combo_->itemData(index).toString().toStdString();
    // `activated` also comes when the user picks the entry already shown; without this check that
    // would store the same language again.
    if (code != scope_.state().languageCode())
      changeSetting(scope_, this, [this, code] { scope_.state().setLanguage(code); });
  });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 16, 20, 16);
  layout->setSpacing(6);
  layout->addWidget(label_);
  layout->addWidget(combo_);
  layout->addWidget(hint_);
}

void LanguageCard::refresh() {
  const QString label = scope_.i18n("Language");
  label_->setText(label);
  ui::styleText(*label_, scope_.theme().text.titleSmall, scope_.theme(), ui::TextRole::plain);
  combo_->setAccessibleName(label);
  hint_->setText(scope_.i18n("Choose the language used throughout the app."));
  combo_->setAccessibleDescription(hint_->text());
  ui::styleText(*hint_, scope_.theme().text.bodyMedium, scope_.theme(), ui::TextRole::muted);
  // findData() gives -1 for a code that has no entry, and the box then shows no choice.
  combo_->setCurrentIndex(combo_->findData(fromUtf8(scope_.state().languageCode())));
}

}  // namespace orvane::screens
