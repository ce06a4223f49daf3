// Reading and writing whole files. Every failure is a BakeError.
#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lolly::baker {

namespace fs = std::filesystem;

/// Why a source cannot be baked, in words for the person who wrote it.
class BakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string readFile(const fs::path& file);
void writeFile(const fs::path& file, std::string_view bytes);

/// The files directly in `folder` that end in `extension`, sorted. A missing folder has none.
std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension);

/// Keeps white space, which matters between the spans of a text.
pugi::xml_document parseXml(std::string_view text);
std::string xmlText(const pugi::xml_document& document, unsigned format = pugi::format_raw);

/// The line, counted from 1, on which byte `offset` of `text` lies.
int lineAt(std::string_view text, std::ptrdiff_t offset);

} // namespace lolly::baker
