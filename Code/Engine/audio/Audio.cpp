/*
 * Looks asset paths up and hands those it finds to the output; for the others nothing is played.
 */
#include "audio/Audio.h"

#include "files/Files.h"

namespace engine {

void Audio::playMusic(const std::string& path, bool loop)
{
    if (const auto fullPath = files().require(path))
        output.playMusic({path, *fullPath}, loop);
}

void Audio::preloadEffect(const std::string& path)
{
    if (const auto fullPath = files().require(path))
        output.preloadEffect({path, *fullPath});
}

SoundId Audio::playEffect(const std::string& path, bool loop)
{
    const auto fullPath = files().require(path);
    if (!fullPath)
        return 0;
    // Counted up first, so the first id is 1 and 0 stays free to mean no sound.
    output.playEffect(++lastId, {path, *fullPath}, loop);
    return lastId;
}

} // namespace engine
