#pragma once
// Waiting in widget and platform tests. Qt's QTRY macros report to QtTest, which GoogleTest does not
// hear: a failing one would let the test pass. Check the result of waitUntil instead.

#include <QTest>
#include <functional>

namespace orvane::testing {

// Handles events until `condition` holds or the time runs out; whether it held.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000) {
  return QTest::qWaitFor(condition, timeoutMs);
}

}  // namespace orvane::testing
