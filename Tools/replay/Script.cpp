/*
 * Plays a script of one command per line on a Driver. runScript() skips blank lines and those that
 * start with '#'; runCommand() splits the rest into words, finds the entry in kCommands, checks
 * the word count and calls its function, which reads its values through Arguments. Each finished
 * command prints a "done" record, after any output of its own. The first failure ends the script.
 */
#include "replay/Script.h"

#include "files/UserDefaults.h"
#include "replay/Transcript.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <sstream>

namespace lolly {
namespace {

using namespace engine;
using Json = nlohmann::ordered_json;

/// The words of a command after its name.
struct Arguments {
    // The whole word must be read, so "12px" is refused. The limit is written as a negated <= so
    // that "nan", which from_chars() accepts and which fails every such comparison, is refused
    // too. It also keeps the cast in finger() within a 32-bit int.
    double number(std::size_t index) const
    {
        constexpr double kLargest = 2e9;
        const std::string& word = words.at(index);
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || !(std::abs(value) <= kLargest))
            throw std::runtime_error("'" + word + "' is not a usable number");
        return value;
    }

    // For waiting. The away command reads number() instead, as the wall clock may go back.
    double duration(std::size_t index) const
    {
        if (number(index) < 0)
            throw std::runtime_error("time cannot run backwards");
        return number(index);
    }

    int finger() const { return static_cast<int>(number(0)); }
    Point point(std::size_t index) const
    {
        return {static_cast<float>(number(index)), static_cast<float>(number(index + 1))};
    }

    // Stays ahead of `text`, because runCommand() fills the struct by position.
    std::vector<std::string> words;
    /// All of them, for a file name or key that holds blanks.
    std::string text;
};

void dump(Driver& driver, const Arguments&)
{
    // Keeps two decimals, so 12.3456 gives 12.35. The arithmetic is in double, as a float would
    // print with stray digits.
    const auto rounded = [](float pixels) { return std::round(pixels * 100.0) / 100; };
    Json nodes = Json::array();
    for (const auto& [picture, text, box, opacity, node] : driver.drawn())
        nodes.push_back(
            {{text.empty() ? "picture" : "text", text.empty() ? picture : text},
             {"box",
              {rounded(box.minX()), rounded(box.minY()), rounded(box.size.width), rounded(box.size.height)}},
             {"opacity", opacity}});
    print({{"screen", Driver::screen()}, {"nodes", nodes}});
}

void get(Driver&, const Arguments& arguments)
{
    const std::optional<std::string> value = userDefaults().find(arguments.text);
    // A key that is not in the store prints null, which sets it apart from an empty value.
    print({{"key", arguments.text}, {"value", value ? Json(*value) : Json()}});
}

constexpr int kRestOfLine = -1;

struct Command {
    std::string_view name;
    // Counts words, so a point takes two: "down 0 100 200" has three, the finger first and then x
    // and y.
    int argumentCount;
    void (*run)(Driver&, const Arguments&);
};

constexpr Command kCommands[] = {
    {"wait", 1, [](Driver& d, const Arguments& a) { d.wait(a.duration(0)); }},
    {"tap", 2, [](Driver& d, const Arguments& a) { d.tap(a.point(0)); }},
    {"down", 3, [](Driver& d, const Arguments& a) { d.down(a.point(1), a.finger()); }},
    {"move", 3, [](Driver& d, const Arguments& a) { d.move(a.point(1), a.finger()); }},
    {"up", 1, [](Driver& d, const Arguments& a) { d.up(a.finger()); }},
    {"cancel", 1, [](Driver& d, const Arguments& a) { d.cancel(a.finger()); }},
    {"back", 0, [](Driver& d, const Arguments&) { d.back(); }},
    {"background", 0, [](Driver& d, const Arguments&) { d.enterBackground(); }},
    {"foreground", 0, [](Driver& d, const Arguments&) { d.enterForeground(); }},
    {"away", 1, [](Driver& d, const Arguments& a) { d.away(a.number(0)); }},
    {"shot", kRestOfLine, [](Driver& d, const Arguments& a) { d.saveScreenshot(a.text); }},
    {"dump", 0, dump},
    {"get", kRestOfLine, get},
};

std::string trimmed(const std::string& text)
{
    // Strips '\r' as well, so that scripts with Windows line ends work.
    const std::size_t first = text.find_first_not_of(" \t\r");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

void runCommand(const std::string& line, Driver& driver)
{
    std::istringstream words(line);
    std::string name;
    words >> name;
    // The line arrives trimmed, so the name starts at index 0 and the rest follows it: "shot my
    // file.png" gives the words "my" and "file.png" and the text "my file.png".
    const Arguments arguments{{std::istream_iterator<std::string>(words), {}},
                              trimmed(line.substr(name.size()))};

    const auto* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands))
        throw std::runtime_error("no such command");
    // A command that takes the rest of the line needs at least one word, any other its exact
    // count. The functions rely on this when they ask for a word by index.
    if (command->argumentCount == kRestOfLine ? arguments.words.empty()
                                              : std::ssize(arguments.words) != command->argumentCount)
        throw std::runtime_error("wrong number of arguments");
    command->run(driver, arguments);
}

} // namespace

void runScript(std::istream& script, Driver& driver)
{
    std::string line;
    // Skipped lines are counted too, so the number in an error matches the script.
    for (int number = 1; std::getline(script, line); ++number) {
        line = trimmed(line);
        if (line.empty() || line.starts_with('#'))
            continue;
        try {
            runCommand(line, driver);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}, '{}': {}", number, line, error.what()));
        }
        print({{"done", line}});
    }
}

} // namespace lolly
