#pragma once

#include <QString>

class ProgressBox;

// The progress bar of a series: game n of total as a bar over the box, text centred in it. The bar
// is drawn with the not-xor pen in blue, so the light cyan under it turns RGB(63,0,255) and the blue
// text under it white. Until the bar reaches one percent only the text shows, in the box's colour.
void drawProgress(ProgressBox& box, qint64 n, qint64 total, const QString& text);
