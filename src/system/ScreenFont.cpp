/*
 * Builds fonts from one family name, their size given in points but set in pixels as Units works
 * it out.
 */
#include "ScreenFont.h"

#include "Units.h"

namespace ScreenFont {

void installSubstitution() { QFont::insertSubstitution(QString::fromLatin1(Family), QStringLiteral("Comic Neue")); }

QFont font(double points, bool bold, bool italic)
{
    QFont f(QString::fromLatin1(Family));
    f.setPixelSize(Units::fontPixels(points));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

}  // namespace ScreenFont
