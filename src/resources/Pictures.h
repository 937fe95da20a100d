#pragma once

#include <QPixmap>
#include <QString>

// The built-in pictures, painted at their designed pixel size and kept per device pixel ratio
// while they are among those lately shown. A picture is looked up by its number ("1".."80",
// "101".."180", "200") or by its name ("HIT", "WILD1", "EX1", "CLASSIC", "HELP", ...).
namespace Pictures {

// A null pixmap for an id that is no picture of the program.
QPixmap pixmap(const QString& id, qreal devicePixelRatio = 1.0);

// The designed size in pixels; an empty size for an unknown id.
QSize size(const QString& id);

// The word painted into the picture, in the player's language ("HIT", "EXIT"); empty for a
// picture without one.
QString lettering(const QString& id);

inline QString number(int n) { return QString::number(n); }

}  // namespace Pictures
