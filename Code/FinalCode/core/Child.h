// One of the six children of the restaurant: what the child wants, and the pictures of body and face.
#pragma once

#include "core/Candy.h"
#include "scene/Sprite.h"

namespace lolly {

struct Child : BaseItem {
    /// The body's unseen child node that candies are tested against.
    static constexpr int kMouthBoxTag = 7;

    explicit Child(std::string kidId);

    const std::string& kidId() const { return assetId; }
    std::string getInGameImageName() const override { return picture("body"); }
    std::string getNormalImageName() const { return picture("normal"); }
    std::string getOpenMouthImageName() const { return picture("eat"); }
    std::string getHappyImageName() const { return picture("happy"); }
    std::string getDisgustedImageName() const { return picture("disgusted"); }

    /// For the face: 1.5 s of chewing, and then the picture it had before.
    Animation getEatingAnimation() const;
    /// A new body with its face and mouth box.
    Sprite* getChildSprite();

    Candy* favoriteCandy = nullptr;
    /// How many of that candy the child still wants.
    int demand = 0;
    /// A copy of the demand for a screen to count down.
    int localDemand = 0;
    /// Those of the latest getChildSprite(), valid while a screen holds that body.
    Sprite* bodySprite = nullptr;
    Sprite* faceSprite = nullptr;

private:
    std::string picture(const std::string& pose) const;
};

} // namespace lolly
