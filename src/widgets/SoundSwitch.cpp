#include "SoundSwitch.h"

#include "WavePlayer.h"

SoundSwitch::SoundSwitch(QWidget* parent, WavePlayer& sounds)
    : PictureBox(parent, true)
    , m_sounds(sounds)
{
    connect(this, &PictureBox::clicked, this, &SoundSwitch::toggle);
    showState();
}

void SoundSwitch::toggle()
{
    m_sounds.toggleMuted();
    showState();
}

void SoundSwitch::showState()
{
    const bool muted = m_sounds.isMuted();
    const QString picture = muted ? QStringLiteral("MUTED") : QStringLiteral("SPEAKER");
    setPressedLook(picture, picture + QLatin1Char('2'));
    setPicture(picture);
    setAccessibleName(muted ? tr("Sound off") : tr("Sound on"));
    setToolTip(muted ? tr("Sound off (M turns it on)") : tr("Sound on (M turns it off)"));
}
