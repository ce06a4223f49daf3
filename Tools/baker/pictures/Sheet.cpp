#include "baker/pictures/Sheet.h"

#include <fmt/format.h>

namespace lolly::baker {
namespace {

constexpr int kDeepestImport = 8;

} // namespace

Sheet::Sheet(fs::path source, Plan& plan)
    : file(std::move(source)), text(readFile(file)), document(parseXml(text))
{
    index(document.document_element(), plan);
}

std::string Sheet::placeOf(pugi::xml_node element) const
{
    return fmt::format("{}:{}", file.string(), lineAt(text, element.offset_debug()));
}

pugi::xml_node Sheet::find(const std::string& id) const
{
    const auto found = ids.find(id);
    return found == ids.end() ? pugi::xml_node() : found->second;
}

void Sheet::index(pugi::xml_node element, Plan& plan)
{
    const std::string_view tag = element.name();
    if (tag == "style")
        addStyle(element.text().get(), 0);
    if (tag == "feDropShadow")
        plan.fail(placeOf(element), "feDropShadow would make the renderer drop the whole element");
    if (const auto id = element.attribute("id"); id && !ids.emplace(id.value(), element).second)
        plan.fail(placeOf(element), fmt::format("the id \"{}\" is used twice", id.value()));
    if (element.attribute("data-export") || element.attribute("data-sheet") ||
        element.attribute("data-frame"))
        exported.push_back(element);
    for (const auto child : element.children())
        index(child, plan);
}

void Sheet::addStyle(std::string rules, int importDepth)
{
    if (importDepth > kDeepestImport)
        throw BakeError("style sheets import one another in a cycle");
    for (std::size_t start; (start = rules.find("@import")) != std::string::npos;) {
        const auto end = rules.find(';', start);
        const auto open = rules.find_first_of("\"'", start);
        const auto close = rules.find_last_of("\"'", end);
        if (end == std::string::npos || close == std::string::npos || open >= close)
            throw BakeError("write an import as @import \"file.css\";");
        addStyle(readFile(file.parent_path() / rules.substr(open + 1, close - open - 1)), importDepth + 1);
        rules.erase(start, end + 1 - start);
    }
    if (rules.find_first_not_of(" \t\r\n") != std::string::npos)
        css.push_back(std::move(rules));
}

} // namespace lolly::baker
