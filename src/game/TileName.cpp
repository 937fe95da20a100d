/*
 * Builds a tile's spoken name from its number and picture: tile 17 showing "117" becomes "Number
 * 17, drawn", and an unmatched picture leaves the bare number.
 */
#include "TileName.h"

QString tileName(int n, const QString& picture)
{
    QString name = QStringLiteral("Number %1").arg(n);
    if (picture.startsWith(QLatin1String("WILD")))
        name += QStringLiteral(", wild ball");
    else if (picture == QLatin1String("200"))
        name += QStringLiteral(", picked");
    else if (picture == QLatin1String("HIT"))
        name += QStringLiteral(", hit");
    else if (picture == QString::number(n + 100))
        name += QStringLiteral(", drawn");
    return name;
}
