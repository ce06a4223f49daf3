// What the readers of XML assets share.
#pragma once

#include <pugixml.hpp>

#include <stdexcept>
#include <string>

namespace engine {

/// Throws std::runtime_error with the reason unless the file is well-formed and has that root element.
inline pugi::xml_node loadXmlRoot(pugi::xml_document& document, const std::string& fullPath,
                                  const char* rootName)
{
    if (const pugi::xml_parse_result result = document.load_file(fullPath.c_str()); !result)
        throw std::runtime_error(result.description());
    const pugi::xml_node root = document.child(rootName);
    if (!root)
        throw std::runtime_error(std::string("no <") + rootName + "> element");
    return root;
}

} // namespace engine
