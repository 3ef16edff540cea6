#pragma once
// Whether the desktop prefers dark colours, for the "follow the system" theme mode.

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>

namespace orvane::platform {

class SystemColorScheme : public QObject {
  Q_OBJECT

 public:
  // Asks the desktop portal on the session bus.
  explicit SystemColorScheme(QObject* parent = nullptr);
  // Asks the desktop portal on `bus`; without one there, the platform palette decides.
  explicit SystemColorScheme(const QDBusConnection& bus, QObject* parent = nullptr);

  bool prefersDark() const { return prefersDark_; }

 Q_SIGNALS:
  void changed();

 private Q_SLOTS:
  // A remote D-Bus signal can only reach a slot named by its signature.
  void onPortalSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

 private:
  void applyPortalValue(const QVariant& value);
  void setPrefersDark(bool dark);

  // Taken once at the start: the app later replaces the application palette with its own theme's.
  bool paletteIsDark_ = false;
  bool prefersDark_ = false;
};

}  // namespace orvane::platform
