// The log and the native message box, both of which the host carries out.
#pragma once

#include <fmt/core.h>

#include <string>

namespace engine {

enum class LogLevel { Info, Error };

void writeLog(LogLevel level, const std::string& line);

template <class... Args>
void logLine(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

/// For damaged files and failed writes: shown even when the host keeps the rest of the log quiet.
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

void showMessageBox(const std::string& title, const std::string& message);

} // namespace engine
