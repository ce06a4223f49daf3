/*
 * Turns each sound element in a folder's XML files into a Job for the plan. Settings are read and
 * checked while planning, but SoX and the other tools run only when the job's function is called.
 * Each file, and each sound in it, goes through Plan::attempt under its own origin.
 */
#include "baker/sound/Sounds.h"

#include "baker/sound/Recipe.h"

#include <fmt/format.h>

#include <cstdlib>

namespace lolly::baker {
namespace {

// Bounds a loop, a start time and the length of a synth layer alike.
constexpr double kLongestSeconds = 600;

/// An attribute of the element or else of the nearest element around it.
std::string setting(pugi::xml_node element, const char* name, const char* otherwise)
{
    // The nearest attribute wins even when its value is empty; the fallback is for a name found
    // nowhere up to the root. A gain on the sound thus serves each layer without its own.
    for (; element; element = element.parent())
        if (const auto attribute = element.attribute(name))
            return attribute.value();
    return otherwise;
}

double number(const std::string& text, const char* name, double least, double most)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Text left over, as in "3s", is refused. Empty text needs its own test, because strtod then
    // stops at the terminator. The range is tested in the positive and negated, so that NaN fails
    // too.
    if (text.empty() || *end || !(value >= least && value <= most))
        throw BakeError(fmt::format("\"{}\" must be a number from {} to {}", name, least, most));
    return value;
}

/// A phrase without bars for one General MIDI instrument, in eighth notes.
std::string tuneOf(pugi::xml_node notes)
{
    // Channel 10 is General MIDI's percussion channel; other values are program numbers. The tempo
    // counts quarter notes, so at 120 an eighth lasts 0.25 s.
    const std::string instrument = setting(notes, "instrument", "0");
    return fmt::format("X:1\nM:none\nL:1/8\nQ:1/4={}\nK:C\n%%MIDI {}\n%%MIDI nobeataccents\n{}\n",
                       setting(notes, "tempo", "120"),
                       instrument == "drums" ? "channel 10" : "program " + instrument, notes.text().get());
}

Layer readLayer(pugi::xml_node element, const fs::path& folder)
{
    // Starts as a score, which suits both score and notes. For a score the text is at first only a
    // file name, relative to the recipe's folder.
    Layer layer{.kind = Layer::Kind::score,
                .text = element.text().get(),
                .effects = setting(element, "effects", ""),
                .gain = number(setting(element, "gain", "0"), "gain", -60, 60)};
    for (const auto& start : withWords({}, setting(element, "at", "0")))
        layer.starts.push_back(number(start, "at", 0, kLongestSeconds));
    // A blank attribute gets past the fallback and would leave a layer that never sounds.
    if (layer.starts.empty())
        throw BakeError("\"at\" names no time");

    const std::string_view tag = element.name();
    if (tag == "score") {
        layer.text = readFile(folder / layer.text);
    } else if (tag == "notes") {
        layer.text = tuneOf(element);
    } else if (tag == "synth") {
        // Only the first word is checked, such as the 3 of "3 sine 440". Text that opens with a
        // space has an empty first word and is refused.
        layer.kind = Layer::Kind::synth;
        // Without a length SoX would synthesise until the disk is full.
        number(layer.text.substr(0, layer.text.find(' ')), "a synth's length", 0.001, kLongestSeconds);
    } else if (tag == "say") {
        layer.kind = Layer::Kind::speech;
        // Recipe.cpp splits this at white space into arguments, so the expression must hold no
        // spaces.
        layer.voice = setting(element, "voice", "-eval (voice_cmu_us_slt_arctic_hts)");
    } else {
        throw BakeError(fmt::format("<{}> is no kind of layer", tag));
    }
    return layer;
}

Job readSound(const std::string& origin, pugi::xml_node element, const fs::path& folder)
{
    // Loudness has no usable fallback: number() refuses the empty text, so it must be set here or
    // further out.
    Recipe recipe{.channels = setting(element, "stereo", "no") == "yes" ? 2 : 1,
                  .loudness = number(setting(element, "loudness", ""), "loudness", -60, 0),
                  .loop = number(setting(element, "loop", "0"), "loop", 0, kLongestSeconds)};
    for (const auto& layer : element.select_nodes("*"))
        recipe.layers.push_back(readLayer(layer.node(), folder));
    // Unlike the settings, this is read from the element alone. It may list several paths.
    const auto outputs = withWords({}, element.attribute("export").value());
    if (recipe.layers.empty() || outputs.empty())
        throw BakeError("a sound needs an export path and at least one layer");

    // The recipe is copied into the function, which needs neither the XML nor this call's
    // variables later. It renders once and saves the same audio to every path.
    return {origin, outputs, recipe.ingredients(), [recipe](const auto& files) {
                const Audio audio = recipe.render();
                for (const auto& file : files)
                    audio.saveWav(file);
            }};
}

} // namespace

void planSounds(const fs::path& folder, Plan& plan)
{
    for (const auto& file : filesIn(folder, ".xml"))
        plan.attempt(file, [&] {
            // Kept beside the document, because lineAt() turns a node's offset into a line by
            // looking in this text.
            const std::string text = readFile(file);
            const auto document = parseXml(text);
            for (const auto& sound : document.select_nodes("//sound")) {
                const auto origin =
                    fmt::format("{}:{}", file.string(), lineAt(text, sound.node().offset_debug()));
                plan.attempt(origin, [&] { plan.add(readSound(origin, sound.node(), folder)); });
            }
        });
}

} // namespace lolly::baker
