#pragma once
// The one way records build their `withX` copies: the same record with one field replaced.

#include <utility>

namespace orvane {

template <typename Record, typename Field, typename Value>
Record copyWith(const Record& record, Field Record::*field, Value&& value) {
  Record copy = record;
  copy.*field = std::forward<Value>(value);
  return copy;
}

}  // namespace orvane
