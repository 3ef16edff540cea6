#pragma once
// The frame shared by the session and class cards: a bar in the course colour, the course line with
// its tag, the line after a clock icon, an optional third line, and icon buttons on the right.

#include <QString>
#include <initializer_list>

class QColor;
class QFrame;
class QLabel;
class QToolButton;
class QWidget;

namespace orvane::ui {

class ElidedLabel;
class PillTag;
struct Theme;

// Lays the parts out in `card`; `content` holds everything, so hiding it leaves an empty box.
// `extra`, when given, is a third line under the time line; `mark`, a small sign before the tag.
void buildEntryCard(QFrame& card, QWidget& content, QFrame& bar, ElidedLabel& course, PillTag& tag,
                    QLabel& clock, ElidedLabel& details, std::initializer_list<QToolButton*> buttons,
                    QWidget* extra = nullptr, QWidget* mark = nullptr);

// The bar and the course name in the course colour, the clock icon and the time line.
void styleEntryBar(QFrame& bar, ElidedLabel& course, QLabel& clock, ElidedLabel& details, const Theme& theme,
                   const QColor& courseColor, const QString& courseName);
// An icon-only button whose tooltip is also its accessible name.
void styleIconButton(QToolButton& button, const QString& icon, bool filled, const QColor& color,
                     const QString& tooltip);

}  // namespace orvane::ui
