/*
 * Plays sounds through the voice, effect and button calls and reads from the recorder what
 * started, what was cut and what still loops.
 */
#include "core/SoundManager.h"

#include "core/GameManager.h"
#include "support/GameTest.h"

namespace lolly {
namespace {

using namespace testing;

using Sounds = GameTest;

constexpr char kFirst[] = "Sounds/spring.wav";
constexpr char kSecond[] = "Sounds/shimmer.wav";
constexpr char kLoop[] = "Sounds/oven_start.wav";

TEST_F(Sounds, ASoundCutsOnlyTheOneBeforeItOnItsOwnChannel)
{
    launchPlain();
    recorded.clear();
    soundManager().playVoiceOver(kFirst);
    soundManager().playSfx(kLoop, true);
    soundManager().playButtonClick();
    EXPECT_THAT(recorded.stoppedSounds, IsEmpty());

    soundManager().playVoiceOver(kSecond);
    EXPECT_THAT(recorded.stoppedSounds, ElementsAre(kFirst));
    // The list adds up. The file that was a voice before now cuts the looping effect, since the
    // channel decides and not the file.
    soundManager().playSfx(kFirst);
    EXPECT_THAT(recorded.stoppedSounds, ElementsAre(kFirst, kLoop));
}

TEST_F(Sounds, WithTheSwitchOffNothingStartsButALoopCanStillBeStopped)
{
    launchPlain();
    soundManager().playSfx(kLoop, true);
    // Forgets the sounds started so far but not the loop still running, which stopSfx must be able
    // to end with the switch off.
    recorded.clear();
    gameManager().isSoundOn = false;

    soundManager().playSfx(kFirst);
    soundManager().playVoiceOver(kSecond);
    soundManager().playCamera();
    gameManager().playButtonClick();
    EXPECT_THAT(recorded.sounds, IsEmpty());
    EXPECT_THAT(recorded.loops(), ElementsAre(kLoop));
    soundManager().stopSfx();
    EXPECT_THAT(recorded.loops(), IsEmpty());
}

} // namespace

} // namespace lolly
