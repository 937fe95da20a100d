#pragma once

#include <QColor>

// The colours of the screens' text, frames and faces.
namespace Palette {

inline const QColor Yellow{255, 255, 0};
inline const QColor Blue{0, 0, 255};
inline const QColor Grey{128, 128, 128};
inline const QColor LightGrey{192, 192, 192};
inline const QColor Green{0, 192, 0};

}  // namespace Palette
