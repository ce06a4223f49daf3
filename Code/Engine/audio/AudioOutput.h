// The seam through which all sound leaves.
#pragma once

#include <string>

namespace engine {

/// Names one playing of an effect. Ids are never reused; 0 is none.
using SoundId = unsigned;

struct SoundFile {
    /// As the game asked for it.
    std::string path;
    std::string fullPath;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Replaces whatever music there was, paused or not.
    virtual void playMusic(const SoundFile& file, bool loop) = 0;
    virtual void setMusicPaused(bool paused) = 0;
    /// Volumes run from 0 to 1.
    virtual void setMusicVolume(float volume) = 0;

    virtual void preloadEffect(const SoundFile& file) = 0;
    virtual void playEffect(SoundId id, const SoundFile& file, bool loop) = 0;
    virtual void stopEffect(SoundId id) = 0;
    /// Pausing holds the effects that are playing; later ones play.
    virtual void setEffectsPaused(bool paused) = 0;
    virtual void setEffectsVolume(float volume) = 0;

    /// Silences the effects while the game is in the background, apart from the game's own pausing.
    virtual void setSuspended(bool suspended) = 0;
    virtual void stopAll() = 0;
};

} // namespace engine
