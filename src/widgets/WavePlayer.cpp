#include "WavePlayer.h"

#include "MessageBoxes.h"
#include "system/SoundOutput.h"
#include "resources/Sounds.h"

#include <QCoreApplication>

WavePlayer::WavePlayer(SoundOutput& output, MessageBoxes& messages)
    : m_output(output)
    , m_messages(messages)
{
}

void WavePlayer::playResWave(const QString& name, const QString& type)
{
    if (m_muted)
        return;
    QByteArray wave = Sounds::wave(name, type);
    if (wave.isEmpty()) {
        // One box at a time: the draw goes on meanwhile and would pile up a box for every ball.
        if (!m_boxOpen) {
            m_boxOpen = true;
            m_messages.inform(nullptr, QString(),
                              QCoreApplication::translate("WavePlayer", "Please check the spelling of the ID or TYPE."),
                              [this] { m_boxOpen = false; });
        }
        return;
    }
    m_soundBuffer = std::move(wave);
    m_output.play(m_soundBuffer);
}

void WavePlayer::prepare() { m_output.prepare(); }
