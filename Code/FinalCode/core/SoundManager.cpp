/*
 * Plays effects only while the sound switch is on, either freely or on a channel that remembers
 * the id of its last sound.
 */
#include "core/SoundManager.h"

#include "core/GameManager.h"

namespace lolly {

SoundManager& SoundManager::sharedSoundManager()
{
    static SoundManager instance;
    return instance;
}

void SoundManager::playOnce(const std::string& file)
{
    if (gameManager().isSoundOn)
        audio().playEffect(file);
}

void SoundManager::playOnChannel(SoundId& channel, const std::string& file, bool loop)
{
    if (!gameManager().isSoundOn)
        return;
    // `channel` is a reference to the stored id, so the new sound can be stopped in its turn.
    audio().stopEffect(channel);
    channel = audio().playEffect(file, loop);
}

} // namespace lolly
