// An empty source folder and package for one test to fill and bake.
#pragma once

#include "baker/Bake.h"
#include "baker/sound/Workshop.h"

#include <gmock/gmock.h>

namespace lolly::baker {

class BakerFixture : public testing::Test {
protected:
    void write(const fs::path& source, const std::string& text) const
    {
        fs::create_directories((sources / source).parent_path());
        writeFile(sources / source, text);
    }

    Report bakeAll() const { return bake(sources, package); }

    /// The package paths that a faultless bake made.
    std::vector<std::string> baked() const
    {
        const Report report = bakeAll();
        EXPECT_THAT(report.errors, testing::IsEmpty());
        return report.baked;
    }

    Workshop folder;
    fs::path sources = folder.file("my sources"), package = folder.file("my package");
};

} // namespace lolly::baker
