/*
 * Turns what the game asks of its host into JSON lines on standard output. The overrides build
 * small objects and pass them to print, the one place that writes, so records appear in call
 * order.
 */
#include "replay/Transcript.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace lolly {

using namespace engine;
using Json = nlohmann::ordered_json;

void print(const Json& object)
{
    // Indent -1 keeps an object on one line, and invalid UTF-8 is replaced, where the default
    // handler would throw. Flushing lets a piped reader see it immediately.
    std::cout << object.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
}

std::optional<int> Transcript::call(const HostCall& call)
{
    // An explicit array makes a call without arguments print [] and not null.
    Json arguments = Json::array();
    for (const HostArgument& argument : call.arguments)
        std::visit([&](const auto& value) { arguments.push_back(value); }, argument);
    print({{"host", call.method}, {"args", arguments}});
    return 0;
}

void Transcript::showMessageBox(const std::string& title, const std::string& message)
{
    print({{"messageBox", title}, {"message", message}});
}

void Transcript::log(LogLevel, const std::string& line)
{
    if (!isClosed)
        print({{"log", line}});
}

void Transcript::reportMissingAsset(const std::string& path)
{
    print({{"missing", path}});
}

void Transcript::playMusic(const SoundFile& file, bool)
{
    print({{"music", file.path}});
}

void Transcript::playEffect(SoundId, const SoundFile& file, bool loop)
{
    print({{"sound", file.path}, {"loop", loop}});
}

} // namespace lolly
