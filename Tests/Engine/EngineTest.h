// The base of the engine's tests: an empty stage, and a package that each test fills for itself.
#pragma once

#include "Engine.h"
#include "files/Files.h"
#include "support/DrivenTest.h"

#include <filesystem>

namespace engine {

class EngineTest : public DrivenTest {
protected:
    void SetUp() override
    {
        options.frameSize = {400, 200};
        options.packageDirectory = package.path();
        std::filesystem::create_directory_symlink(packageBesideProgram() + "/Fonts",
                                                  package.path() + "/Fonts");
        start();
        stage = Layer::create();
        director().replaceScene(Scene::create(stage));
        runFrame();
    }

    void writePicture(const std::string& name, int width, int height, std::uint32_t color = 0xffffff) const
    {
        Bitmap{width, height, std::vector(std::size_t(width) * height, color)}.savePng(
            package.write(name, ""));
    }

    void writeList(const std::string& name, const std::string& body) const
    {
        package.write(name, "<plist version=\"1.0\"><dict>" + body + "</dict></plist>");
    }

    /// The frame pixel at a window point, while the two are the same size.
    Point pixelAt(float x, float y) const { return {x, options.frameSize.height - y}; }

    TemporaryDirectory package;
    Layer* stage = nullptr;
};

} // namespace engine
