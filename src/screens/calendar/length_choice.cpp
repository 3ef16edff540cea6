/*
 * Fills a combo box with lengths in minutes, where each item shows a localized text and carries
 * the number as its data, which reading and selecting go by.
 */
#include "screens/calendar/length_choice.h"

#include "i18n/app_localizations.h"
#include "platform/utf8.h"

namespace orvane::screens {

namespace {

constexpr std::int64_t kShortest = 15;
constexpr std::int64_t kStep = 5;

}  // namespace

LengthChoice::LengthChoice(QWidget* parent) : QComboBox(parent) {}

void LengthChoice::setChoices(std::int64_t longest, std::int64_t current, const Catalogue& texts) {
  clear();
  for (std::int64_t minutes = kShortest; minutes <= longest; minutes += kStep) {
    // A length between two steps goes in just before the higher one: 52 lands between 50 and 55.
    if (current > minutes - kStep && current < minutes)
      addItem(fromUtf8(minutesText(current, texts)), QVariant::fromValue<qint64>(current));
    addItem(fromUtf8(minutesText(minutes, texts)), QVariant::fromValue<qint64>(minutes));
  }
  setMinutes(current);
}

std::int64_t LengthChoice::minutes() const {
  return currentData().toLongLong();
}

void LengthChoice::setMinutes(std::int64_t minutes) {
  const int index = findData(QVariant::fromValue<qint64>(minutes));
  // A length that is not offered leaves the selection as it is.
  if (index >= 0) setCurrentIndex(index);
}

}  // namespace orvane::screens
