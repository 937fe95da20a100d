#pragma once

#include "PictureBox.h"

class WavePlayer;

// The speaker beside HELP: shows whether the game's sounds are on or muted, and a click (or the
// key M on its screen) turns them off or on again, for the rest of the run.
class SoundSwitch final : public PictureBox
{
    Q_OBJECT
public:
    SoundSwitch(QWidget* parent, WavePlayer& sounds);

    void toggle();
    // Shows the state as it is now: another screen's speaker may have changed it meanwhile.
    void showState();

private:
    WavePlayer& m_sounds;
};
