#include "factory/ToppingScene.h"

#include "bridges/GoogleAnalyticsX.h"
#include "core/GameManager.h"
#include "factory/BakingScene.h"

namespace lolly {
namespace {

ToppingMode addOnModeOf(const std::string& flavorId)
{
    if (flavorId == "flavor_0")
        return kToppingModeAddOnZero;
    return flavorId == "flavor_1" ? kToppingModeAddOnOne : kToppingModeAddOnThree;
}

} // namespace

ToppingScene::ToppingScene()
    : Screen({.background = kKitchenBackground,
              .folder = "11_ToppingScene",
              .list = {0.3f, 0.42f},
              .dragLimit = 0.5f})
{
}

void ToppingScene::init()
{
    DecorationScene::init();
    GoogleAnalyticsX::GA_sendScreenMeasurement("Factory_Decoration Screen");

    const std::string& flavorId = gameManager().playerState.selectedFlavor->flavorId();
    candySprite = background->place("10_PolishScene/" + flavorId + "/candy.png", {0.65f, 0.5f});

    addModes();
    addModeButton(kToppingModeIcing, "11_ToppingScene/button_icing.png", {0.15f, 0.55f});
    addModeButton(kToppingModeWrapper, "11_ToppingScene/button_wrapper.png", {0.15f, 0.35f});
    addModeButton(addOnModeOf(flavorId), "11_ToppingScene/" + flavorId + "/button_add.png", {0.15f, 0.15f});
    setMode(kToppingModeIcing);

    if (!gameManager().isFactoryTutorialDone) {
        disableMenu();
        showBlackLayer(background->at(kCollectPlace.x, kCollectPlace.y), false);
    }
}

void ToppingScene::addModes()
{
    const auto setSelectedCoating = [this](const std::string& picture) {
        return showOnly(coatingSprite, picture, candySprite, kCenter);
    };
    const auto setSelectedIcing = [this](const std::string& picture) {
        return showOnly(icingSprite, picture, background, {0.65f, 0.67f});
    };
    const auto setSelectedWrapper = [this](const std::string& picture) {
        return showOnly(wrapperSprite, picture, background, {0.65f, 0.23f});
    };
    const auto setSelectedAddon = [this](const std::string& picture) {
        return placedAddOns.emplace_back(background->place(picture, {0.65f, 0.7f}, 1));
    };

    GameManager& game = gameManager();
    // The tutorial points at the collect button, so no voice asks for icing.
    const std::string icingVoice = game.isFactoryTutorialDone ? "Sounds/vo_icing.wav" : "";
    addMode(kToppingModeCoating, {&game.coatings, "Sounds/vo_coating.wav", setSelectedCoating});
    addMode(kToppingModeIcing, {&game.icings, icingVoice, setSelectedIcing});
    addMode(kToppingModeWrapper, {&game.wrappers, "Sounds/vo_wrapper.wav", setSelectedWrapper});
    addMode(kToppingModeAddOnZero, {&game.flavorZeroAddOns, "Sounds/vo_addon.wav", setSelectedAddon});
    addMode(kToppingModeAddOnOne, {&game.flavorOneAddOns, "Sounds/vo_addon.wav", setSelectedAddon});
    addMode(kToppingModeAddOnThree, {&game.flavorThreeAddOns, "Sounds/vo_addon.wav", setSelectedAddon});
}

std::vector<Sprite*> ToppingScene::draggables() const
{
    std::vector<Sprite*> sprites = placedAddOns;
    sprites.push_back(icingSprite);
    return sprites;
}

void ToppingScene::setInputEnabled(bool isEnabled)
{
    DecorationScene::setInputEnabled(isEnabled);
    setEnableUI(isEnabled);
}

void ToppingScene::bookBatch()
{
    removeBlackLayer();
    gameManager().isFactoryTutorialDone = true;
    payPlayer();
    storeCandies();
}

void ToppingScene::prevBtnPressed()
{
    leaveFor(BakingScene::scene());
}

} // namespace lolly
