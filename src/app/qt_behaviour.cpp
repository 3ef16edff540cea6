#include "app/qt_behaviour.h"

#include <QAccessible>
#include <QApplication>

#include "screens/settings/availability_row.h"
#include "screens/shell/bottom_nav_accessible.h"
#include "ui/accessible_role.h"
#include "ui/combo_box_accessible.h"
#include "ui/message_bar.h"
#include "ui/plain_text_labels.h"
#include "ui/return_presses_buttons.h"
#include "ui/tool_button_accessible.h"

namespace orvane {

void installQtBehaviour() {
  // Qt asks the factory installed last first. Each answers for its own classes only, but a control of
  // ours that asks for a role by property may be a tool button: the role's factory goes last, so it wins.
  for (const QAccessible::InterfaceFactory factory :
       {ui::toolButtonAccessible, ui::comboBoxAccessible, ui::messageBarAccessible,
        screens::bottomNavAccessible, screens::availabilitySliderAccessible, ui::accessibleWithRole})
    QAccessible::installFactory(factory);
  qApp->installEventFilter(ui::newPlainTextLabelsFilter(qApp));
  qApp->installEventFilter(ui::newReturnPressesButtonsFilter(qApp));
}

}  // namespace orvane
