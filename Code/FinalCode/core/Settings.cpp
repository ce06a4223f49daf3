/*
 * Reads settings.plist once, at the first lookup, and answers later lookups from the list held in
 * memory.
 */
#include "core/Settings.h"

#include "base/Text.h"
#include "files/PropertyList.h"

namespace lolly {

const std::string& setting(std::string_view key)
{
    static const engine::Value settings = engine::loadPropertyList("settings.plist");
    return settings[key].text();
}

int numberSetting(std::string_view key)
{
    return engine::leadingInt(setting(key));
}

} // namespace lolly
