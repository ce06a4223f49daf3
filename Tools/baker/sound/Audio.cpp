/*
 * Carries sound from SoX into memory, works on it there and hands it back to SoX to be written as
 * a WAV. Samples cross in both directions as raw 32-bit floats through a file in a temporary
 * Workshop. In memory they are interleaved, so positions are kept on whole frames, one sample per
 * channel, or left and right would swap. Recipe::render() mixes the layers, then loops or trims,
 * and levels last, because folding and fading both change the loudness.
 */
#include "baker/sound/Audio.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace lolly::baker {
namespace {

/// Leaves room for the music under a voice or an effect.
constexpr double kPeakCeiling = 0.65;
/// In dB below the peak.
constexpr double kSilence = -46;
constexpr double kLoudnessWindow = 0.2, kEaseIn = 0.001, kEaseOut = 0.02, kLoopStartSearch = 0.01;

/// -R seeds the noise generators and -D leaves dither out, so that every bake gives the same bytes.
const Command kSox = {"sox", "-R", "-D"};

Command withRawFile(Command command, int channels, const std::string& file)
{
    // SoX applies format options to the file named after them, so they go in front of it. A raw
    // file has no header to tell the rate or channels.
    command = withWords(command, fmt::format("-t f32 -r {} -c {}", Audio::kRate, channels));
    command.push_back(file);
    return command;
}

} // namespace

double fromDecibels(double decibels)
{
    // For amplitudes, hence 20: -6 dB gives about 0.5. loudness() takes 10, since it works on
    // energy.
    return std::pow(10, decibels / 20);
}

Audio::Audio(int channelCount, const Command& input, const std::string& effects) : channels(channelCount)
{
    const Workshop workshop;
    Command command = kSox;
    command.insert(command.end(), input.begin(), input.end());
    // Effects follow the output file, as SoX expects.
    workshop.run(withWords(withRawFile(command, channels, workshop.file("raw")), effects));

    const std::string bytes = readFile(workshop.file("raw"));
    data.resize(bytes.size() / sizeof(float));
    if (!data.empty())
        std::memcpy(data.data(), bytes.data(), data.size() * sizeof(float));
}

std::size_t Audio::indexAt(double second) const
{
    // Rounds to a frame before multiplying: 0.001 s is 44.1 frames, so 44, which is index 88 in
    // stereo.
    return std::size_t(std::llround(second * kRate)) * channels;
}

float Audio::peak() const
{
    float highest = 0;
    for (const float sample : data)
        highest = std::max(highest, std::abs(sample));
    return highest;
}

double Audio::loudness() const
{
    // A running sum: each step adds the newest square and drops the one that leaves the window of
    // 8820 frames. A sound shorter than the window is still divided by all of it, and so measures
    // quieter.
    const std::size_t window = indexAt(kLoudnessWindow);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < data.size(); ++i) {
        energy += data[i] * data[i] - (i < window ? 0 : data[i - window] * data[i - window]);
        most = std::max(most, energy);
    }
    return 10 * std::log10(most / window);
}

void Audio::mixIn(const Audio& layer, double atSecond, double gain)
{
    const std::size_t start = indexAt(atSecond);
    // New room is filled with zeros, so a gap between layers is silence.
    data.resize(std::max(data.size(), start + layer.data.size()));
    for (std::size_t i = 0; i < layer.data.size(); ++i)
        data[start + i] += float(gain * layer.data[i]);
}

void Audio::trim()
{
    // -46 dB is about 0.005 of the peak.
    const auto audible = [floor = peak() * fromDecibels(kSilence)](float s) { return std::abs(s) >= floor; };
    const std::ptrdiff_t first = std::find_if(data.begin(), data.end(), audible) - data.begin();
    const std::size_t trailing = std::find_if(data.rbegin(), data.rend(), audible) - data.rbegin();
    // Rounds down to whole frames: 5 quiet samples at the end of a stereo sound cut only 4. The
    // end goes first, while both counts still fit the data.
    data.resize(data.size() - trailing / channels * channels);
    data.erase(data.begin(), data.begin() + first / channels * channels);

    const double easeIn = indexAt(kEaseIn);
    const double easeOut = indexAt(kEaseOut);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] *= float(std::min({1.0, i / easeIn, (data.size() - 1 - i) / easeOut}));
}

void Audio::loop(double length)
{
    const std::size_t size = indexAt(length);
    if (data.size() < size)
        throw BakeError(fmt::format("{:.2f} s of sound cannot fill a loop of {} s", seconds(), length));
    // Wraps as often as needed. In a mono loop of 2 s, 88200 samples, sample 100000 is added to
    // sample 11800.
    for (std::size_t i = size; i < data.size(); ++i)
        data[i % size] += data[i];
    data.resize(size);

    // A loop is also started from silence, so let it begin at a zero crossing.
    std::size_t start = 0;
    float quietest = std::numeric_limits<float>::max();
    // Only the last 10 ms are searched. What follows the quietest frame moves to the front, which
    // delays the rest by no more than that and leaves the cycle unchanged.
    for (std::size_t i = size - std::min(size, indexAt(kLoopStartSearch)); i < size; i += channels)
        if (const float height = std::abs(data[i]) + std::abs(data[i + channels - 1]); height < quietest) {
            quietest = height;
            start = i;
        }
    std::rotate(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(start), data.end());
}

void Audio::level(double target)
{
    // The smaller gain wins. From -30 to -20 dB needs 3.16, but a peak of 0.4 allows 0.65 / 0.4 =
    // 1.625, so the sound ends near -25.8 dB.
    const double gain = std::min(fromDecibels(target - loudness()), kPeakCeiling / peak());
    for (float& sample : data)
        sample *= float(gain);
}

void Audio::saveWav(const fs::path& file) const
{
    const Workshop workshop;
    writeFile(workshop.file("raw"),
              {reinterpret_cast<const char*>(data.data()), data.size() * sizeof(float)});
    Command command = withWords(withRawFile(kSox, channels, workshop.file("raw")), "-t wav -e signed -b 16");
    // An absolute path cannot be taken for an option, even if the file's name starts with a dash.
    command.push_back(fs::absolute(file));
    workshop.run(command);
}

} // namespace lolly::baker
