/*
 * Checks the arguments, converts the name once with fileArgument() and tries the players in order
 * until startDetached() reports success.
 */
#include "platform/Sound.h"

#include "platform/Process.h"

#include <string>

bool PlaySoundW(const char16_t *sound, intptr_t, unsigned flags)
{
    if (!sound || !*sound || !(flags & SND_FILENAME))
        return false;
    const std::u16string file = fileArgument(sound);
    for (const char16_t *player : {u"pw-play", u"paplay", u"aplay"})
        if (startDetached(player, {file}))
            return true;
    return false;
}
