/*
 * Hands log lines and message boxes to the current host, so both need a Runtime.
 */
#include "app/Host.h"

namespace engine {

void writeLog(LogLevel level, const std::string& line)
{
    host().log(level, line);
}

void showMessageBox(const std::string& title, const std::string& message)
{
    host().showMessageBox(title, message);
}

} // namespace engine
