#include "baker/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace lolly::baker {

std::string readFile(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw BakeError("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes)
{
    std::ofstream stream(file, std::ios::binary);
    if (!(stream << bytes).flush())
        throw BakeError("cannot write " + file.string());
}

std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension)
{
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

pugi::xml_document parseXml(std::string_view text)
{
    pugi::xml_document document;
    const auto result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result)
        throw BakeError(
            fmt::format("bad XML on line {}: {}", lineAt(text, result.offset), result.description()));
    return document;
}

std::string xmlText(const pugi::xml_document& document, unsigned format)
{
    std::ostringstream text;
    document.save(text, "  ", format);
    return std::move(text).str();
}

int lineAt(std::string_view text, std::ptrdiff_t offset)
{
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

} // namespace lolly::baker
