#include "baker/Bake.h"

#include <fmt/format.h>

#include <exception>

int main(int argc, char** argv)
{
    if (argc != 3) {
        fmt::print(stderr, "Usage: lollyvale-baker SOURCE_FOLDER PACKAGE_FOLDER\n");
        return 2;
    }
    try {
        const auto report = lolly::baker::bake(argv[1], argv[2]);
        for (const auto& error : report.errors)
            fmt::print(stderr, "{}\n", error);
        fmt::print("{} files baked, {} removed, {} errors\n", report.baked.size(), report.removed.size(),
                   report.errors.size());
        return report.errors.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "lollyvale-baker: {}\n", error.what());
        return 1;
    }
}
