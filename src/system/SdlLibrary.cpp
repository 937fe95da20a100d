#include "SdlLibrary.h"

#include <QLibrary>

namespace {

template<typename Function>
bool resolve(QLibrary& library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

// ALSA reports every card it cannot open on stderr, before SDL falls back or gives up.
extern "C" void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

// SDL's ALSA driver loads the same libasound later, so the handler set here is the one it meets.
void quietAlsa()
{
    static QLibrary alsa(QStringLiteral("asound"), 2);
    if (!alsa.load())
        return;  // no ALSA, nothing to quiet
    using SetHandler = int (*)(AlsaErrorHandler);
    if (auto set = reinterpret_cast<SetHandler>(alsa.resolve("snd_lib_error_set_handler")))
        set(&ignoreAlsaError);
}

}  // namespace

const SdlLibrary* SdlLibrary::load()
{
    static const SdlLibrary* const loaded = []() -> const SdlLibrary* {
        static QLibrary library(QStringLiteral("SDL2-2.0"), 0);
        static SdlLibrary sdl{};
        if (!library.load())
            return nullptr;
        quietAlsa();
        const bool all = resolve(library, "SDL_InitSubSystem", sdl.InitSubSystem)
                         && resolve(library, "SDL_QuitSubSystem", sdl.QuitSubSystem)
                         && resolve(library, "SDL_OpenAudioDevice", sdl.OpenAudioDevice)
                         && resolve(library, "SDL_CloseAudioDevice", sdl.CloseAudioDevice)
                         && resolve(library, "SDL_LockAudioDevice", sdl.LockAudioDevice)
                         && resolve(library, "SDL_UnlockAudioDevice", sdl.UnlockAudioDevice)
                         && resolve(library, "SDL_PauseAudioDevice", sdl.PauseAudioDevice)
                         && resolve(library, "SDL_ClearQueuedAudio", sdl.ClearQueuedAudio)
                         && resolve(library, "SDL_QueueAudio", sdl.QueueAudio)
                         && resolve(library, "SDL_GetQueuedAudioSize", sdl.GetQueuedAudioSize)
                         && resolve(library, "SDL_RWFromConstMem", sdl.RWFromConstMem)
                         && resolve(library, "SDL_LoadWAV_RW", sdl.LoadWAV_RW)
                         && resolve(library, "SDL_FreeWAV", sdl.FreeWAV)
                         && resolve(library, "SDL_BuildAudioCVT", sdl.BuildAudioCVT)
                         && resolve(library, "SDL_ConvertAudio", sdl.ConvertAudio);
        return all ? &sdl : nullptr;
    }();
    return loaded;
}
