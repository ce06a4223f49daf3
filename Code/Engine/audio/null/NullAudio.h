// Audio output that makes no sound: for tests, and for machines without a sound card.
#pragma once

#include "audio/AudioOutput.h"

namespace engine {

class NullAudio : public AudioOutput {
public:
    void playMusic(const SoundFile&, bool) override {}
    void setMusicPaused(bool) override {}
    void setMusicVolume(float) override {}
    void preloadEffect(const SoundFile&) override {}
    void playEffect(SoundId, const SoundFile&, bool) override {}
    void stopEffect(SoundId) override {}
    void setEffectsPaused(bool) override {}
    void setEffectsVolume(float) override {}
    void setSuspended(bool) override {}
    void stopAll() override {}
};

} // namespace engine
