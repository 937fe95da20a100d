#pragma once

#include <QFont>

// Every screen text uses "Comic Sans MS". Linux rarely has it, so Comic Neue, its free look-alike,
// stands in; a machine that has the real font still uses it.
namespace ScreenFont {

inline constexpr const char* Family = "Comic Sans MS";

void installSubstitution();

QFont font(double points, bool bold = false, bool italic = false);

}  // namespace ScreenFont
