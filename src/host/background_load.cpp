/*
 * Runs the load on a thread of its own, started by the constructor, and hands the result over when
 * wait() joins it. run() fills loaded_, step_ and error_ without a lock, so they may be read only
 * after that join. An exception is held in error_ and thrown again on the waiting thread.
 */
#include "host/background_load.h"

#include <clocale>
#include <utility>

#include "platform/program_clock.h"

namespace orvane {

// thread_ is declared last, so the fields run() uses are built before it starts.
BackgroundLoad::BackgroundLoad(std::filesystem::path dataDir)
    : dataDir_(std::move(dataDir)), thread_([this] { run(); }) {}

BackgroundLoad::~BackgroundLoad() {
  if (thread_.joinable()) thread_.join();
}

BackgroundLoad::Loaded& BackgroundLoad::wait() {
  if (thread_.joinable()) thread_.join();
  if (error_) std::rethrow_exception(error_);
  return loaded_;
}

void BackgroundLoad::run() {
  // Qt sets the process's locale from the environment while this runs; numbers in the stored JSON
  // are read the same way whichever comes first.
  const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
  if (plain) uselocale(plain);
  try {
    loaded_.database = AppDatabase::open(dataDir_);
    // Reached only once the open has returned, so a failure inside it leaves openDatabase for
    // failedStep().
    step_ = Step::readData;
    loaded_.preferences =
        std::make_unique<JsonFilePreferenceStore>(dataDir_ / JsonFilePreferenceStore::kFileName);
    loaded_.state = std::make_unique<AppState>(*loaded_.database, *loaded_.preferences, nullptr,
                                               platform::programClock());
    loaded_.restorePoints = std::make_unique<RestorePoints>(*loaded_.database, dataDir_);
    loaded_.state->setRestorePoints(loaded_.restorePoints.get());
    loaded_.state->load();
    loaded_.formatting.emplace(loaded_.state->languageCode());
  } catch (...) {
    error_ = std::current_exception();
  }
  if (plain) {
    // The thread must let go of the locale before it is freed.
    uselocale(LC_GLOBAL_LOCALE);
    freelocale(plain);
  }
}

}  // namespace orvane
