#include "baker/pictures/Drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace lolly::baker {
namespace {

constexpr int kLongestSide = 8192;

struct Element {
    const Sheet* sheet;
    pugi::xml_node node;
};

/// Editors keep their own notes under a prefix, which the extracted document does not declare.
bool isEditorNote(std::string_view name)
{
    return name.find(':') != std::string_view::npos && !name.starts_with("xml:");
}

/// Whether an attribute of a surrounding group only places it on the sheet, rather than painting it.
bool isLayout(std::string_view name)
{
    static const std::set<std::string_view> names = {"id",     "x",       "y",         "width",
                                                     "height", "viewBox", "transform", "xmlns"};
    return names.contains(name);
}

int pixels(pugi::xml_node element, const char* name, int least, int most)
{
    const char* text = element.attribute(name).as_string("0");
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*end || value < least || value > most)
        throw BakeError(
            fmt::format("\"{}\" must be a whole number of pixels from {} to {}", name, least, most));
    return static_cast<int>(value);
}

class Extractor {
public:
    explicit Extractor(const Sheets& all) : sheets(all) {}

    void fill(pugi::xml_node root, Element picture)
    {
        gather(picture);
        auto style = root.append_child("style");
        auto definitions = root.append_child("defs");
        copy(picture, copySurroundings({picture.sheet, picture.node.parent()}, root));
        style.text() = styleRules().c_str();
        for (const Element& part : parts)
            if (part.node != picture.node && !liesInsideAPart(part.node))
                copy(part, definitions);
    }

private:
    /// Takes in `part` and all that it refers to.
    void gather(Element part)
    {
        if (std::ranges::count(trail, part.node))
            throw BakeError(fmt::format("reference cycle through {}", uniqueId(part)));
        if (!gathered.insert(part.node).second)
            return;
        parts.push_back(part);
        if (!std::ranges::count(usedSheets, part.sheet))
            usedSheets.push_back(part.sheet);
        trail.push_back(part.node);
        gatherReferences(part);
        trail.pop_back();
    }

    void gatherReferences(Element element)
    {
        for (const auto attribute : element.node.attributes())
            relinked(attribute, *element.sheet);
        for (const auto child : element.node.children())
            gatherReferences({element.sheet, child});
    }

    static std::string uniqueId(Element element)
    {
        return element.sheet->name() + "-" + element.node.attribute("id").value();
    }

    /// Gathers what "file.svg#id" or "#id" names and returns its address in the new document.
    std::string follow(const std::string& reference, const Sheet& from)
    {
        const auto hash = reference.find('#');
        const auto sheet = sheets.find(hash == 0 ? from.name() : reference.substr(0, hash));
        if (hash != std::string_view::npos && sheet != sheets.end())
            if (const Element target{&sheet->second, sheet->second.find(reference.substr(hash + 1))};
                target.node) {
                gather(target);
                return "#" + uniqueId(target);
            }
        throw BakeError(fmt::format("unknown reference \"{}\" in {}", reference, from.name()));
    }

    std::string withUrlsFollowed(std::string text, const Sheet& from)
    {
        for (auto at = text.find("url("); at != std::string_view::npos; at = text.find("url(", at + 1)) {
            const auto start = std::min(text.find_first_not_of("\"' ", at + 4), text.size());
            const auto length = text.find_first_of("\"' )", start) - start;
            text.replace(start, length, follow(text.substr(start, length), from));
        }
        return text;
    }

    static bool isLink(std::string_view name) { return name == "href" || name == "xlink:href"; }

    std::string relinked(pugi::xml_attribute attribute, const Sheet& from)
    {
        return isLink(attribute.name()) ? follow(attribute.value(), from)
                                        : withUrlsFollowed(attribute.value(), from);
    }

    /// Counts by index because a rule may bring in a further sheet.
    std::string styleRules()
    {
        std::string rules;
        std::set<std::string_view> seen;
        for (std::size_t i = 0; i < usedSheets.size(); ++i) // NOLINT(modernize-loop-convert)
            for (const Sheet* sheet = usedSheets[i]; const auto& css : sheet->styles())
                if (seen.insert(css).second)
                    rules += withUrlsFollowed(css, *sheet);
        return rules;
    }

    bool liesInsideAPart(pugi::xml_node node) const
    {
        return node && (gathered.contains(node.parent()) || liesInsideAPart(node.parent()));
    }

    void copyAttribute(pugi::xml_attribute attribute, const Sheet& from, pugi::xml_node to)
    {
        const char* name = isLink(attribute.name()) ? "href" : attribute.name();
        if (!isEditorNote(name))
            to.append_attribute(name) = relinked(attribute, from).c_str();
    }

    /// Repeats the groups around a picture, for the paint that it inherits. Returns the innermost.
    pugi::xml_node copySurroundings(Element group, pugi::xml_node root)
    {
        if (group.node.type() != pugi::node_element)
            return root;
        auto twin = copySurroundings({group.sheet, group.node.parent()}, root).append_child("g");
        for (const auto attribute : group.node.attributes())
            if (!isLayout(attribute.name()))
                copyAttribute(attribute, *group.sheet, twin);
        return twin;
    }

    void copy(Element element, pugi::xml_node parent)
    {
        const std::string_view tag = element.node.name();
        if (element.node.type() != pugi::node_element) {
            parent.append_copy(element.node);
            return;
        }
        if (tag == "style" || isEditorNote(tag))
            return;
        auto twin = parent.append_child(element.node.name());
        for (const auto attribute : element.node.attributes())
            copyAttribute(attribute, *element.sheet, twin);
        twin.attribute("id") = uniqueId(element).c_str();
        for (const auto child : element.node.children())
            copy({element.sheet, child}, twin);
    }

    const Sheets& sheets;
    /// In the order met, which keeps the document's text the same from run to run.
    std::vector<Element> parts;
    std::set<pugi::xml_node> gathered;
    std::vector<const Sheet*> usedSheets;
    /// The chain of references being followed.
    std::vector<pugi::xml_node> trail;
};

} // namespace

Drawing extractDrawing(const Sheets& sheets, const Sheet& sheet, pugi::xml_node element)
{
    constexpr int kFar = 1'000'000;
    const int x = pixels(element, "x", -kFar, kFar);
    const int y = pixels(element, "y", -kFar, kFar);
    const int width = pixels(element, "width", 1, kLongestSide);
    const int height = pixels(element, "height", 1, kLongestSide);

    pugi::xml_document document;
    auto root = document.append_child("svg");
    root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    root.append_attribute("width") = width;
    root.append_attribute("height") = height;
    root.append_attribute("viewBox") = fmt::format("{} {} {} {}", x, y, width, height).c_str();
    Extractor(sheets).fill(root, {&sheet, element});
    return {xmlText(document), width, height};
}

} // namespace lolly::baker
