// What can be measured of the game's own sounds.
#include "baker/sound/Audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace lolly::baker {
namespace {

const fs::path kSounds = fs::path(LOLLYVALE_PACKAGE) / "Sounds";
// File names without their extension. These are held to the seam rule, while all others, bgm_level
// among them, must end near zero.
const std::set<std::string> kLoops = {"bgm_menu",  "bgm_selection", "bgm_gameplay", "beater",
                                      "oven_loop", "cutter_loop",   "fridge_loop",  "spray"};

Audio sound(const std::string& name)
{
    return Audio(1, {kSounds / (name + ".wav")});
}

std::size_t samplesIn(double seconds)
{
    return std::size_t(seconds * Audio::kRate);
}

// Negating the minimum counts swings below zero too: samples from -0.8 to 0.5 give 0.8. The span
// must not be empty.
float peakOf(std::span<const float> samples)
{
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

// The largest jump between neighbouring samples, or 0 when there are fewer than two.
float largestStep(std::span<const float> samples)
{
    float largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

TEST(PackagedSounds, BeginAndEndWithoutAClickOrDeadAir)
{
    const auto files = filesIn(kSounds, ".wav");
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file);
        const Audio audio = sound(file.stem());
        const auto samples = audio.samples();
        // A span can't be asked for more samples than it has, so a sound shorter than the stretch
        // is measured whole.
        const auto edge = [&](double seconds) { return std::min(samples.size(), samplesIn(seconds)); };
        EXPECT_LT(std::abs(samples.front()), 0.005);
        // The limits for dead air follow the sound's own peak: at a peak of 0.8, the first tenth
        // of a second must rise above 0.02.
        EXPECT_GT(peakOf(samples.first(edge(0.1))), audio.peak() / 40);
        EXPECT_GT(peakOf(samples.last(edge(0.15))), audio.peak() / 300);
        // A loop may end away from zero, as its last sample is followed by its first. That jump
        // passes if it is no larger than one already heard in the final hundredth of a second.
        if (kLoops.contains(file.stem()))
            EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep(samples.last(edge(0.01))));
        else
            EXPECT_LT(std::abs(samples.back()), 0.001);
    }
}

TEST(PackagedSounds, MusicSitsUnderEveryVoiceAndNeverClipsWithAnotherSound)
{
    // Both start beyond the expected range, so that the first matching file replaces them.
    double loudestMusic = -99;
    double softestVoice = 0;
    float musicPeak = 0;
    float otherPeak = 0;
    for (const auto& file : filesIn(kSounds, ".wav")) {
        const std::string name = file.stem();
        const Audio audio(2, {file});
        EXPECT_GT(audio.loudness(), -32) << name;
        // The reference picks which of the two peaks this file may raise.
        float& peak = name.starts_with("bgm_") ? musicPeak : otherPeak;
        peak = std::max(peak, audio.peak());
        if (name.starts_with("bgm_"))
            loudestMusic = std::max(loudestMusic, audio.loudness());
        else if (name.starts_with("vo_") || name == "select")
            softestVoice = std::min(softestVoice, audio.loudness());
    }
    // The extremes are compared, so the margin holds for every pair: music at -26 needs its
    // softest voice at -20 or more.
    EXPECT_GE(softestVoice - loudestMusic, 6);
    // At worst both peaks fall on the same instant and add up: 0.4 and 0.5 make 0.9, still below
    // full scale at 1.
    EXPECT_LT(musicPeak + otherPeak, 1);
}

TEST(PackagedSounds, FitTheTimeThatTheGameGivesThem)
{
    const std::tuple<const char*, double, double> seconds[] = {
        {"bgm_menu", 30, 180},      {"bgm_selection", 30, 180}, {"bgm_gameplay", 30, 180},
        {"bgm_level", 115, 130},    {"splash_1", 0.5, 1.2},     {"splash_2", 0.1, 0.3},
        {"splash_3", 0.1, 0.5},     {"splash_4", 0.5, 1.5},     {"foot_left", 0.03, 0.25},
        {"foot_right", 0.03, 0.25}, {"rolling", 4, 6},          {"no_candy", 0.2, 0.9},
    };
    for (const auto& [name, least, most] : seconds) {
        const double length = sound(name).seconds();
        EXPECT_TRUE(length >= least && length <= most) << name << " lasts " << length;
    }
}

} // namespace
} // namespace lolly::baker
