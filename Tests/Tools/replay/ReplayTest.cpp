/*
 * Runs the replay program through the shell, feeds it commands and reads back its output of one
 * JSON value a line. The tests cover a full script played twice, what is kept between two runs
 * that share a data folder, and the refusal of bad input.
 */
#include "support/Shell.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace lolly {
namespace {

using namespace testing;
using nlohmann::json;

// A failed status is noted with the output and reading goes on. A line that isn't JSON makes the
// parser throw, which ends the test.
std::vector<json> linesOf(const ShellResult& result)
{
    EXPECT_EQ(result.status, 0) << result.output;
    std::vector<json> lines;
    std::istringstream output(result.output);
    for (std::string line; std::getline(output, line);)
        lines.push_back(json::parse(line));
    return lines;
}

TEST(ReplayTest, AScriptPlaysTheGameAndTheSameSeedGivesTheSameOutput)
{
    // The script stays a raw string so that printf, not C++, turns each \n into a line break. The
    // closing test makes the whole command fail if the screenshot is missing or empty, and its
    // name has a space to show that the path runs to the end of the line.
    const std::string command = R"(
printf 'wait 1\ndump\ntap 320 314\nget c_created_0\nbackground\nget c_created_0\nget none\nshot a shot.png\n' >commands
lollyvale-replay --seed 7 --set tutorial=true --set player_score=345 --screen CandyStorageScene commands &&
    test -s 'a shot.png')";
    const std::vector<json> lines = linesOf(runShell(command));
    // The second run must match line for line, so anything left to chance or to the clock would
    // show up here.
    EXPECT_EQ(lines, linesOf(runShell(command)));
    // Other lines may stand between these, and their order isn't checked.
    EXPECT_THAT(
        lines, IsSupersetOf({json::parse(R"({"host": "GASendScreenMeasure", "args": ["Candy Shop Screen"]})"),
                             json::parse(R"({"sound": "Sounds/click.wav", "loop": false})"),
                             json::parse(R"({"key": "c_created_0", "value": "1"})"),
                             json::parse(R"({"key": "none", "value": null})"),
                             json::parse(R"({"done": "tap 320 314"})")}));

    const auto dump = std::ranges::find_if(lines, [](const json& line) { return line.contains("screen"); });
    ASSERT_NE(dump, lines.end());
    EXPECT_EQ(dump->at("screen"), "CandyStorageScene");
    const json& nodes = dump->at("nodes");
    EXPECT_EQ(nodes.at(0).at("picture"), "1_CandyStorageScene/background.png");
    EXPECT_EQ(nodes.at(0).at("box").at(3), 720);
    // The score given on the command line has to appear as drawn text, which ties the option to
    // what the player sees.
    EXPECT_TRUE(std::ranges::any_of(nodes, [](const json& node) { return node.value("text", "") == "345"; }));
}

// Both runs use one data folder. The 4 from --set is there for the second run, while the tap made
// just before the input ended leaves no mark on it. Only the second run asks for the key, so the
// match can't come from the first.
TEST(ReplayTest, TheEndOfInputIsAKillThatSavesNothing)
{
    const std::vector<json> lines = linesOf(runShell(R"(
echo 'tap 320 314' | lollyvale-replay --data-dir data --set tutorial=true --set c_created_0=4 --screen CandyStorageScene
echo 'get c_created_0' | lollyvale-replay --data-dir data)"));
    EXPECT_THAT(lines, Contains(json::parse(R"({"key": "c_created_0", "value": "4"})")));
}

TEST(ReplayTest, BadInputEndsItWithStatus2)
{
    // A pipeline ends with the status of its last command, here the replay program. The absence of
    // "done" shows that a refused command is not also acknowledged as carried out.
    for (const char* command :
         {"echo 'dance' | lollyvale-replay", "echo 'tap 1' | lollyvale-replay",
          "echo 'wait soon' | lollyvale-replay", "echo 'wait -1' | lollyvale-replay",
          "echo 'shot no/such/folder.png' | lollyvale-replay", "lollyvale-replay --screen Moon",
          "lollyvale-replay --set coins", "lollyvale-replay --level 23"})
        EXPECT_THAT(runShell(command),
                    FieldsAre(2, AllOf(HasSubstr("lollyvale-replay: "), Not(HasSubstr("\"done\"")))))
            << command;
}

} // namespace
} // namespace lolly
