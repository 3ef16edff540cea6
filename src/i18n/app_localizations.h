#pragma once
// The catalogues of texts shared by several places, one per language. Texts used in one place only
// are picked there with `pick` (i18n/language.h).

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// A count in words: exactly 1 takes `one`, every other number (0 included) takes `other`, whose
// "{n}" stands for the number. Both languages follow this rule.
struct PluralText {
  std::string_view one;
  std::string_view other;

  std::string operator()(std::int64_t count) const;
};

struct AppLocalizations {
  std::string_view localeName;  // "en" or "es"

  // The plan action.
  std::string_view addACourseFirst;
  std::string_view setYourStudyTimeFirst;
  PluralText plannedStudySessions;
  PluralText keptSessionsYouPlaced;          // after the count, when some were kept
  std::string_view checkTheCalendarTab;      // appended to the count sentence
  std::string_view couldNotGenerateThePlan;  // {error}

  // A session put back to planned, and what its topic did.
  std::string_view backToPlanned;
  std::string_view topicKeepsItsLaterReview;  // appended when the topic changed since the rating

  // The backup import's confirmation.
  std::string_view replaceAllDataWith;  // {courses}, {sessions}
  PluralText courseCount;
  PluralText sessionCount;

  std::string thisWillReplaceAllCurrentDataOn(std::int64_t courses, std::int64_t sessions) const;
  std::string couldNotGenerateThePlanBecause(std::string_view error) const;
};

// The catalogue of "en" or "es"; any other code is a programming error and raises ArgumentError.
const AppLocalizations& lookupAppLocalizations(std::string_view languageCode);

}  // namespace orvane
