#include "SdlSoundOutput.h"

#include "FreedMemory.h"
#include "SdlLibrary.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// The PCM of a WAV image, converted to the device's format; empty when it is no WAV SDL can read.
// Converted in one piece by SDL_AudioCVT: SDL 2.26's SDL_AudioStream loses the last few hundred
// frames of a sound put in one piece when it resamples.
QByteArray convert(const SdlLibrary& sdl, const QByteArray& wave, SDL_AudioFormat format, int channels, int rate)
{
    if (wave.isEmpty() || wave.size() > std::numeric_limits<int>::max())
        return {};
    SDL_RWops* source = sdl.RWFromConstMem(wave.constData(), int(wave.size()));
    if (!source)
        return {};
    SDL_AudioSpec header{};
    Uint8* pcm = nullptr;
    Uint32 length = 0;
    if (!sdl.LoadWAV_RW(source, 1, &header, &pcm, &length))
        return {};

    QByteArray out;
    SDL_AudioCVT cvt{};
    // The game's sounds are a few hundred bytes; the bound keeps SDL's int arithmetic clear of overflow.
    if (length > 0 && length <= (1u << 20)
        && sdl.BuildAudioCVT(&cvt, header.format, header.channels, header.freq, format, Uint8(channels), rate) >= 0) {
        out.resize(qsizetype(length) * std::max(1, cvt.len_mult));
        std::memcpy(out.data(), pcm, length);
        cvt.buf = reinterpret_cast<Uint8*>(out.data());
        cvt.len = int(length);
        if (sdl.ConvertAudio(&cvt) == 0)
            out.resize(cvt.len_cvt);
        else
            out.clear();
    }
    sdl.FreeWAV(pcm);
    return out;
}

}  // namespace

SdlSoundOutput::SdlSoundOutput()
{
    m_sleep.setSingleShot(true);
    QObject::connect(&m_sleep, &QTimer::timeout, [this] { sleepIfQuiet(); });
}

SdlSoundOutput::SdlSoundOutput(const SdlLibrary& sdl, int sleepAfterMilliseconds)
    : SdlSoundOutput()
{
    m_sdl = &sdl;
    m_sleepAfter = std::max(0, sleepAfterMilliseconds);
}

SdlSoundOutput::~SdlSoundOutput()
{
    if (m_device != 0)
        m_sdl->CloseAudioDevice(m_device);
    if (m_subsystem)
        m_sdl->QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSoundOutput::ready()
{
    if (m_state != Device::Untried)
        return m_state == Device::Open;
    // Tried once only: a machine without sound stays silent instead of failing at every ball.
    m_state = Device::Failed;
    if (!m_sdl)
        m_sdl = SdlLibrary::load();
    if (!m_sdl)
        return false;
    if (m_sdl->InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    m_subsystem = true;
    if (!openDevice())
        return false;
    m_state = Device::Open;
    return true;
}

bool SdlSoundOutput::openDevice()
{
    SDL_AudioSpec wanted{};
    wanted.freq = RequestedRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = RequestedFrames;
    wanted.callback = nullptr;  // fed through the queue
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID device = m_sdl->OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (device == 0)
        return false;
    // A device opened again may choose another format: what was prepared for the old one is no use.
    if (obtained.format != m_format || obtained.channels != m_channels || obtained.freq != m_rate)
        m_prepared.clear();
    m_device = device;
    m_format = obtained.format;
    m_channels = obtained.channels;
    m_rate = obtained.freq;
    return true;
}

QByteArray SdlSoundOutput::prepared(const QByteArray& wave)
{
    const auto known = m_prepared.constFind(wave);
    if (known != m_prepared.cend())
        return known.value();
    // The game has three sounds; the bound only keeps images of other origin from piling up.
    if (m_prepared.size() >= 16)
        m_prepared.clear();
    QByteArray pcm = convert(*m_sdl, wave, m_format, m_channels, m_rate);
    m_prepared.insert(wave, pcm);
    return pcm;
}

int SdlSoundOutput::milliseconds(qsizetype bytes) const
{
    const qint64 frameBytes = qint64(std::max(1, int(SDL_AUDIO_BITSIZE(m_format)) / 8)) * std::max(1, m_channels);
    return int(std::min<qint64>(bytes / frameBytes * 1000 / std::max(1, m_rate) + 1, 60000));
}

void SdlSoundOutput::sleepIfQuiet()
{
    if (m_device == 0)
        return;
    const Uint32 queued = m_sdl->GetQueuedAudioSize(m_device);
    if (queued > 0) {
        m_sleep.start(milliseconds(queued) + m_sleepAfter);
        return;
    }
    // Closing waits for SDL's audio thread to hand its last buffer to the driver.
    m_sdl->CloseAudioDevice(m_device);
    m_device = 0;
    // The device's buffers and what the games before freed lie in the middle of the heap.
    FreedMemory::giveBack();
}

void SdlSoundOutput::prepare()
{
    if (m_state == Device::Untried && ready())
        m_sleep.start(m_sleepAfter);
}

void SdlSoundOutput::play(const QByteArray& wave)
{
    if (!ready())
        return;
    QByteArray pcm = prepared(wave);
    if (pcm.isEmpty())
        return;
    if (m_device == 0) {
        // Woken for this sound. A device that cannot be opened again leaves the game silent.
        if (!openDevice()) {
            m_state = Device::Failed;
            return;
        }
        pcm = prepared(wave);
        if (pcm.isEmpty())
            return;
    }
    // Under the device lock, so no buffer of silence slips in between the old sound and the new.
    m_sdl->LockAudioDevice(m_device);
    m_sdl->ClearQueuedAudio(m_device);
    m_sdl->QueueAudio(m_device, pcm.constData(), Uint32(pcm.size()));
    m_sdl->UnlockAudioDevice(m_device);
    m_sdl->PauseAudioDevice(m_device, 0);
    m_sleep.start(milliseconds(pcm.size()) + m_sleepAfter);
}
