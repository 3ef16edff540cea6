#pragma once
// The length of a session placed by hand, chosen from 15 minutes to `longest` in steps of 5; a
// length between the steps that a session already has is offered too.

#include <QComboBox>
#include <cstdint>

#include "i18n/catalogue.h"

namespace orvane::screens {

class LengthChoice : public QComboBox {
  Q_OBJECT

 public:
  explicit LengthChoice(QWidget* parent = nullptr);

  void setChoices(std::int64_t longest, std::int64_t current, const Catalogue& texts);
  std::int64_t minutes() const;
  void setMinutes(std::int64_t minutes);
};

}  // namespace orvane::screens
