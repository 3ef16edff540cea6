/*
 * Keeps the changes in one deque with done_ as a cursor: undo looks just before it, redo looks at
 * it, and the steps and drops rely on the caller having found a change there first.
 */
#include "state/change_history.h"

#include <iterator>

namespace orvane {

void ChangeHistory::push(RecordedChange change) {
  changes_.erase(changes_.begin() + static_cast<std::ptrdiff_t>(done_), changes_.end());
  changes_.push_back(std::move(change));
  // The 101st change pushes out the oldest; done_ becomes 100 again.
  if (changes_.size() > kCapacity) changes_.pop_front();
  done_ = changes_.size();
}

const RecordedChange* ChangeHistory::nextUndo() const {
  return done_ == 0 ? nullptr : &changes_[done_ - 1];
}

const RecordedChange* ChangeHistory::nextRedo() const {
  return done_ == changes_.size() ? nullptr : &changes_[done_];
}

void ChangeHistory::stepBack() {
  --done_;
}

void ChangeHistory::stepForward() {
  ++done_;
}

void ChangeHistory::dropNextUndo() {
  changes_.erase(changes_.begin() + static_cast<std::ptrdiff_t>(done_ - 1));
  --done_;
}

void ChangeHistory::dropNextRedo() {
  changes_.erase(changes_.begin() + static_cast<std::ptrdiff_t>(done_));
}

}  // namespace orvane
