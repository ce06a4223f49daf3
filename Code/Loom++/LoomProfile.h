// The pictures, animations, sounds and default attributes of one kind of object, read once from
// "<name> profile.plist". A profile that was never loaded is empty and answers nothing.
#pragma once

#include "LoomValues.h"
#include "audio/AudioOutput.h"
#include "render/SpriteFrame.h"

#include <map>
#include <memory>
#include <optional>

namespace lolly {

class LoomProfile {
public:
    /// Null when the file is missing, unreadable or empty. A broken entry fails LoomAssert.
    static std::shared_ptr<const LoomProfile> profileWithName(const std::string& name);
    /// The cached profiles hold textures, so they must go before the renderer does.
    static void forgetProfiles() { profiles.clear(); }

    const std::string& getName() const { return name; }

    const SpriteFrame* spriteFrameForKey(const std::string& key, int index = 0) const;
    /// Fails LoomAssert for a key that has one animation for each direction.
    const Animation* animationForKey(const std::string& key) const;
    /// A direction past the end is taken as the last one.
    const Animation* animationForKey(const std::string& key, int direction) const;
    bool hasAnimation(const std::string& key) const { return animations.contains(key); }
    bool hasAnimation(const std::string& key, int direction) const;

    /// Picks anew each time among a key's several sounds.
    std::optional<std::string> getSoundForKey(const std::string& key) const;
    /// 0 when the key has no sound. Knows nothing of the game's sound switch.
    SoundId playSound(const std::string& key) const;

    const Value& defaultAttributeForKey(const std::string& key) const { return attributes[key]; }
    std::vector<std::string> allDefaultAttributeKeys() const;

private:
    bool loadProfile(const std::string& profileName);
    void loadSpritesheets(const Value::Array& sheets);
    void loadSpriteFrames(const Value::Dictionary& sprites);
    void loadSpriteFramesForKey(const std::string& key, const std::string& format, int frameCount);
    void loadAnimations(const Value::Dictionary& entries);
    void loadAnimation(const std::string& key, const Value& entry);
    void loadSounds(const Value::Dictionary& entries);
    void requireFrames(const std::string& entry, const std::string& format, int frameCount) const;

    static inline std::map<std::string, std::shared_ptr<const LoomProfile>> profiles;

    std::string name;
    Value attributes;
    std::map<std::string, std::vector<SpriteFrame>> spriteFrames;
    std::map<std::string, Animation> animations;
    /// In the order of the file's directions.
    std::map<std::string, std::vector<Animation>> directionalAnimations;
    Value sounds;
};

} // namespace lolly
