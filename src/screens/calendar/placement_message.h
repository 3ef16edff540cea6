#pragma once
// What the message bar says after a session was placed by hand: what was done, then what the session
// now runs into (a day without study time, the classes and sessions it overlaps). Placing is never
// refused for these.

#include <QString>

#include "models/study_session.h"

namespace orvane {
class AppScope;
}

namespace orvane::screens {

// `done` followed by the notices for `session` as the state now holds it.
QString withPlacementNotice(const AppScope& scope, const QString& done, const StudySession& session);

}  // namespace orvane::screens
