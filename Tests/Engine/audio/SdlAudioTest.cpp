/*
 * Plays a real sound file through the SDL output and asks SDL_mixer itself what can be heard. Each
 * test gets a fresh output after the engine has started, and gives its effects their ids itself.
 */
#include "audio/sdl/SdlAudio.h"

#include "Engine/EngineTest.h"

#include <SDL_mixer.h>

namespace engine {
namespace {

using namespace testing;

/// The real mixer, on SDL's stand-in for a sound card.
class SdlAudioTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // SDL reads the driver's name when audio is opened, so it must be set first.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        output = openSdlAudio();
    }

    // Mix_Playing() counts paused channels too, so those are taken off.
    static int audibleEffects() { return Mix_Playing(-1) - Mix_Paused(-1); }

    const SoundFile hum{"hum", packageBesideProgram() + "/Sounds/fridge_loop.wav"};
    std::unique_ptr<AudioOutput> output;
};

TEST_F(SdlAudioTest, EffectsStopByIdAndTheBackgroundDoesNotUndoAPause)
{
    output->playEffect(1, hum, true);
    output->stopEffect(1);
    output->playEffect(2, hum, true);
    output->stopEffect(1);
    EXPECT_EQ(audibleEffects(), 1) << "an old id must not stop the channel's new sound";

    output->setEffectsPaused(true);
    output->playEffect(3, hum, true);
    // The pause holds what was playing when it was made; an effect started afterwards is heard.
    EXPECT_EQ(audibleEffects(), 1);
    output->setSuspended(true);
    EXPECT_EQ(audibleEffects(), 0);
    output->setSuspended(false);
    // Effect 2 was paused before the suspension and must stay so, which leaves effect 3 alone.
    EXPECT_EQ(audibleEffects(), 1);
    output->setEffectsPaused(false);
    EXPECT_EQ(audibleEffects(), 2);
}

TEST_F(SdlAudioTest, NewMusicPlaysEvenIfTheOldWasPaused)
{
    output->playMusic(hum, true);
    output->setMusicPaused(true);
    EXPECT_TRUE(Mix_PausedMusic());
    output->playMusic(hum, true);
    EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
}

TEST_F(SdlAudioTest, ADamagedSoundIsNamedInAnErrorAndNoSoundCardMeansSilence)
{
    for (const std::string& content :
         {readFile(hum.fullPath)->substr(0, 2000), std::string("no sound at all")}) {
        // The content's length names the file, so the two cases do not share a path.
        const SoundFile bad{"bad.wav", package.write(std::to_string(content.size()) + ".wav", content)};
        output->playEffect(1, bad, true);
        output->playMusic(bad, true);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("bad.wav"), HasSubstr("bad.wav")));
        EXPECT_EQ(audibleEffects() + Mix_PlayingMusic(), 0);
    }

    output.reset();
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    openSdlAudio()->playEffect(1, hum, false);
}

} // namespace
} // namespace engine
