// The program the user starts: brings the core up in its fixed order, then shows the window.
// A failed step shows what failed and where the data lives, and ends the program without a window
// that could pass for an empty planner.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>

#include "state/app_state.h"
#include "state/json_file_preference_store.h"
#include "storage/app_database.h"
#include "storage/data_directory.h"

namespace {

QString fromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int reportStartupFailure(const QString& step, const std::exception& error,
                         const std::filesystem::path& dataDir) {
  QMessageBox::critical(
      nullptr, QStringLiteral("Orvane Study"),
      QStringLiteral("Orvane Study could not start: %1.\n\n%2\n\nYour data lives in %3 and was "
                     "not changed.")
          .arg(step, fromUtf8(error.what()), fromUtf8(dataDir.string())));
  return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orvane Study"));
  QApplication::setApplicationDisplayName(QStringLiteral("Orvane Study"));

  std::filesystem::path dataDir;
  std::unique_ptr<orvane::AppDatabase> database;
  try {
    dataDir = orvane::defaultDataDirectory();
    database = orvane::AppDatabase::open(dataDir);
  } catch (const std::exception& error) {
    return reportStartupFailure(QStringLiteral("the database could not be opened"), error, dataDir);
  }
  orvane::JsonFilePreferenceStore preferences(dataDir / orvane::JsonFilePreferenceStore::kFileName);
  orvane::AppState state(*database, preferences, nullptr);
  try {
    state.load();
  } catch (const std::exception& error) {
    return reportStartupFailure(QStringLiteral("the saved data could not be read"), error, dataDir);
  }

  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Orvane Study"));
  auto* summary = new QLabel(
      QStringLiteral("%1 courses · %2 sessions").arg(state.courses()->size()).arg(state.sessions()->size()));
  summary->setAlignment(Qt::AlignCenter);
  window.setCentralWidget(summary);
  window.resize(1100, 720);
  window.show();
  return QApplication::exec();
}
