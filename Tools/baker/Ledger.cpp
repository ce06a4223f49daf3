#include "baker/Ledger.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace lolly::baker {
namespace {

/// Raise this when the baker makes something different from the same ingredients.
constexpr int kRevision = 1;

std::string digestOf(const Job& job)
{
    return fmt::format("{}-{:016x}", kRevision, std::hash<std::string>{}(job.ingredients));
}

} // namespace

Ledger::Ledger(fs::path packageFolder) : package(std::move(packageFolder))
{
    std::ifstream lines(file());
    for (std::string digest, output; std::getline(lines >> digest >> std::ws, output);)
        if (isPackagePath(output))
            digests[output] = digest;
}

bool Ledger::isFresh(const Job& job) const
{
    return std::ranges::all_of(job.outputs, [&](const std::string& output) {
        const auto found = digests.find(output);
        return found != digests.end() && found->second == digestOf(job) && fs::exists(package / output);
    });
}

void Ledger::noteStarted(const Job& job)
{
    note(job, "unfinished");
}

void Ledger::noteFinished(const Job& job)
{
    note(job, digestOf(job));
}

void Ledger::note(const Job& job, const std::string& digest)
{
    const std::scoped_lock lock(mutex);
    std::ofstream lines(file(), std::ios::app);
    for (const auto& output : job.outputs) {
        digests[output] = digest;
        lines << digest << ' ' << output << '\n';
    }
}

std::vector<std::string> Ledger::removeOrphans(const Plan& plan)
{
    std::vector<std::string> orphans;
    for (const auto& [output, digest] : digests)
        if (!plan.makes(output))
            orphans.push_back(output);
    for (const auto& output : orphans) {
        fs::remove(package / output);
        digests.erase(output);
    }
    return orphans;
}

void Ledger::compact() const
{
    std::string lines;
    for (const auto& [output, digest] : digests)
        lines += fmt::format("{} {}\n", digest, output);
    writeFile(file(), lines);
}

} // namespace lolly::baker
