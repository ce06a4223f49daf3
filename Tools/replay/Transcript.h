// The replay tool's output: one JSON object a line, written as it happens.
#pragma once

#include "driver/Recorder.h"

#include <nlohmann/json_fwd.hpp>

namespace lolly {

void print(const nlohmann::ordered_json& object);

class Transcript : public engine::Recorder {
public:
    std::optional<int> call(const engine::HostCall& call) override;
    void showMessageBox(const std::string& title, const std::string& message) override;
    void log(engine::LogLevel level, const std::string& line) override;
    void reportMissingAsset(const std::string& path) override;
    void playMusic(const engine::SoundFile& file, bool loop) override;
    void playEffect(engine::SoundId id, const engine::SoundFile& file, bool loop) override;

    /// From now on nothing is printed, as of a process that has been killed.
    void close() { isClosed = true; }

private:
    bool isClosed = false;
};

} // namespace lolly
