#include "TileName.h"

#include <QCoreApplication>

QString tileName(int n, const QString& picture)
{
    const char* name = QT_TRANSLATE_NOOP("TileName", "Number %1");
    if (picture.startsWith(QLatin1String("WILD")))
        name = QT_TRANSLATE_NOOP("TileName", "Number %1, wild ball");
    else if (picture == QLatin1String("200"))
        name = QT_TRANSLATE_NOOP("TileName", "Number %1, picked");
    else if (picture == QLatin1String("HIT"))
        name = QT_TRANSLATE_NOOP("TileName", "Number %1, hit");
    else if (picture == QString::number(n + 100))
        name = QT_TRANSLATE_NOOP("TileName", "Number %1, drawn");
    return QCoreApplication::translate("TileName", name).arg(n);
}
