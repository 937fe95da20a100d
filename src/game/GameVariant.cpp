#include "GameVariant.h"

#include <QCoreApplication>


namespace {

using PayTable::Entry;
using PayTable::List;

// Credits per coin, by spots, from the lowest paying hit count up to catching every spot.
constexpr Entry Classic2[] = {{2, 15}};
constexpr Entry Classic3[] = {{2, 4}, {3, 45}};
constexpr Entry Classic4[] = {{2, 2}, {3, 5}, {4, 75}};
constexpr Entry Classic5[] = {{3, 4}, {4, 20}, {5, 200}};
constexpr Entry Classic6[] = {{3, 2}, {4, 10}, {5, 85}, {6, 500}};
constexpr Entry Classic7[] = {{3, 2}, {4, 5}, {5, 16}, {6, 155}, {7, 500}};
constexpr Entry Classic8[] = {{4, 3}, {5, 15}, {6, 122}, {7, 400}, {8, 500}};
constexpr Entry Classic9[] = {{4, 2}, {5, 9}, {6, 38}, {7, 100}, {8, 500}, {9, 500}};
constexpr Entry Classic10[] = {{4, 2}, {5, 8}, {6, 30}, {7, 100}, {8, 275}, {9, 500}, {10, 500}};
constexpr Entry Wild2[] = {{2, 2}};
constexpr Entry Wild3[] = {{2, 1}, {3, 3}};
constexpr Entry Wild4[] = {{3, 2}, {4, 12}};
constexpr Entry Wild5[] = {{3, 1}, {4, 3}, {5, 41}};
constexpr Entry Wild6[] = {{3, 1}, {4, 2}, {5, 9}, {6, 66}};
constexpr Entry Wild7[] = {{4, 2}, {5, 5}, {6, 35}, {7, 240}};
constexpr Entry Wild8[] = {{4, 1}, {5, 5}, {6, 16}, {7, 122}, {8, 500}};
constexpr Entry Wild9[] = {{4, 1}, {5, 2}, {6, 8}, {7, 48}, {8, 125}, {9, 500}};
constexpr Entry Wild10[] = {{4, 1}, {5, 2}, {6, 3}, {7, 12}, {8, 110}, {9, 400}, {10, 500}};

const std::array<GameVariant, 2> Variants = {{
    {QStringLiteral(QT_TRANSLATE_NOOP("GameVariant", "Classic Keno")),
     {List(Classic2), List(Classic3), List(Classic4), List(Classic5), List(Classic6), List(Classic7), List(Classic8),
      List(Classic9), List(Classic10)},
     false,
     QStringLiteral("CLASSIC"),
     QStringLiteral("CLASSICBOT"),
     {120, 360, 2604, 816}},
    {QStringLiteral(QT_TRANSLATE_NOOP("GameVariant", "Keno Wild")),
     {List(Wild2), List(Wild3), List(Wild4), List(Wild5), List(Wild6), List(Wild7), List(Wild8), List(Wild9),
      List(Wild10)},
     true,
     QStringLiteral("WILD"),
     QStringLiteral("WILDBOT"),
     {120, 1260, 2604, 864}},
}};

}  // namespace

namespace GameVariants {

std::span<const GameVariant> all() { return Variants; }

QString shownTitle(const GameVariant& variant)
{
    return QCoreApplication::translate("GameVariant", variant.title.toUtf8().constData());
}

const GameVariant* byTitle(const QString& title)
{
    for (const GameVariant& variant : Variants) {
        if (variant.title == title)
            return &variant;
    }
    return nullptr;
}

}  // namespace GameVariants
