// How one sound is made: layers of synthesis, score and speech, mixed and levelled.
#pragma once

#include "baker/sound/Audio.h"

namespace lolly::baker {

struct Layer {
    enum class Kind { synth, score, speech };

    Kind kind;
    /// The arguments of SoX's synth, a whole ABC tune, or the words to say.
    std::string text;
    /// The speech synthesiser's settings.
    std::string voice;
    /// A chain of SoX effects.
    std::string effects;
    /// The layer sounds once at each of these seconds.
    std::vector<double> starts;
    /// The layer's peak in dB, against the other layers' peaks.
    double gain;

    Audio render(int channels) const;
};

struct Recipe {
    std::vector<Layer> layers;
    int channels;
    /// See Audio::loudness.
    double loudness;
    /// In seconds; 0 for a sound that plays once.
    double loop;

    Audio render() const;
    /// Every setting as text, to tell when the sound must be baked again.
    std::string ingredients() const;
};

} // namespace lolly::baker
