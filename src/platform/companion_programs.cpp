#include "platform/companion_programs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace orvane::platform {

QString companionProgram(const QString& program) {
  const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + program;
  return QFileInfo(beside).isExecutable() ? beside : program;
}

bool startReminderAgent() {
  // It outlives the window: holding the window's output open would keep a reader of it waiting.
  QProcess agent;
  agent.setProgram(companionProgram(QStringLiteral("orvane-reminders")));
  agent.setStandardOutputFile(QProcess::nullDevice());
  return agent.startDetached();
}

bool startWindowProgram() {
  // A window already open is raised by its own program, which this start then asks to.
  return QProcess::startDetached(companionProgram(QStringLiteral("Orvane_Study")), {});
}

}  // namespace orvane::platform
