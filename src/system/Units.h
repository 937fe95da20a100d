#pragma once

#include <QRect>

// Places and sizes of the screens are designed in twips. On our grid 12 twips make one pixel, so a
// 480-twip tile is exactly its 40-pixel picture; high-DPI screens scale through the device pixel ratio.
namespace Units {

constexpr int TwipsPerPixel = 12;

// Rounded to the nearest pixel, halves away from zero, on either side of zero.
constexpr int px(int twips)
{
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

inline QRect rect(int leftTwips, int topTwips, int widthTwips, int heightTwips)
{
    return QRect(px(leftTwips), px(topTwips), px(widthTwips), px(heightTwips));
}

// A font of p points is p * 20 / 12 pixels high, so text fits its label as designed. Points are
// never negative, so adding a half rounds; std::lround would be no constant expression.
// NOLINTNEXTLINE(bugprone-incorrect-roundings)
constexpr int fontPixels(double points) { return int(points * 20.0 / TwipsPerPixel + 0.5); }

}  // namespace Units
