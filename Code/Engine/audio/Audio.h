// Music and sound effects by asset path.
#pragma once

#include "audio/AudioOutput.h"

namespace engine {

class Audio {
public:
    explicit Audio(AudioOutput& output) : output(output) {}

    void playMusic(const std::string& path, bool loop);
    void pauseMusic() { output.setMusicPaused(true); }
    void resumeMusic() { output.setMusicPaused(false); }
    /// Volumes run from 0 to 1.
    void setMusicVolume(float volume) { output.setMusicVolume(volume); }

    void preloadEffect(const std::string& path);
    SoundId playEffect(const std::string& path, bool loop = false);
    /// Does nothing for an effect that has ended.
    void stopEffect(SoundId id) { output.stopEffect(id); }
    void pauseAllEffects() { output.setEffectsPaused(true); }
    void resumeAllEffects() { output.setEffectsPaused(false); }
    void setEffectsVolume(float volume) { output.setEffectsVolume(volume); }

    void stopAll() { output.stopAll(); }

private:
    AudioOutput& output;
    SoundId lastId = 0;
};

Audio& audio();

} // namespace engine
