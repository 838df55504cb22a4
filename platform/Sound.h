// Playing a sound file, standing in for PlaySoundW: the file goes to the
// first system player that can be started (pw-play, paplay, aplay, looked up
// on PATH), detached, with the file name as its one argument. Nothing plays
// when none is installed. Players report nothing back, so a file they cannot
// decode fails silently, as an asynchronous PlaySoundW does.
#pragma once

#include <cstdint>

enum : unsigned {
    SND_ASYNC = 0x1,
    SND_NODEFAULT = 0x2,
    SND_FILENAME = 0x20000,
};

// Only file names (SND_FILENAME) are played; playing is always asynchronous
// and never falls back to a default sound. True when a player was started.
bool PlaySoundW(const char16_t *sound, intptr_t module, unsigned flags);
