/*
 * Sets up the decoration screen for cotton candy: tinted floss on a stall background and five
 * modes, each with a list, a voice-over and a function that puts the picked picture in place. The
 * base class shows the lists and calls these functions, which keep the resulting sprites in
 * members. draggables then hands the movable ones back to the base class for touch handling.
 */
#include "factory/CottonToppingScene.h"

#include "bridges/GoogleAnalyticsX.h"
#include "core/GameManager.h"
#include "factory/CottonTint.h"
#include "factory/RotateScene.h"

namespace lolly {
namespace {

// Drawing order from back to front: the stick is behind the floss, and the wrapper covers the
// sprinkles.
enum ZOrder { kStickZ, kCottonZ, kSprinkleZ, kWrapperZ, kTagZ, kAddOnZ };

} // namespace

CottonToppingScene::CottonToppingScene()
    : Screen({.background = kStallBackground,
              .folder = "14_CottonToppingScene",
              .list = {0.4f, 0.41f},
              .dragLimit = 0.6f})
{
}

void CottonToppingScene::init()
{
    // Has to come first, since it creates the background and the menu that the lines below add to.
    DecorationScene::init();
    GoogleAnalyticsX::GA_sendScreenMeasurement("Cotton_Decoration Screen");

    Sprite* cottonSprite = background->place("14_CottonToppingScene/white.png", {0.7f, 0.6f}, kCottonZ);
    // The tint is looked up by sugar index; at() throws for an index above 5.
    cottonSprite->setColor(kCottonTintColors.at(gameManager().playerState.selectedSugar));
    cottonSprite->place("14_CottonToppingScene/alpha.png", kCenter);

    // Modes must be registered before setMode at the end, which looks its code up with at() and
    // would throw for an unknown one.
    addModes();
    addModeButton(kCottonModeSprinkle, "14_CottonToppingScene/button_sprinkle.png", {0.2f, 0.55f});
    addModeButton(kCottonModeStick, "14_CottonToppingScene/button_stick.png", {0.2f, 0.7f});
    addModeButton(kCottonModeWrapper, "14_CottonToppingScene/button_wrapper.png", {0.2f, 0.4f});
    addModeButton(kCottonModeAddOn, "14_CottonToppingScene/button_add.png", {0.2f, 0.1f});
    addModeButton(kCottonModeTag, "14_CottonToppingScene/button_tag.png", {0.2f, 0.25f});
    setMode(kCottonModeStick);
}

void CottonToppingScene::addModes()
{
    // Named after the candy line's kinds: the coating is the stick here, and the icing a sprinkle.
    const auto setSelectedCoating = [this](const std::string& picture) {
        return showOnly(stickSprite, picture, background, {0.7f, 0.25f}, kStickZ);
    };
    const auto setSelectedIcing = [this](const std::string& picture) {
        // Sprinkles pile up: every pick adds a sprite and keeps the earlier ones.
        return placedSprinkles.emplace_back(background->place(picture, {0.7f, 0.67f}, kSprinkleZ));
    };
    const auto setSelectedWrapper = [this](const std::string& picture) {
        return showOnly(wrapperSprite, picture, background, {0.7f, 0.555f}, kWrapperZ);
    };
    const auto setSelectedTag = [this](const std::string& picture) {
        return showOnly(tagSprite, picture, background, {0.8f, 0.35f}, kTagZ);
    };
    // Unlike a tag, a new add-on does not take the place that the last one was dragged to.
    const auto setSelectedAddon = [this](const std::string& picture) {
        if (addOnSprite)
            addOnSprite->removeFromParent();
        return addOnSprite = background->place(picture, {0.7f, 0.7f}, kAddOnZ);
    };

    GameManager& game = gameManager();
    // The modes hold pointers to the game's own lists, so a change to an item there is seen here
    // too.
    addMode(kCottonModeStick, {&game.sticks, "Sounds/vo_stick.wav", setSelectedCoating});
    addMode(kCottonModeSprinkle, {&game.sprinkles, "Sounds/vo_sprinkles.wav", setSelectedIcing});
    addMode(kCottonModeWrapper, {&game.cottonWrappers, "Sounds/vo_wrapper.wav", setSelectedWrapper});
    addMode(kCottonModeTag, {&game.tags, "Sounds/vo_tag.wav", setSelectedTag});
    addMode(kCottonModeAddOn, {&game.cottonAddOns, "Sounds/vo_addon.wav", setSelectedAddon});
}

std::vector<Sprite*> CottonToppingScene::draggables() const
{
    // The first hit wins, so where things overlap a sprinkle is taken before the add-on or the
    // tag, and an older sprinkle before a newer one. The add-on and tag may still be null, which
    // the caller allows.
    std::vector<Sprite*> sprites = placedSprinkles;
    sprites.insert(sprites.end(), {addOnSprite, tagSprite});
    return sprites;
}

void CottonToppingScene::bookBatch()
{
    storeCandies();
    payPlayer();
}

void CottonToppingScene::prevBtnPressed()
{
    leaveFor(RotateScene::scene());
}

} // namespace lolly
