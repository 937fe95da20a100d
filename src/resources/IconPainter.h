#pragma once

#include <QSize>

class QPainter;

// The program's icon: a blue keno ball with a yellow number disc.
namespace IconPainter {

inline constexpr QSize Size(64, 64);

void icon(QPainter& painter);

}  // namespace IconPainter
