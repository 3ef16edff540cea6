#pragma once
// The gallery's pseudo-language: every text accented and about a third longer, so that a label
// too narrow for a longer translation shows in the pictures named "pseudo".

#include <QString>
#include <string>

#include "i18n/catalogue.h"

namespace orvane::gallery {

struct PseudoLanguage {
  PseudoLanguage();
  Catalogue texts() const { return Catalogue("en-XA", catalogue); }

  QString name = QStringLiteral("pseudo");
  std::string catalogue;  // the compiled catalogue's bytes, made at build time
};

}  // namespace orvane::gallery
