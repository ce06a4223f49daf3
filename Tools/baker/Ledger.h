// The package's record of which ingredients each of its files was baked from.
#pragma once

#include "baker/Plan.h"

#include <mutex>

namespace lolly::baker {

class Ledger {
public:
    explicit Ledger(fs::path package);

    bool isFresh(const Job& job) const;
    /// Saved at once, so that an interrupted bake neither trusts a half-written file nor loses its work.
    void noteStarted(const Job& job);
    void noteFinished(const Job& job);

    /// Deletes the files baked earlier that `plan` no longer makes, and returns their paths.
    std::vector<std::string> removeOrphans(const Plan& plan);
    /// Rewrites the record without its superseded lines.
    void compact() const;

private:
    void note(const Job& job, const std::string& digest);
    fs::path file() const { return package / ".ledger"; }

    fs::path package;
    std::map<std::string, std::string> digests;
    std::mutex mutex;
};

} // namespace lolly::baker
