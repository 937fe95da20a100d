#pragma once

#include <QLocale>
#include <QString>
#include <QtGlobal>

// A figure compared exactly: QCOMPARE(Exactly{actual}, Exactly{expected}). QCOMPARE on a double
// is fuzzy, and takes 0.2 and 0.2000000000001, or 0 and 10^-13, for the same number; a figure the
// game promises exactly (a chance of 0, a quarter of the games, a pause of the table) must be the
// very double. A failure shows each with the digits that tell it apart.
struct Exactly
{
    double value;
    bool operator==(const Exactly& other) const { return value == other.value; }
};

inline char* toString(const Exactly& figure)
{
    return qstrdup(QString::number(figure.value, 'g', QLocale::FloatingPointShortest).toLatin1().constData());
}
