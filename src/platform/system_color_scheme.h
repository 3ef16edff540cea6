#pragma once
// Whether the desktop prefers dark colours, for the "follow the system" theme mode.

#include <QDBusVariant>
#include <QObject>

namespace orvane::platform {

class SystemColorScheme : public QObject {
  Q_OBJECT

 public:
  explicit SystemColorScheme(QObject* parent = nullptr);
  bool prefersDark() const { return prefersDark_; }

 Q_SIGNALS:
  void changed();

 private Q_SLOTS:
  // A remote D-Bus signal can only reach a slot named by its signature.
  void onPortalSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

 private:
  void setPrefersDark(bool dark);

  bool prefersDark_ = false;
};

}  // namespace orvane::platform
