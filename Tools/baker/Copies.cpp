#include "baker/Copies.h"

#include <sstream>

namespace lolly::baker {
namespace {

void addFile(const fs::path& origin, const fs::path& output, const std::string& bytes, Plan& plan)
{
    plan.add({origin, {output}, bytes, [bytes](const auto& files) { writeFile(files[0], bytes); }});
}

std::string checkedXml(const std::string& text)
{
    parseXml(text);
    return text;
}

/// A source map points into the build folder so that Tiled finds its pictures. In the package they lie beside
/// it.
std::string withPicturesBeside(const std::string& text)
{
    const auto document = parseXml(text);
    for (const auto& found : document.select_nodes("//image/@source"))
        found.attribute() = fs::path(found.attribute().value()).filename().c_str();
    return xmlText(document);
}

struct Route {
    const char* from;
    const char* extension;
    const char* to;
    std::string (*convert)(const std::string&);
};

constexpr Route kRoutes[] = {
    {"", ".plist", "", checkedXml},
    {"profiles", ".plist", "", checkedXml},
    {"particles", ".plist", "Particles", checkedXml},
    {"particles/Character", ".plist", "Character", checkedXml},
    {"fonts", ".plist", "Fonts", checkedXml},
    {"levels", ".tmx", "Levels", withPicturesBeside},
    {"levels", ".tsx", "Levels", withPicturesBeside},
};

void planFonts(const fs::path& list, Plan& plan)
{
    std::istringstream lines(readFile(list));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && !line.starts_with('#'))
            plan.attempt(list,
                         [&] { addFile(list, "Fonts" / fs::path(line).filename(), readFile(line), plan); });
}

} // namespace

void planCopies(const fs::path& sources, Plan& plan)
{
    for (const Route& route : kRoutes)
        for (const auto& file : filesIn(sources / route.from, route.extension))
            plan.attempt(file, [&] {
                addFile(file, route.to / file.filename(), route.convert(readFile(file)), plan);
            });
    for (const auto& list : filesIn(sources / "fonts", ".txt"))
        planFonts(list, plan);
}

} // namespace lolly::baker
