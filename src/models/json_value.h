#pragma once
// The records' JSON type, only declared: headers that pass records' JSON forms around need no more,
// and the sources that read or write fields include `models/json_fields.h`.

#include <nlohmann/json_fwd.hpp>

namespace orvane {

using Json = nlohmann::ordered_json;

}  // namespace orvane
