// Everything that the sources ask to have baked, and what is wrong with them.
#pragma once

#include "baker/Files.h"

#include <functional>
#include <map>

namespace lolly::baker {

struct Job {
    /// The file, and if known the line, that error messages name.
    std::string origin;
    /// Paths inside the package.
    std::vector<std::string> outputs;
    /// All that the result depends on. The job runs again only when this text changes.
    std::string ingredients;
    /// Is given the full paths of `outputs`. Runs on any thread.
    std::function<void(const std::vector<fs::path>&)> make;
};

class Plan {
public:
    /// Refuses a job whose output leaves the package or is already another job's.
    void add(Job job);
    void fail(const std::string& origin, std::string_view reason);
    /// Runs `step` and notes a BakeError against `origin`, so that one fault does not hide the next.
    void attempt(const std::string& origin, const std::function<void()>& step);

    const std::vector<Job>& jobs() const { return planned; }
    const std::vector<std::string>& errors() const { return faults; }
    bool makes(const std::string& output) const { return origins.contains(output); }

private:
    std::vector<Job> planned;
    std::vector<std::string> faults;
    std::map<std::string, std::string> origins;
};

bool isPackagePath(const fs::path& path);

} // namespace lolly::baker
