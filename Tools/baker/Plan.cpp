#include "baker/Plan.h"

#include <fmt/format.h>

namespace lolly::baker {

bool isPackagePath(const fs::path& path)
{
    return path.is_relative() && path.has_filename() && path.string() == path.lexically_normal().string() &&
           !path.string().starts_with('.');
}

void Plan::add(Job job)
{
    for (const auto& output : job.outputs) {
        if (!isPackagePath(output))
            return fail(job.origin, fmt::format("\"{}\" is not a plain path inside the package", output));
        if (makes(output))
            return fail(job.origin, fmt::format("{} is already made by {}", output, origins[output]));
    }
    for (const auto& output : job.outputs)
        origins[output] = job.origin;
    planned.push_back(std::move(job));
}

void Plan::fail(const std::string& origin, std::string_view reason)
{
    faults.push_back(fmt::format("{}: {}", origin, reason));
}

void Plan::attempt(const std::string& origin, const std::function<void()>& step)
{
    try {
        step();
    } catch (const BakeError& error) {
        fail(origin, error.what());
    }
}

} // namespace lolly::baker
