/*
 * Turns an object's property list into frames, animations and sounds, and answers requests for
 * them by key. A request for a profile tries the cache first, and a successful load adds to it.
 * Spritesheets are loaded before sprites and animations, because both of those find their frames
 * through the shared frame cache. Sounds stay in the property list's own form, so that a key with
 * several can be drawn from anew at each request. The frames and animations handed out are
 * pointers into the profile and last as long as it does.
 */
#include "LoomProfile.h"

#include "LoomStrings.h"
#include "audio/Audio.h"
#include "base/Log.h"
#include "files/Files.h"
#include "render/SpriteFrameCache.h"

#include <algorithm>

namespace lolly {
namespace {

// Stands in for a delay of 0, which is also what a missing one reads as.
constexpr float kDefaultDelay = 0.05f;
constexpr float kShortestDelay = 0.01f;
constexpr float kLongestDelay = 0.33f;

template <class T>
const T* lookUp(const std::map<std::string, T>& table, const std::string& key)
{
    const auto entry = table.find(key);
    return entry == table.end() ? nullptr : &entry->second;
}

/// The format takes the direction, if there is one, and then the frame's number.
std::vector<SpriteFrame> initArrayWithSpriteFrames(const std::string& format, int frameCount,
                                                   const auto&... direction)
{
    std::vector<SpriteFrame> frames;
    for (int i = 0; i < frameCount; ++i) {
        // Numbers start at 0: the format "run_%s_%d.png" with the direction "left" and two frames
        // asks for "run_left_0.png" and "run_left_1.png".
        const std::string name = stringWithFormat(format, direction..., i);
        const SpriteFrame* frame = spriteFrameCache().find(name);
        LoomAssert(frame, fmt::format("Missing sprite frame '{}' in resources or spritesheets", name));
        frames.push_back(*frame);
    }
    return frames;
}

std::string soundPath(const std::string& sound)
{
    return "Sounds/" + sound;
}

void loadSound(const Value& sound)
{
    if (sound.isText())
        audio().preloadEffect(soundPath(sound.text()));
}

} // namespace

// A failed load leaves nothing in the cache, so the next request for that name looks for the file
// again.
std::shared_ptr<const LoomProfile> LoomProfile::profileWithName(const std::string& name)
{
    if (const auto* cached = lookUp(profiles, name))
        return *cached;
    auto profile = std::make_shared<LoomProfile>();
    if (!profile->loadProfile(name))
        return nullptr;
    return profiles[name] = profile;
}

bool LoomProfile::loadProfile(const std::string& profileName)
{
    const std::string file = profileName + " profile.plist";
    const Value root = files().find(file) ? loadPropertyList(file) : Value();
    if (root.dictionary().empty())
        return false;

    // requireFrames() puts the name in its messages, so it is set before any entry is read.
    name = profileName;
    attributes = root["attributes"];
    loadSpritesheets(root["spritesheets"].array());
    loadSpriteFrames(root["sprites"].dictionary());
    loadAnimations(root["animations"].dictionary());
    sounds = root["sounds"];
    loadSounds(sounds.dictionary());
    return true;
}

void LoomProfile::loadSpritesheets(const Value::Array& sheets)
{
    for (const Value& sheet : sheets) {
        if (sheet.isText())
            spriteFrameCache().addSheet(sheet.text());
    }
}

void LoomProfile::loadSpriteFrames(const Value::Dictionary& sprites)
{
    for (const auto& [key, entry] : sprites) {
        // A plain string is the format of a single frame and is given the number 0.
        if (entry.isText())
            loadSpriteFramesForKey(key, entry.text(), 1);
        else if (entry["format"].isText() && entry["frameCount"].isText())
            loadSpriteFramesForKey(key, entry["format"].text(), entry["frameCount"].toInt());
        else if (entry.isDictionary())
            logLine("Sprite sub-dictionary {} doesn't have format and/or frameCount.", key);
    }
}

void LoomProfile::loadSpriteFramesForKey(const std::string& key, const std::string& format, int frameCount)
{
    requireFrames("sprites." + key, format, frameCount);
    spriteFrames[key] = initArrayWithSpriteFrames(format, frameCount);
}

void LoomProfile::loadAnimations(const Value::Dictionary& entries)
{
    for (const auto& [key, entry] : entries) {
        if (entry.isDictionary())
            loadAnimation(key, entry);
    }
}

void LoomProfile::loadAnimation(const std::string& key, const Value& entry)
{
    const std::string& format = entry["format"].text();
    const int frameCount = entry["frameCount"].toInt();
    requireFrames("animations." + key, format, frameCount);
    const float asked = floatValue(entry["delay"]);
    // Missing or 0 gives 0.05, 0.004 is raised to 0.01 and 2 is lowered to 0.33. A negative delay
    // becomes 0.01.
    const float delay = asked == 0 ? kDefaultDelay : std::clamp(asked, kShortestDelay, kLongestDelay);

    if (!entry["directions"].isDictionary()) {
        animations[key] = {initArrayWithSpriteFrames(format, frameCount), delay};
        return;
    }
    // A direction's number is its place in the file, since the list is filled in file order and
    // the labels are not kept. An empty dictionary still leaves an empty list under the key.
    auto& list = directionalAnimations[key];
    for (const auto& [label, direction] : entry["directions"].dictionary())
        list.push_back({initArrayWithSpriteFrames(format, frameCount, direction.text()), delay});
}

void LoomProfile::requireFrames(const std::string& entry, const std::string& format, int frameCount) const
{
    LoomAssert(frameCount > 0,
               fmt::format("The number '{}.frameCount' is required in the plist for: {}", entry, name));
    LoomAssert(!format.empty(),
               fmt::format("The string '{}.format' is required in the plist for: {}", entry, name));
}

void LoomProfile::loadSounds(const Value::Dictionary& entries)
{
    for (const auto& [key, entry] : entries) {
        LoomAssert(entry.isText() || entry.isArray(),
                   fmt::format("What's this sound '{}'? Expecting a string or array.", key));
        // One of these two calls does nothing: loadSound() passes over an array, and text has no
        // elements to visit.
        loadSound(entry);
        std::ranges::for_each(entry.array(), loadSound);
    }
}

const SpriteFrame* LoomProfile::spriteFrameForKey(const std::string& key, int index) const
{
    const auto* frames = lookUp(spriteFrames, key);
    return frames && index >= 0 && index < std::ssize(*frames) ? &(*frames)[index] : nullptr;
}

const Animation* LoomProfile::animationForKey(const std::string& key) const
{
    LoomAssert(!directionalAnimations.contains(key),
               fmt::format("Called {}'s animationForKey() when object at key '{}' is not a Animation. "
                           "Check your profile .plist or animationForKey call.",
                           name, key));
    return lookUp(animations, key);
}

// With four directions, 2 gives the third animation, while 6 is logged and gives the fourth. A key
// without directions falls back to its plain animation whatever the number. A negative number
// takes the same way, which gives null for a key that has directions.
const Animation* LoomProfile::animationForKey(const std::string& key, int direction) const
{
    const auto* list = lookUp(directionalAnimations, key);
    if (!list || list->empty() || direction < 0)
        return lookUp(animations, key);
    if (hasAnimation(key, direction))
        return &(*list)[direction];
    logLine("{}'s animation '{}' has no direction {}; using its last", name, key, direction);
    return &list->back();
}

// Tests the exact number, without a fallback, so it can be false where animationForKey() still
// finds an animation.
bool LoomProfile::hasAnimation(const std::string& key, int direction) const
{
    const auto* list = lookUp(directionalAnimations, key);
    return list && direction >= 0 && direction < std::ssize(*list);
}

std::optional<std::string> LoomProfile::getSoundForKey(const std::string& key) const
{
    // The draw may land on an element that is not text; like an unknown key, that gives no sound.
    const Value sound = sounds[key].isArray() ? randomObject(sounds[key]) : sounds[key];
    return sound.isText() ? std::optional(sound.text()) : std::nullopt;
}

SoundId LoomProfile::playSound(const std::string& key) const
{
    const auto sound = getSoundForKey(key);
    return sound ? audio().playEffect(soundPath(*sound)) : 0;
}

std::vector<std::string> LoomProfile::allDefaultAttributeKeys() const
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : attributes.dictionary())
        keys.push_back(key);
    return keys;
}

} // namespace lolly
