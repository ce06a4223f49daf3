/*
 * Holds text values by key in a map, filled from an XML file at construction and written back
 * whole by flush(). The typed setters turn their value into text and pass it to setString(), which
 * notes whether anything changed; the typed getters go back through find(). A flush does nothing
 * while a Batch is open, and the end of the last one flushes. Each write goes to a new file before
 * the old one is moved aside as the previous copy, which the constructor falls back on.
 */
#include "files/UserDefaults.h"

#include "base/Log.h"
#include "base/Text.h"
#include "files/XmlAsset.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string previousCopyOf(const std::string& path)
{
    return path + ".previous";
}

bool exists(const std::string& path)
{
    std::error_code ignored;
    return fs::exists(path, ignored);
}

void setAside(const std::string& path, const char* reason)
{
    std::string aside = path + ".damaged";
    // Takes the first free name, so files set aside earlier survive: with "store.damaged" present,
    // the next becomes "store.damaged-2".
    for (int number = 2; exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", path, number);
    std::rename(path.c_str(), aside.c_str());
    logError("Cannot read the save {} ({}); it is kept as {}", path, reason, aside);
}

/// On failure errno says why.
bool writeAndSync(const std::string& path, const std::string& content)
{
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wbe"), std::fclose);
    // fflush() empties the C library's buffer and fsync() waits for the disk; without both, the
    // renames that follow could outlive the content.
    return file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

} // namespace

UserDefaults::UserDefaults(std::string fullPath) : path(std::move(fullPath))
{
    // Values from the previous copy count as a change, so the next flush writes the main file
    // anew. If neither file loads, the store starts empty with nothing to write.
    if (!load(path))
        hasChanges = load(previousCopyOf(path));
}

bool UserDefaults::load(const std::string& file)
{
    if (!exists(file))
        return false;
    try {
        pugi::xml_document document;
        // A malformed file throws before the first entry is stored, so it leaves no partial values
        // behind.
        for (const pugi::xml_node entry : loadXmlRoot(document, file, "store").children("entry"))
            values[entry.attribute("key").value()] = entry.attribute("value").value();
        return true;
    } catch (const std::runtime_error& error) {
        setAside(file, error.what());
        return false;
    }
}

std::optional<std::string> UserDefaults::find(const std::string& key) const
{
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

std::string UserDefaults::getString(const std::string& key, const std::string& fallback) const
{
    return find(key).value_or(fallback);
}

int UserDefaults::getInt(const std::string& key, int fallback) const
{
    const auto text = find(key);
    return text ? leadingInt(*text) : fallback;
}

float UserDefaults::getFloat(const std::string& key, float fallback) const
{
    const auto text = find(key);
    return text ? leadingFloat(*text) : fallback;
}

bool UserDefaults::getBool(const std::string& key, bool fallback) const
{
    const auto text = find(key);
    return text ? *text == "true" : fallback;
}

void UserDefaults::setString(const std::string& key, const std::string& value)
{
    // A missing key differs from any value, so storing even an empty text under a new key is a
    // change.
    hasChanges = hasChanges || find(key) != value;
    values[key] = value;
}

void UserDefaults::setInt(const std::string& key, int value)
{
    setString(key, std::to_string(value));
}

void UserDefaults::setFloat(const std::string& key, float value)
{
    setString(key, fmt::format("{}", value));
}

void UserDefaults::setBool(const std::string& key, bool value)
{
    setString(key, value ? "true" : "false");
}

void UserDefaults::flush()
{
    if (!hasChanges || openBatches > 0)
        return;
    if (write()) {
        hasChanges = false;
        ++writes;
    }
}

bool UserDefaults::write() const
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("store");
    for (const auto& [key, value] : values) {
        pugi::xml_node entry = root.append_child("entry");
        entry.append_attribute("key") = key.c_str();
        entry.append_attribute("value") = value.c_str();
    }
    std::ostringstream content;
    document.save(content, "  ");

    // Between the two renames only the previous copy exists, and the next launch falls back on it.
    const std::string temporary = path + ".new";
    // ENOENT is accepted because a first save, or one after a damaged file was set aside, has no
    // main file to move.
    if (writeAndSync(temporary, content.str()) &&
        (std::rename(path.c_str(), previousCopyOf(path).c_str()) == 0 || errno == ENOENT) &&
        std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;

    logError("Cannot write the save {}: {}", path, std::strerror(errno));
    std::remove(temporary.c_str());
    return false;
}

UserDefaults::Batch::~Batch()
{
    // The count must drop before the flush, or flush() would still see an open batch. With nested
    // batches only the outermost end writes.
    --store.openBatches;
    store.flush();
}

} // namespace engine
