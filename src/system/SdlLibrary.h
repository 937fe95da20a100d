#pragma once

#define SDL_MAIN_HANDLED
#include <SDL.h>

// The few SDL audio calls the game makes, looked up when the sound output gets ready. Loading SDL
// and the sound libraries it brings only then, on the sound thread once the start screen is
// painted, keeps them out of the program's start.
struct SdlLibrary
{
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
    decltype(&SDL_LockAudioDevice) LockAudioDevice;
    decltype(&SDL_UnlockAudioDevice) UnlockAudioDevice;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
    decltype(&SDL_ClearQueuedAudio) ClearQueuedAudio;
    decltype(&SDL_QueueAudio) QueueAudio;
    decltype(&SDL_GetQueuedAudioSize) GetQueuedAudioSize;
    decltype(&SDL_RWFromConstMem) RWFromConstMem;
    decltype(&SDL_LoadWAV_RW) LoadWAV_RW;
    decltype(&SDL_FreeWAV) FreeWAV;
    decltype(&SDL_BuildAudioCVT) BuildAudioCVT;
    decltype(&SDL_ConvertAudio) ConvertAudio;

    // The library with every call found, or null when SDL cannot be loaded: the game is silent.
    // Also keeps ALSA's own error lines off the terminal: a machine without a sound card is silent.
    static const SdlLibrary* load();
};
