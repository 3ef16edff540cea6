#include "platform/agent_autostart.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include "platform/companion_programs.h"

namespace orvane::platform {
namespace {

const QString kEnabledKey = QStringLiteral("X-GNOME-Autostart-enabled");
const QString kHiddenKey = QStringLiteral("Hidden");

QString entryText(bool enabled) {
  const QString on = enabled ? QStringLiteral("true") : QStringLiteral("false");
  const QString hidden = enabled ? QStringLiteral("false") : QStringLiteral("true");
  return QStringLiteral(
             "[Desktop Entry]\n"
             "Type=Application\n"
             "Name=Orvane Study reminders\n"
             "Name[es]=Recordatorios de Orvane Study\n"
             "Comment=Shows study session and task reminders while Orvane Study is closed\n"
             "Comment[es]=Muestra los recordatorios de sesiones y tareas con Orvane Study cerrado\n"
             "Exec=%1\n"
             "Icon=orvane-study\n"
             "Terminal=false\n"
             "NoDisplay=true\n"
             "X-GNOME-Autostart-enabled=%2\n"
             "Hidden=%3\n")
      .arg(companionProgram(QStringLiteral("orvane-reminders")), on, hidden);
}

}  // namespace

QString agentAutostartEntryPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/autostart/orvane-study.desktop");
}

std::optional<bool> agentAutostartEnabled() {
  const QString path = agentAutostartEntryPath();
  if (!QFileInfo::exists(path)) return std::nullopt;
  QSettings entry(path, QSettings::IniFormat);
  entry.beginGroup(QStringLiteral("Desktop Entry"));
  return entry.value(kEnabledKey, true).toBool() && !entry.value(kHiddenKey, false).toBool();
}

bool writeAgentAutostart(bool enabled) {
  const QString path = agentAutostartEntryPath();
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(entryText(enabled).toUtf8());
  return file.commit();
}

}  // namespace orvane::platform
