#include "baker/pictures/Pictures.h"

#include "baker/pictures/Bitmap.h"
#include "baker/pictures/SpriteSheet.h"

namespace lolly::baker {
namespace {

using SpriteSheets = std::map<std::string, SpriteSheet>;

void addPicture(const std::string& origin, const std::string& path, const Drawing& drawing, Plan& plan)
{
    if (!path.ends_with(".png"))
        throw BakeError("data-export must name a .png file");
    plan.add(
        {origin, {path}, drawing.svg, [drawing](const auto& files) { Bitmap(drawing).savePng(files[0]); }});
}

void addFrame(const std::string& origin, pugi::xml_node element, const Drawing& drawing, SpriteSheets& all)
{
    const std::string plist = element.attribute("data-sheet").value();
    const std::string name = element.attribute("data-frame").value();
    if (!plist.ends_with(".plist") || name.empty())
        throw BakeError("a frame needs a data-frame name and a data-sheet that names a .plist file");
    SpriteSheet& spriteSheet = all.try_emplace(plist, SpriteSheet{origin}).first->second;
    if (!spriteSheet.frames.emplace(name, drawing).second)
        throw BakeError(plist + " already has a frame " + name);
}

} // namespace

void planPictures(const fs::path& folder, Plan& plan)
{
    Sheets sheets;
    for (const auto& file : filesIn(folder, ".svg"))
        plan.attempt(file, [&] { sheets.try_emplace(file.filename(), file, plan); });

    SpriteSheets spriteSheets;
    for (const auto& entry : sheets) {
        const Sheet& sheet = entry.second;
        for (const auto element : sheet.exports()) {
            const std::string origin = sheet.placeOf(element);
            plan.attempt(origin, [&] {
                const Drawing drawing = extractDrawing(sheets, sheet, element);
                if (const auto path = element.attribute("data-export"))
                    addPicture(origin, path.value(), drawing, plan);
                if (element.attribute("data-sheet") || element.attribute("data-frame"))
                    addFrame(origin, element, drawing, spriteSheets);
            });
        }
    }
    for (const auto& [plist, spriteSheet] : spriteSheets)
        plan.add(spriteSheet.job(plist));
}

} // namespace lolly::baker
