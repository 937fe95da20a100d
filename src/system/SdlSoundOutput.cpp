#include "SdlSoundOutput.h"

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

} // namespace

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
    m_sdl = SdlLibrary::load();
    if (!m_sdl)
        return false;
    if (m_sdl->InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    m_subsystem = true;

    SDL_AudioSpec wanted{};
    wanted.freq = RequestedRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = RequestedFrames;
    wanted.callback = nullptr;  // fed through the queue
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID device =
        m_sdl->OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (device == 0)
        return false;
    m_device = device;
    m_format = obtained.format;
    m_channels = obtained.channels;
    m_rate = obtained.freq;
    m_state = Device::Open;
    return true;
}

void SdlSoundOutput::play(const QByteArray& wave)
{
    if (!ready())
        return;
    const QByteArray pcm = convert(*m_sdl, wave, m_format, m_channels, m_rate);
    if (pcm.isEmpty())
        return;
    // Under the device lock, so no buffer of silence slips in between the old sound and the new.
    m_sdl->LockAudioDevice(m_device);
    m_sdl->ClearQueuedAudio(m_device);
    m_sdl->QueueAudio(m_device, pcm.constData(), Uint32(pcm.size()));
    m_sdl->UnlockAudioDevice(m_device);
    m_sdl->PauseAudioDevice(m_device, 0);
}
