// Sound in memory, and the measuring, mixing and finishing that every baked sound goes through.
#pragma once

#include "baker/sound/Workshop.h"

#include <span>

namespace lolly::baker {

class Audio {
public:
    static constexpr int kRate = 44100;

    explicit Audio(int channelCount) : channels(channelCount) {}
    /// Runs SoX on `input` (its input options and file) and then through `effects`.
    Audio(int channelCount, const Command& input, const std::string& effects = "");

    /// Interleaved, full scale at 1.
    std::span<const float> samples() const { return data; }
    double seconds() const { return double(data.size()) / channels / kRate; }
    float peak() const;
    /// The RMS level of the loudest fifth of a second, in dB of full scale.
    double loudness() const;

    void mixIn(const Audio& layer, double atSecond, double gain);
    /// Cuts the silence off both ends and eases them to zero.
    void trim();
    /// Folds whatever sounds after `length` seconds back onto the start, so that the end joins it.
    void loop(double length);
    /// Brings loudness() to `target`, or as near as the peak ceiling allows.
    void level(double target);
    void saveWav(const fs::path& file) const;

private:
    std::size_t indexAt(double second) const;

    int channels;
    std::vector<float> data;
};

double fromDecibels(double decibels);

} // namespace lolly::baker
