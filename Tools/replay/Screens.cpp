#include "replay/Screens.h"

#include "Engine.h"
#include "LoomApp.h"

#include <functional>
#include <map>

namespace lolly {
namespace {

using SceneMaker = std::function<Scene*()>;

/// For a popup that no screen opens: `open` puts it on a plain screen.
[[maybe_unused]] SceneMaker overPlainScreen(const std::function<void(Layer&)>& open)
{
    return [open] {
        Layer* plain = ColorLayer::create({255, 227, 243}, kOpaque);
        Scene* scene = Scene::create(plain);
        open(*plain);
        return scene;
    };
}

const std::map<std::string, SceneMaker>& screens()
{
    static const std::map<std::string, SceneMaker> table{
        // clang-format off
        // clang-format on
    };
    return table;
}

} // namespace

std::vector<std::string> screenNames()
{
    std::vector<std::string> names;
    for (const auto& [name, makeScene] : screens())
        names.push_back(name);
    return names;
}

void openScreen(const std::string& name, [[maybe_unused]] int level)
{
    LoomApp::runScene(screens().at(name)());
}

} // namespace lolly
