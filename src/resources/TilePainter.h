#pragma once

#include <QColor>
#include <QSize>
#include <QString>

class QPainter;

// The 40 x 40 tiles of the card: a number on blue (not picked) or red (drawn), the yellow X of a pick,
// and the red tiles with a lettered disc for a hit and the wild ball.
namespace TilePainter {

inline constexpr QSize Size(40, 40);

enum class Face { Blue, Red };

void number(QPainter& painter, int number, Face face);
void pickMark(QPainter& painter);
void disc(QPainter& painter, const QString& text, QColor discColour, QColor textColour);

}  // namespace TilePainter
