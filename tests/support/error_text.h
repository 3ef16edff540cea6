#pragma once
// The text form of the error an operation raises; empty when it raises none.

#include <string>

#include "models/errors.h"

namespace orvane::testing {

std::string errorOf(auto&& operation) {
  try {
    operation();
  } catch (const AppError& error) {
    return error.what();
  }
  return "";
}

}  // namespace orvane::testing
