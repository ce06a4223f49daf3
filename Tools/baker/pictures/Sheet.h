// One SVG source file: its elements by id, the ones it exports, and its style rules.
#pragma once

#include "baker/Plan.h"

namespace lolly::baker {

class Sheet {
public:
    /// Throws when the file cannot be used at all. Lesser faults are noted in `plan`.
    Sheet(fs::path source, Plan& plan);

    std::string name() const { return file.filename(); }
    /// "file:line", for messages.
    std::string placeOf(pugi::xml_node element) const;
    /// A null node when there is no such id.
    pugi::xml_node find(const std::string& id) const;
    const std::vector<pugi::xml_node>& exports() const { return exported; }
    /// The text of each style sheet, imported ones first.
    const std::vector<std::string>& styles() const { return css; }

private:
    void index(pugi::xml_node element, Plan& plan);
    void addStyle(std::string rules, int importDepth);

    fs::path file;
    std::string text;
    pugi::xml_document document;
    std::map<std::string, pugi::xml_node> ids;
    std::vector<pugi::xml_node> exported;
    std::vector<std::string> css;
};

/// Keyed by file name.
using Sheets = std::map<std::string, Sheet>;

} // namespace lolly::baker
