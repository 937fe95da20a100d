#pragma once

#include "core/Blink.h"
#include "widgets/Palette.h"

#include <QColor>

#include <optional>

// The colour of the blinking text at count, the start screen's hints and the game screen's status
// alike: black, then blue; none where the tick changes nothing.
inline std::optional<QColor> blinkColour(int count)
{
    switch (Blink::lookAt(count)) {
    case Blink::Look::First:
        return QColor(Qt::black);
    case Blink::Look::Second:
        return Palette::Blue;
    case Blink::Look::Unchanged:
        break;
    }
    return std::nullopt;
}
