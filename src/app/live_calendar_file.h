#pragma once
// The calendar file kept up to date: rewritten a moment after each change to the data, while the
// switch in the settings is on, by a worker thread so that the window never waits for the disk.

#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <filesystem>

namespace orvane {

class AppScope;

class LiveCalendarFile : public QObject {
  Q_OBJECT

 public:
  // `dataDir` holds the default file and the revision stamps.
  LiveCalendarFile(AppScope& scope, std::filesystem::path dataDir, QObject* parent = nullptr);

  // For tests: how long after the last change the file is written.
  void setDelay(int milliseconds) { debounce_.setInterval(milliseconds); }
  // For tests: a rewrite waits for its moment or runs; when not, nothing more is written until a change.
  bool busy() const { return writing_ || debounce_.isActive(); }

 Q_SIGNALS:
  // A rewrite ended (on the window's thread); for tests.
  void written();

 private:
  void onChanged();
  void write();
  void onWritten(const QString& error);

  AppScope& scope_;
  std::filesystem::path dataDir_;
  QTimer debounce_;
  bool writing_ = false;
  bool changedWhileWriting_ = false;
  QString lastError_;
  // One writer at a time; destroyed first, so that it waits for a write still running.
  QThreadPool pool_;
};

}  // namespace orvane
