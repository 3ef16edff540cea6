#pragma once
// The texts shared by several places (the window and the command line), written with a catalogue.

#include <cstdint>
#include <string>
#include <string_view>

#include "i18n/catalogue.h"

namespace orvane {

std::string courseCount(const Catalogue& texts, std::int64_t courses);
std::string sessionCount(const Catalogue& texts, std::int64_t sessions);
// A length as a choice of lengths offers it: "25 min".
std::string minutesText(std::int64_t minutes, const Catalogue& texts);

// The plan action's sentence for `count` planned sessions, `kept` of those the student placed kept as
// they were (said only when there are some), with the hint to look at the calendar.
std::string plannedStudySessions(const Catalogue& texts, std::int64_t count, std::int64_t kept = 0);

// A session put back to planned, and what its topic did (`topicKept`: it keeps the reviews made since).
std::string backToPlanned(const Catalogue& texts, bool topicKept);

// The backup import's confirmation.
std::string thisWillReplaceAllCurrentDataOn(const Catalogue& texts, std::int64_t courses,
                                            std::int64_t sessions);
std::string couldNotGenerateThePlanBecause(const Catalogue& texts, std::string_view error);

}  // namespace orvane
