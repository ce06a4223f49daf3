/*
 * Brings the package folder up to date with the sources. The planners fill a Plan with jobs, the
 * Ledger tells which are stale, and only those run, spread over threads. Failures are gathered in
 * the Report, so one bad source does not stop the others. The ledger is compacted once all workers
 * are done.
 */
#include "baker/Bake.h"

#include "baker/Copies.h"
#include "baker/Ledger.h"
#include "baker/pictures/Pictures.h"
#include "baker/sound/Sounds.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace lolly::baker {
namespace {

void forEachInParallel(const std::vector<const Job*>& jobs, const std::function<void(const Job&)>& work)
{
    // Declared before the workers, whose destructors join them, so the counter outlives every
    // thread and the function returns only when all work is done.
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency() may return 0, and at least one worker is needed.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::jthread([&] {
            // Each increment hands out an index once, so no job runs twice and jobs start in list
            // order. An exception that left the thread would end the program, so `work` has to
            // catch its own.
            for (auto index = next++; index < jobs.size(); index = next++)
                work(*jobs[index]);
        });
}

void run(const Job& job, const fs::path& package, Ledger& ledger)
{
    std::vector<fs::path> files;
    for (const auto& output : job.outputs) {
        files.push_back(package / output);
        fs::create_directories(files.back().parent_path());
    }
    // If make() throws, noteFinished() is not reached and the ledger keeps a start without a
    // finish. Workers call these at the same time, outside reportMutex.
    ledger.noteStarted(job);
    job.make(files);
    ledger.noteFinished(job);
}

} // namespace

Report bake(const fs::path& sources, const fs::path& package)
{
    if (!fs::is_directory(sources))
        throw BakeError(sources.string() + " is not a folder");
    fs::create_directories(package);

    Plan plan;
    // Music takes longest, so it starts first.
    planSounds(sources / "sound", plan);
    planPictures(sources / "art", plan);
    planCopies(sources, plan);

    Ledger ledger(package);
    // Points into the plan, which must therefore stay unchanged until the workers are done.
    std::vector<const Job*> stale;
    for (const Job& job : plan.jobs())
        if (!ledger.isFresh(job))
            stale.push_back(&job);

    // Planning errors do not stop the bake: they hold back only the removal of orphans, and stale
    // jobs still run.
    Report report{.errors = plan.errors()};
    // A source that cannot be read has not gone, so what it made earlier stays.
    if (report.errors.empty())
        report.removed = ledger.removeOrphans(plan);

    // Guards only the report. It is taken after run(), so the slow work itself goes on in
    // parallel.
    std::mutex reportMutex;
    forEachInParallel(stale, [&](const Job& job) {
        try {
            run(job, package, ledger);
            const std::scoped_lock lock(reportMutex);
            report.baked.insert(report.baked.end(), job.outputs.begin(), job.outputs.end());
        } catch (const std::exception& error) {
            // The message names the first output, so a job needs at least one.
            const std::scoped_lock lock(reportMutex);
            report.errors.push_back(job.origin + ": " + job.outputs.front() + ": " + error.what());
        }
    });
    ledger.compact();

    // Jobs finish in a different order from run to run; sorting makes the report repeatable.
    std::ranges::sort(report.baked);
    std::ranges::sort(report.errors);
    return report;
}

} // namespace lolly::baker
