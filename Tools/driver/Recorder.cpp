/*
 * Turns what the game asks of its host and audio output into lists and flags that can be read
 * afterwards. Calls append to logs such as `hostCalls` and `sounds`, while `unstopped` and `music`
 * hold what is playing now. clear() empties logs but leaves the playing state, so a caller can
 * look at one stretch of play at a time.
 */
#include "driver/Recorder.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

std::optional<int> Recorder::call(const HostCall& call)
{
    hostCalls.push_back(call);
    const auto answer = answers.find(call.method);
    // An entry may hold nullopt, which is passed on as it is and differs from the 0 for a method
    // without an entry.
    return answer == answers.end() ? 0 : answer->second;
}

void Recorder::showMessageBox(const std::string& title, const std::string& message)
{
    messageBoxes.push_back(title + ": " + message);
}

void Recorder::log(LogLevel level, const std::string& line)
{
    logLines.push_back(line);
    if (level == LogLevel::Error)
        errors.push_back(line);
}

void Recorder::playMusic(const SoundFile& file, bool loop)
{
    music = file.path;
    isMusicLooping = loop;
    isMusicPaused = false;
}

void Recorder::playEffect(SoundId id, const SoundFile& file, bool loop)
{
    sounds.push_back(file.path);
    // Stays until it is stopped even if it does not loop, as nothing here tells when a sound ends.
    unstopped[id] = {file.path, loop};
}

void Recorder::stopEffect(SoundId id)
{
    // An unknown id gives an empty handle, so stopping an effect twice records one stop.
    if (const auto stopped = unstopped.extract(id))
        stoppedSounds.push_back(stopped.mapped().path);
}

void Recorder::stopAll()
{
    unstopped.clear();
    music.clear();
}

Recorder::Strings Recorder::callsOf(const std::string& method) const
{
    Strings calls;
    for (const HostCall& call : hostCalls) {
        if (call.method != method)
            continue;
        Strings arguments;
        for (const HostArgument& argument : call.arguments)
            arguments.push_back(
                std::visit([](const auto& value) { return fmt::to_string(value); }, argument));
        // Arguments a and b give "a|b". A call without arguments still adds an empty string.
        calls.push_back(fmt::to_string(fmt::join(arguments, "|")));
    }
    return calls;
}

int Recorder::timesPlayed(const std::string& path) const
{
    return static_cast<int>(std::ranges::count(sounds, path));
}

Recorder::Strings Recorder::loops() const
{
    Strings paths;
    for (const auto& [id, effect] : unstopped)
        if (effect.loops)
            paths.push_back(effect.path);
    return paths;
}

void Recorder::clear()
{
    hostCalls.clear();
    for (Strings* list : {&messageBoxes, &logLines, &sounds, &stoppedSounds, &preloaded})
        list->clear();
}

} // namespace engine
