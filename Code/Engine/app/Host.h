// The seam to the program that embeds the game and carries out platform services for it.
#pragma once

#include "base/Log.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using HostArgument = std::variant<std::string, std::int32_t, std::int64_t>;

/// A call of one of the host's static methods, named as a Java host would know it.
struct HostCall {
    std::string classPath;
    std::string method;
    std::string signature;
    std::vector<HostArgument> arguments;
};

class Host {
public:
    virtual ~Host() = default;

    /// Looks the method up and calls it. The answer is its int, 0 or 1 for a boolean, 0 for no result,
    /// and nothing when the host lacks the method or it failed.
    virtual std::optional<int> call(const HostCall& call) = 0;
    virtual void showMessageBox(const std::string& title, const std::string& message) = 0;
    virtual void log(LogLevel level, const std::string& line) = 0;
    /// Told once for each asset that the package lacks.
    virtual void reportMissingAsset(const std::string& path)
    {
        log(LogLevel::Error, "Missing asset: " + path);
    }
};

Host& host();

} // namespace engine
