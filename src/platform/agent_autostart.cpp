/*
 * Writes and reads the desktop entry that starts the reminder agent with the session.
 * writeAgentAutostart() replaces the whole file with the text from entryText(), and
 * agentAutostartEnabled() reads the two flags back through entryFlag(). Both take the location
 * from agentAutostartEntryPath(), so they always look at the same file.
 */
#include "platform/agent_autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "platform/companion_programs.h"

namespace orvane::platform {
namespace {

// The two flags are written as opposites: switched off gives enabled=false and Hidden=true.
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

// Read by hand rather than through QSettings: its per-path cache can miss a rewrite that keeps
// the size and lands within the same timestamp tick, and then hands back the previous state.
bool entryFlag(const QByteArray& text, QByteArrayView key, bool fallback) {
  // Only lines under the [Desktop Entry] heading count, since other groups may reuse a key. The
  // first match decides, and any value but "true" reads as false.
  bool inEntry = false;
  for (const QByteArray& raw : text.split('\n')) {
    const QByteArray line = raw.trimmed();
    if (line.startsWith('[')) inEntry = line == "[Desktop Entry]";
    const qsizetype equals = line.indexOf('=');
    if (!inEntry || equals < 0 || line.first(equals).trimmed() != key) continue;
    return line.sliced(equals + 1).trimmed() == "true";
  }
  return fallback;
}

}  // namespace

QString agentAutostartEntryPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/autostart/orvane-study.desktop");
}

std::optional<bool> agentAutostartEnabled() {
  const QString path = agentAutostartEntryPath();
  QFile entry(path);
  if (!entry.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray text = entry.readAll();
  // Either flag can switch the entry off. An entry with neither key counts as on, which is what
  // the two fallbacks express.
  return entryFlag(text, "X-GNOME-Autostart-enabled", true) && !entryFlag(text, "Hidden", false);
}

bool writeAgentAutostart(bool enabled) {
  const QString path = agentAutostartEntryPath();
  // QSaveFile does not create directories, and a new account may have no autostart directory yet.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(entryText(enabled).toUtf8());
  // The old entry stays in place until commit() succeeds; an earlier failed write makes commit()
  // return false too.
  return file.commit();
}

}  // namespace orvane::platform
