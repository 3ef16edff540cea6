#pragma once
// Keeps the bottom bar's labels on one line and uncut in every language: when the widest does not
// fit its share of the window, all of them shrink by the same factor.

#include <QFont>
#include <QStringList>

namespace orvane::screens {

// 1 when every label fits (window width ÷ label count − 8), otherwise room ÷ widest label.
double fittedLabelScale(const QStringList& labels, const QFont& style, int windowWidth);

// `style` with its size and letter spacing multiplied by `scale`.
QFont scaledLabelFont(const QFont& style, double scale);

}  // namespace orvane::screens
