/*
 * Lets the user pick the theme mode from three joined buttons and the palette from three rows. The
 * constructor builds the widgets without texts; refresh() fills in words, fonts and checks from
 * the current language, theme and state. A click goes through changeSetting() to the state, and
 * only if the choice differs from the current one. Buttons, rows and their texts are matched by
 * index with the two lists below.
 */
#include "screens/settings/appearance_card.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "i18n/localized_palette.h"
#include "platform/utf8.h"
#include "screens/settings/setting_change.h"
#include "screens/settings/settings_rows.h"
#include "screens/settings/theme_swatch.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/label_style.h"

namespace orvane::screens {
namespace {

// The order is that of the buttons from left to right, and modeTexts in refresh() must follow it.
constexpr std::array<ThemeMode, 3> kModes{ThemeMode::system, ThemeMode::light, ThemeMode::dark};
// Index i here is also the index of the row in palettes_, which the constructor fills with a loop
// up to 3.
constexpr std::array<AppThemeFlavor, 3> kFlavors{AppThemeFlavor::emerald, AppThemeFlavor::orange,
                                                 AppThemeFlavor::highContrast};

// A palette row is one target: a click anywhere on it chooses its palette.
class ClickableRow : public QWidget {
 public:
  // The button is not owned here; it sits in the row's own layout and so is deleted with the row.
  explicit ClickableRow(QAbstractButton* button) : button_(button) { setCursor(Qt::PointingHandCursor); }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    // Letting go outside the row cancels the choice, as with a normal button. click() emits the
    // radio's clicked signal, so the row needs no handler of its own for the setting.
    if (rect().contains(event->position().toPoint())) button_->click();
  }

 private:
  QAbstractButton* button_;
};

}  // namespace

AppearanceCard::AppearanceCard(AppScope& scope, QWidget* parent)
    : QFrame(parent), scope_(scope), themeLabel_(new QLabel), paletteLabel_(new QLabel) {
  setObjectName(QStringLiteral("card"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 16, 20, 16);
  layout->setSpacing(12);
  layout->addWidget(themeLabel_);
  layout->addWidget(newModeChoice());
  layout->addWidget(newDivider());
  layout->addWidget(paletteLabel_);
  // Qt makes radio buttons exclude each other by themselves only among children of one parent.
  // Each radio here sits in its own row, so the group is needed to keep a single one checked.
  auto* palettes = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    // Must come before addButton(), since newPaletteRow() creates the radio that is then added.
    layout->addWidget(newPaletteRow(i));
    palettes->addButton(palettes_[static_cast<std::size_t>(i)].radio);
  }
}

QWidget* AppearanceCard::newModeChoice() {
  auto* choice = new QWidget;
  auto* row = new QHBoxLayout(choice);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  // A button group is exclusive by default, so checking one mode unchecks the others.
  auto* group = new QButtonGroup(this);
  for (std::size_t i = 0; i < kModes.size(); ++i) {
    auto* button = new QPushButton;
    // QLatin1String reads up to a terminating zero here, so the names that nameOf() gives must end
    // with one. The same holds for the palette names.
    button->setObjectName(QStringLiteral("themeMode-%1").arg(QLatin1String(nameOf(kModes[i]).data())));
    button->setProperty("variant", QStringLiteral("outlined"));
    button->setCheckable(true);
    button->setCursor(Qt::PointingHandCursor);
    // Joined into one segmented control: only the outer corners are rounded.
    button->setProperty("segment", i == 0                   ? QStringLiteral("first")
                                   : i + 1 == kModes.size() ? QStringLiteral("last")
                                                            : QStringLiteral("middle"));
    // clicked comes from the user, while setChecked() emits only toggled. With toggled, refresh()
    // would write settings back while it is just showing them.
    connect(button, &QPushButton::clicked, this, [this, mode = kModes[i]] {
      // Clicking the mode that is already active changes nothing in the state.
      if (mode != scope_.state().themeMode())
        changeSetting(scope_, this, [this, mode] { scope_.state().setThemeMode(mode); });
    });
    group->addButton(button);
    // Equal stretch gives the three segments equal shares of the free width, however long their
    // words are.
    row->addWidget(button, 1);
    modes_[i] = button;
  }
  return choice;
}

QWidget* AppearanceCard::newPaletteRow(int index) {
  const AppThemeFlavor flavor = kFlavors[static_cast<std::size_t>(index)];
  // A reference, so that the widgets made below land in palettes_, where the constructor and
  // refresh() find them.
  PaletteRow& palette = palettes_[static_cast<std::size_t>(index)];
  palette.radio = new QRadioButton;
  palette.radio->setObjectName(QStringLiteral("palette-%1").arg(QLatin1String(nameOf(flavor).data())));
  palette.description = newMutedText();
  palette.swatch = new ThemeSwatch(flavor);
  connect(palette.radio, &QRadioButton::clicked, this, [this, flavor] {
    if (flavor != scope_.state().themeFlavor())
      changeSetting(scope_, this, [this, flavor] { scope_.state().setThemeFlavor(flavor); });
  });
  auto* row = new ClickableRow(palette.radio);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(0);
  texts->addWidget(palette.radio);
  // Indented under the radio's label rather than under its circle.
  palette.description->setContentsMargins(26, 0, 0, 0);
  texts->addWidget(palette.description);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 4, 0, 4);
  layout->setSpacing(12);
  // The texts take all the spare width, which keeps the swatches in line at the right edge.
  layout->addLayout(texts, 1);
  layout->addWidget(palette.swatch, 0, Qt::AlignVCenter);
  return row;
}

// Can be called any number of times, as it only sets properties on existing widgets.
void AppearanceCard::refresh() {
  const ui::Theme& theme = scope_.theme();
  const Catalogue& language = scope_.texts();
  themeLabel_->setText(scope_.i18n("Theme"));
  ui::styleText(*themeLabel_, theme.text.titleSmall, theme, ui::TextRole::plain);
  const std::array<QString, 3> modeTexts{scope_.i18n("Auto"), scope_.i18n("Light"), scope_.i18n("Dark")};
  for (std::size_t i = 0; i < kModes.size(); ++i) {
    modes_[i]->setText(modeTexts[i]);
    modes_[i]->setAccessibleName(modeTexts[i]);
    // Qt ignores unchecking the checked button of an exclusive group, so the switch happens when
    // the new one is checked. This also moves the check back if a click shifted it but the state
    // kept its old mode.
    modes_[i]->setChecked(kModes[i] == scope_.state().themeMode());
  }
  paletteLabel_->setText(scope_.i18n("Color theme"));
  ui::styleText(*paletteLabel_, theme.text.titleSmall, theme, ui::TextRole::plain);
  for (std::size_t i = 0; i < kFlavors.size(); ++i) {
    const PaletteRow& palette = palettes_[i];
    const QString label = fromUtf8(localizedLabel(kFlavors[i], language));
    palette.radio->setText(label);
    palette.radio->setFont(theme.text.bodyLarge.font);
    palette.radio->setAccessibleName(label);
    palette.description->setText(fromUtf8(localizedDescription(kFlavors[i], language)));
    // Read back from the label, so the description's text has to be set first.
    palette.radio->setAccessibleDescription(palette.description->text());
    ui::styleText(*palette.description, scope_.theme().text.bodyMedium, scope_.theme(), ui::TextRole::muted);
    palette.swatch->setOutline(theme.scheme.outlineVariant);
    palette.radio->setChecked(kFlavors[i] == scope_.state().themeFlavor());
  }
}

}  // namespace orvane::screens
