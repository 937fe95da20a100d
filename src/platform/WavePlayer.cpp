#include "WavePlayer.h"

#include "MessageBoxes.h"
#include "SoundOutput.h"
#include "resources/Sounds.h"

WavePlayer::WavePlayer(SoundOutput& output, MessageBoxes& messages)
    : m_output(output)
    , m_messages(messages)
{
}

void WavePlayer::PlayResWave(const QString& name, const QString& type)
{
    QByteArray wave = Sounds::wave(name, type);
    if (wave.isEmpty()) {
        m_messages.inform(nullptr, QString(), QStringLiteral("Please check the spelling of the ID or TYPE."));
        return;
    }
    m_soundBuffer = std::move(wave);
    m_output.play(m_soundBuffer);
}
