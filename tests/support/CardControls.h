#pragma once

#include "ScreenControls.h"

#include "game/frmCard.h"
#include "widgets/PictureBox.h"

#include <QLabel>

// The game screen's controls, for the tests that click and read them.
inline PictureBox* tile(const frmCard& card, int n) { return control<PictureBox>(card, indexed("Image1", n)); }
inline PictureBox* actionButton(const frmCard& card, int action)
{
    return control<PictureBox>(card, indexed("buttons", action));
}
inline QLabel* caption(const frmCard& card, const QString& name) { return control<QLabel>(card, name); }
inline QLabel* payHits(const frmCard& card, int row) { return control<QLabel>(card, indexed("ifHit", row)); }
inline QLabel* payWin(const frmCard& card, int row) { return control<QLabel>(card, indexed("WillWin", row)); }
inline PictureBox* picture(const frmCard& card, const QString& name) { return control<PictureBox>(card, name); }
