// A host and an audio output that only write down what the game asks of them.
#pragma once

#include "app/Host.h"
#include "audio/AudioOutput.h"

#include <map>

namespace engine {

class Recorder : public Host, public AudioOutput {
public:
    using Strings = std::vector<std::string>;

    std::optional<int> call(const HostCall& call) override;
    void showMessageBox(const std::string& title, const std::string& message) override;
    void log(LogLevel level, const std::string& line) override;
    void reportMissingAsset(const std::string& path) override { missingAssets.push_back(path); }

    void playMusic(const SoundFile& file, bool loop) override;
    void setMusicPaused(bool paused) override { isMusicPaused = paused; }
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void preloadEffect(const SoundFile& file) override { preloaded.push_back(file.path); }
    void playEffect(SoundId id, const SoundFile& file, bool loop) override;
    void stopEffect(SoundId id) override;
    void setEffectsPaused(bool paused) override { areEffectsPaused = paused; }
    void setEffectsVolume(float volume) override { effectsVolume = volume; }
    void setSuspended(bool) override {}
    void stopAll() override;

    /// For each call of `method`, its arguments joined by '|'.
    Strings callsOf(const std::string& method) const;
    int timesPlayed(const std::string& path) const;
    /// The looping effects that have not been stopped.
    Strings loops() const;
    /// Forgets what has happened. What is playing plays on, and errors and missing assets stay.
    void clear();

    /// What host methods answer, by name. Any other answers 0.
    std::map<std::string, std::optional<int>> answers;

    std::vector<HostCall> hostCalls;
    /// "title: message"
    Strings messageBoxes;
    Strings logLines;
    Strings errors;
    Strings missingAssets;

    Strings sounds;
    Strings stoppedSounds;
    Strings preloaded;
    bool areEffectsPaused = false;
    float effectsVolume = 1;
    std::string music;
    bool isMusicLooping = false;
    bool isMusicPaused = false;
    float musicVolume = 1;

private:
    struct Effect {
        std::string path;
        bool loops;
    };
    std::map<SoundId, Effect> unstopped;
};

} // namespace engine
