#include "baker/sound/Recipe.h"

#include <fmt/format.h>

namespace lolly::baker {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
/// Keeps filters and reverb from clipping. Mixing takes the level back up.
constexpr const char* kHeadroom = " gain -18 ";

void play(const std::string& abc, const Workshop& workshop, const std::string& wav)
{
    const auto score = workshop.file("score.abc");
    const auto midi = workshop.file("score.mid");
    writeFile(score, abc);
    workshop.run({"abc2midi", score, "-o", midi});
    // An empty command file keeps the user's own FluidSynth settings out.
    workshop.run({"fluidsynth", "-niq", "-f", "/dev/null", "-r", std::to_string(Audio::kRate), "-O", "s32",
                  "-T", "wav", "-F", wav, kSoundFont, midi});
}

/// The words go in a file, so that neither a shell nor an option can make anything else of them.
void speak(const Layer& layer, const Workshop& workshop, const std::string& wav)
{
    const auto words = workshop.file("words.txt");
    writeFile(words, layer.text + "\n");
    Command command = withWords({"text2wave"}, layer.voice);
    command.insert(command.end(), {words, "-o", wav});
    workshop.run(command);
}

} // namespace

Audio Layer::render(int channels) const
{
    const std::string rate = std::to_string(Audio::kRate);
    if (kind == Kind::synth)
        return Audio(channels, {"-r", rate, "-n"}, "synth " + text + kHeadroom + effects);

    const Workshop workshop;
    const std::string wav = workshop.file("layer.wav");
    if (kind == Kind::score)
        play(text, workshop, wav);
    else
        speak(*this, workshop, wav);
    return Audio(channels, {wav}, kHeadroom + ("rate " + rate + " " + effects));
}

Audio Recipe::render() const
{
    Audio mix(channels);
    for (const Layer& layer : layers) {
        const Audio audio = layer.render(channels);
        if (audio.peak() == 0)
            throw BakeError("a layer comes out silent");
        for (const double start : layer.starts)
            mix.mixIn(audio, start, fromDecibels(layer.gain) / audio.peak());
    }
    if (loop > 0)
        mix.loop(loop);
    else
        mix.trim();
    mix.level(loudness);
    return mix;
}

std::string Recipe::ingredients() const
{
    std::string text = fmt::format("{} {} {}", channels, loudness, loop);
    for (const Layer& layer : layers)
        text += fmt::format("|{}|{}|{}|{}|{}|{}", int(layer.kind), layer.text, layer.voice, layer.effects,
                            fmt::join(layer.starts, " "), layer.gain);
    return text;
}

} // namespace lolly::baker
