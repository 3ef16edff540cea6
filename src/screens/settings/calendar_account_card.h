#pragma once
// The plan on the student's phone: the CalDAV calendar account, connected with a server address, a
// user name and a password, then its status with "Sync now" and "Disconnect".

#include <QFrame>
#include <string>
#include <vector>

#include "sync/received_report.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

class TitledText;

class CalendarAccountCard : public QFrame {
  Q_OBJECT

 public:
  explicit CalendarAccountCard(AppScope& scope, QWidget* parent = nullptr);

  void refresh();

 private:
  void connectAccount();
  void chooseCalendar();
  void refreshChoice(const std::vector<std::string>& offered);
  QString statusText() const;
  QString reportText(const RoundReport& report) const;

  AppScope& scope_;
  TitledText* heading_;
  QLineEdit* server_;
  QLineEdit* user_;
  QLineEdit* password_;
  QPushButton* connect_;
  QComboBox* choice_;
  QPushButton* choose_;
  std::vector<std::string> shownOffer_;
  QLabel* status_;
  QLabel* fault_;
  QPushButton* syncNow_;
  QPushButton* disconnect_;
};

}  // namespace orvane::screens
