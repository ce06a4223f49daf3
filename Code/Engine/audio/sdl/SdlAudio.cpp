/*
 * Plays one piece of music and up to 24 overlapping effects through SDL_mixer, or hands out a
 * silent output when the sound device does not open. Effects are read once into a cache keyed by
 * path, while music is loaded anew for each play. A table with one entry per mixer channel
 * remembers which id was last started there and whether it is paused. Pausing the effects and
 * suspending the output are separate flags, which applyPauses() combines.
 */
#include "audio/sdl/SdlAudio.h"

#include "audio/null/NullAudio.h"
#include "base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>

namespace engine {
namespace {

constexpr int kChannelCount = 24;
constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;

int mixerVolume(float volume)
{
    // The fraction is cut off: 0.5 becomes 64 of the mixer's 128 steps.
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

/// The mixer plays a cut-off WAV file without a word, so its header is held against its length here.
bool isTruncated(const std::string& fullPath)
{
    struct {
        char tag[4];
        std::uint32_t remainingBytes;
    } header{};
    std::ifstream(fullPath, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
    std::error_code ignored;
    // The length in the header leaves out the header's own 8 bytes, so 1000 there calls for a file
    // of at least 1008. A file that cannot be opened leaves the tag zeroed, counts as whole here
    // and fails in the loader instead.
    return std::string_view(header.tag, 4) == "RIFF" &&
           std::filesystem::file_size(fullPath, ignored) <
               SDL_SwapLE32(header.remainingBytes) + sizeof header;
}

template <class Loader>
auto load(const SoundFile& file, Loader loader) -> decltype(loader(""))
{
    const bool isCut = isTruncated(file.fullPath);
    auto* sound = isCut ? nullptr : loader(file.fullPath.c_str());
    if (!sound)
        logError("Cannot read the sound {}: {}", file.path, isCut ? "it is cut short" : Mix_GetError());
    return sound;
}

class SdlAudio : public AudioOutput {
public:
    SdlAudio() { Mix_AllocateChannels(kChannelCount); }

    ~SdlAudio() override
    {
        // Playback must end before the chunks it reads from are freed. This also frees the music
        // while the device is still open; the member's own destructor would run only after
        // Mix_CloseAudio().
        SdlAudio::stopAll();
        for (const auto& [path, chunk] : chunks)
            Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const SoundFile& file, bool loop) override
    {
        // The new file is loaded before reset() frees the old music. If loading fails, the old
        // music is gone all the same and nothing plays.
        music.reset(load(file, Mix_LoadMUS));
        if (music)
            Mix_PlayMusic(music.get(), loop ? -1 : 1);
    }

    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }
    void preloadEffect(const SoundFile& file) override { chunkOf(file); }

    void playEffect(SoundId id, const SoundFile& file, bool loop) override
    {
        Mix_Chunk* chunk = chunkOf(file);
        // The mixer picks a free channel; with all 24 busy it returns -1 and the effect is
        // dropped. For channels the last argument counts repeats, so 0 plays once, where music
        // needs 1.
        const int channel = chunk ? Mix_PlayChannel(-1, chunk, loop ? -1 : 0) : -1;
        // Replacing the whole entry also clears isPaused, so an effect started after
        // setEffectsPaused(true) is heard while the older ones stay paused.
        if (channel >= 0)
            channels.at(channel) = {.id = id};
    }

    void stopEffect(SoundId id) override
    {
        // An id stays in the table after its sound has ended, until the channel is used again. The
        // loop runs on after a match because several channels may carry the same id.
        for (int channel = 0; channel < kChannelCount; ++channel)
            if (channels.at(channel).id == id)
                Mix_HaltChannel(channel);
    }

    void setEffectsPaused(bool paused) override
    {
        for (Channel& channel : channels)
            channel.isPaused = paused;
        applyPauses();
    }

    void setEffectsVolume(float volume) override { Mix_Volume(-1, mixerVolume(volume)); }

    void setSuspended(bool suspended) override
    {
        isSuspended = suspended;
        // The isPaused marks are left alone, so effects that were paused before the suspension
        // stay paused after it.
        applyPauses();
    }

    void stopAll() override
    {
        Mix_HaltChannel(-1);
        music.reset();
    }

private:
    struct Channel {
        SoundId id = 0;
        bool isPaused = false;
    };

    /// Null for a damaged file, which is then not tried again.
    Mix_Chunk* chunkOf(const SoundFile& file)
    {
        const auto [entry, isNew] = chunks.try_emplace(file.fullPath);
        if (isNew)
            entry->second = load(file, Mix_LoadWAV);
        return entry->second;
    }

    void applyPauses() const
    {
        for (int channel = 0; channel < kChannelCount; ++channel)
            isSuspended || channels.at(channel).isPaused ? Mix_Pause(channel) : Mix_Resume(channel);
    }

    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{nullptr, Mix_FreeMusic};
    std::map<std::string, Mix_Chunk*> chunks;
    // Indexed by mixer channel number, so its size must match the count given to
    // Mix_AllocateChannels().
    std::array<Channel, kChannelCount> channels;
    bool isSuspended = false;
};

} // namespace

std::unique_ptr<AudioOutput> openSdlAudio()
{
    // Has to come before SDL starts up, or SDL would catch SIGINT and SIGTERM itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return std::make_unique<NullAudio>();
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        // No SdlAudio exists yet whose destructor would shut the subsystem down.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<NullAudio>();
    }
    return std::make_unique<SdlAudio>();
}

} // namespace engine
