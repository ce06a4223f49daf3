/*
 * Bakes recipes of sound layers into s.wav and measures the result: its timing, its level, how a
 * loop closes, whether it repeats byte for byte, and which error a broken recipe gives.
 */
#include "BakerFixture.h"
#include "baker/sound/Audio.h"

#include <algorithm>
#include <array>

namespace lolly::baker {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class BakedSounds : public BakerFixture {
protected:
    // The whole recipe goes on one line unless the layers bring line breaks of their own.
    void recipe(const std::string& layers, const std::string& settings = "") const
    {
        write("sound/all.xml", R"(<sounds loudness="-20"><sound export="s.wav" )" + settings + ">" + layers +
                                   "</sound></sounds>");
    }

    Audio result() const { return Audio(1, {package / "s.wav"}); }
};

TEST_F(BakedSounds, LayersAreTimedTrimmedAndLevelled)
{
    // The layers start at 1 and 1.5 seconds and last a quarter each. With the silence ahead of the
    // first and the padding behind the second trimmed, 1 to 1.75 remains, which is 0.75 seconds.
    // The -30 is an effect, applied before levelling, and leaves no trace in the result.
    recipe(R"(<synth at="1" effects="gain -30">0.25 sine 440</synth>
              <synth at="1.5" gain="-6" effects="pad 0 1">0.25 sine 440</synth>)");
    ASSERT_THAT(baked(), ElementsAre("s.wav"));

    const Audio audio = result();
    // The highest sample in a window of 500, about five periods of the tone at a rate of 44100.
    const auto peakAfter = [&](double second) {
        return std::ranges::max(audio.samples().subspan(std::size_t(second * Audio::kRate), 500));
    };
    ASSERT_NEAR(audio.seconds(), 0.75, 0.005);
    // -20 dB is an RMS of 0.1, and a sine peaks at 1.414 times its RMS, so 0.1414. The second
    // layer's gain of -6 dB multiplies that by 0.501 and gives 0.0709.
    EXPECT_NEAR(peakAfter(0.1), 0.1414, 0.002) << "a sine of -20 dB RMS";
    // This falls in the gap between the layers, from 0.25 to 0.5.
    EXPECT_EQ(peakAfter(0.3), 0);
    EXPECT_NEAR(peakAfter(0.6), 0.0709, 0.002);
}

TEST_F(BakedSounds, ALoopCarriesItsTailOverToItsStart)
{
    // The tone runs from 0.8 to 1.3 in a loop of 1 second, so its last 0.3 seconds wrap round to
    // the start. It is heard at 0.25 and over by 0.5.
    recipe(R"(<synth at="0.8">0.5 sine 440</synth>)", R"(loop="1")");
    ASSERT_THAT(baked(), ElementsAre("s.wav"));

    const Audio audio = result();
    ASSERT_EQ(audio.seconds(), 1);
    EXPECT_GT(std::ranges::max(audio.samples().subspan(Audio::kRate / 4, 500)), 0.1);
    EXPECT_EQ(std::ranges::max(audio.samples().subspan(Audio::kRate / 2, 500)), 0);
}

TEST_F(BakedSounds, EveryKindOfLayerIsRepeatableAndAChangedScoreIsBakedAgain)
{
    const std::string header = "X:1\nM:2/4\nL:1/4\nK:C\n";
    write("sound/tune.abc", header + "C E|\n");
    // The spoken text has characters that a shell would act on, and the noise would differ from
    // run to run if it were drawn afresh.
    recipe("<score>tune.abc</score><notes>c</notes><say>Hi; `false`</say><synth>0.2 whitenoise</synth>");
    ASSERT_THAT(baked(), ElementsAre("s.wav"));
    const std::string first = readFile(package / "s.wav");

    fs::remove_all(package);
    baked();
    // Compared inside EXPECT_TRUE so that a failure doesn't print the bytes of both files.
    EXPECT_TRUE(readFile(package / "s.wav") == first);
    EXPECT_THAT(baked(), testing::IsEmpty());

    // Only the score changes and the recipe stays as it was, so the score itself must count as a
    // source.
    write("sound/tune.abc", header + "C G|\n");
    baked();
    EXPECT_FALSE(readFile(package / "s.wav") == first);
}

TEST_F(BakedSounds, ABrokenRecipeIsNamedWithItsReason)
{
    // The middle bar holds three quarter notes where the 2/4 metre has room for two.
    write("sound/limping.abc", "X:1\nM:2/4\nL:1/4\nK:C\nC E|C E G|C E|\n");
    const std::array<const char*, 3> cases[] = {
        {"<hum/>", "", "<hum>"},
        {"", "", "at least one layer"},
        {"<score>gone.abc</score>", "", "gone.abc"},
        {"<score>limping.abc</score>", "", "abc2midi says"},
        {"<synth>sine 440</synth>", "", "length"},
        {R"(<synth effects="wobble">1 sine 440</synth>)", "", "sox says"},
        {R"(<synth effects="vol 0">1 sine 440</synth>)", "", "silent"},
        {R"(<synth at="soon">1 sine 440</synth>)", "", "\"at\""},
        {"<synth>1 sine 440</synth>", R"(loop="2")", "cannot fill a loop"},
    };
    for (const auto& [layers, settings, reason] : cases) {
        recipe(layers, settings);
        EXPECT_THAT(bakeAll().errors, ElementsAre(AllOf(HasSubstr("all.xml:1"), HasSubstr(reason))));
    }
}

} // namespace
} // namespace lolly::baker
