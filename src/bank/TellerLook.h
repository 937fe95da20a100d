#pragma once

#include "widgets/Palette.h"

#include <QColor>
#include <QString>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;
class RoundedShape;

// The look the teller and the balance screen share: a black frame holding a grey screen, green
// and blue texts on it and small keys without captions at its left.
namespace TellerLook {

inline const QColor Green = Palette::Green;
inline const QColor Blue = Palette::Blue;

// Black, 3492 x 4284 twips, the hand pointer.
void shapeScreen(QDialog* screen);

// The grey rounded screen at left, 156, 2904 x 3996, behind everything.
RoundedShape* screenShape(QWidget* parent, int left);

// A blue, centred, word-wrapped title.
QLabel* title(QWidget* parent, const QString& text, int left, int top, int width, int height);

QLabel* label(QWidget* parent, const QString& text, int left, int top, int width, int height, const QColor& color,
              Qt::Alignment alignment, double points = 10.2, bool bold = false);

// A key without caption at 84, top, 312 x 288.
QPushButton* key(QWidget* parent, int top);

// A key is named for a screen reader by the text of the line beside it, without its arrow.
void nameKey(QPushButton* key, const QString& line);

}  // namespace TellerLook
