// The screens' way to play sound: music, a voice-over channel, an effect channel and named one-shots.
// All but the music are silent while the sound switch is off; callers test the music switch.
#pragma once

#include "Loom++.h"
#include "audio/Audio.h"

namespace lolly {

class SoundManager {
public:
    static SoundManager& sharedSoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    void playBackgroundMusic(const std::string& file) { audio().playMusic(file, true); }
    void pauseBackgroundMusic() { audio().pauseMusic(); }
    void resumeBackgroundMusic() { audio().resumeMusic(); }

    /// A new sound on a channel cuts the one before it.
    void playVoiceOver(const std::string& file) { playOnChannel(voiceOverId, file, false); }
    void playSfx(const std::string& file, bool loop = false) { playOnChannel(sfxId, file, loop); }
    void stopSfx() { audio().stopEffect(sfxId); }
    void PauseAllEffects() { audio().pauseAllEffects(); }
    void ResumeAllEffects() { audio().resumeAllEffects(); }

    /// Outside both channels.
    void playOnce(const std::string& file);
    void playButtonClick() { playOnce("Sounds/click.wav"); }
    void playSpring() { playOnce("Sounds/spring.wav"); }
    void playShimmerSound() { playOnce("Sounds/shimmer.wav"); }
    void playCamera() { playOnce("Sounds/camera.wav"); }
    void playSugarDrop() { playOnce("Sounds/sugar_drop.wav"); }
    void playPowderDrop() { playOnce("Sounds/powder_drop.wav"); }
    void playOvenStart() { playOnce("Sounds/oven_start.wav"); }

private:
    SoundManager() = default;
    static void playOnChannel(SoundId& channel, const std::string& file, bool loop);

    SoundId voiceOverId = 0;
    SoundId sfxId = 0;
};

/// Short for SoundManager::sharedSoundManager().
inline SoundManager& soundManager()
{
    return SoundManager::sharedSoundManager();
}

} // namespace lolly
