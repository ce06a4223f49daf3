/*
 * Runs a loop over three ingredients, with currentIndex saying which one is in play.
 * setSelectedSprite offers an ingredient, a drag onto the bowl calls pour, and dropIngredient then
 * fades the pack out while its poured picture fades in. removeSelectedSprite closes the loop: it
 * either offers the next ingredient or calls showNextScene. The order of IngredientIndex must
 * match both kShelfPlaces and gameManager().ingredients, since one index reads them all.
 */
#include "factory/IngredientScene.h"

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "factory/BeatingScene.h"
#include "factory/FlavorSelection.h"

namespace lolly {
namespace {

enum IngredientIndex { kSugar, kFlour, kFlavoring };

struct ShelfPlace {
    Point place;
    const char* voiceOver;
};

constexpr std::array<ShelfPlace, 3> kShelfPlaces{{
    {{0.67, 0.65}, "Sounds/vo_add_sugar.wav"},
    {{0.82, 0.65}, "Sounds/vo_add_flour.wav"},
    {{0.67, 0.30}, "Sounds/vo_add_flavor.wav"},
}};

constexpr float kPourSeconds = 0.8;
constexpr int kFadeStep = 50;
constexpr float kFadeStepSeconds = 0.1;

} // namespace

IngredientScene::IngredientScene()
    : Screen({.screenName = "Factory_Ingredient Screen",
              .hasProgressBar = false,
              .isFirst = true,
              .previous = FlavorSelection::scene,
              .next = BeatingScene::scene})
{
}

void IngredientScene::setContent()
{
    background->place("4_IngredientScene/shelf_1.png", {0.74, 0.5});
    background->place("4_IngredientScene/shelf_2.png", {0.67, 0.15});
    mixing = MixingBowl::bringIn(background);
    setIngredeintsSprites();
    startMusic("Sounds/bgm_gameplay.wav");
}

void IngredientScene::setIngredeintsSprites()
{
    // The flavour's ingredient stays in the list, where the beating step finds it.
    auto& ingredients = gameManager().ingredients;
    // Cuts the list back to its first two entries before adding the flavour, so a second visit
    // replaces the old flavour instead of adding a fourth entry. The list must already hold at
    // least two entries, or begin() + kFlavoring is invalid.
    ingredients.erase(ingredients.begin() + kFlavoring, ingredients.end());
    ingredients.emplace_back(flavorPicture("{}/ingredient"), 3);

    for (size_t i = 0; i < kShelfPlaces.size(); ++i) {
        const Point place = kShelfPlaces[i].place;
        auto* sprite = background->place(ingredients[i].getGridImageName(), {1.5, place.y});
        sprite->setTag(kTagDone);
        sprite->run(slideTo(place));
        ingredientSprites.push_back(sprite);
    }
    after(1, [this] { setSelectedSprite(); });
}

void IngredientScene::setSelectedSprite()
{
    // currentIndex starts at -1, so the first call lands on 0, the sugar. A fourth call would read
    // past the arrays; removeSelectedSprite prevents it by calling here only while the index is
    // below kFlavoring.
    const ShelfPlace& shelf = kShelfPlaces[++currentIndex];
    selectedSprite = ingredientSprites[currentIndex];
    homePosition = background->at(shelf.place.x, shelf.place.y);
    offer(selectedSprite);
    soundManager().playVoiceOver(shelf.voiceOver);
    setHandSprite(homePosition)->run(sequence({moveTo(1, mixing.bowl->position()), [this] {
                                                   removeHandSprite();
                                               }}));
    setEnableUII();
}

void IngredientScene::onPress(Point finger)
{
    if (!grab(selectedSprite, finger))
        return;
    selectedSprite->setZOrder(1);
    pulse(selectedSprite);
}

void IngredientScene::onDrag(Point finger)
{
    if (!isHeld(selectedSprite))
        return;
    selectedSprite->setPosition(finger);
    if (mixing.bowl->boundingBox().contains(finger))
        pour();
}

void IngredientScene::onRelease()
{
    if (isHeld(selectedSprite))
        moveBackSelectedSprite();
}

void IngredientScene::goToNextScene()
{
    fadeToScreen(BeatingScene::scene());
}

void IngredientScene::moveBackSelectedSprite()
{
    selectedSprite->setTag(kTagIdle);
    selectedSprite->setZOrder(0);
    selectedSprite->run(moveTo(0.4, homePosition));
}

void IngredientScene::pour()
{
    const auto startFlowing = [this] {
        currentIndex == kFlavoring ? runFlavorParticles() : runFloorParticles();
        currentIndex == kSugar ? soundManager().playSugarDrop() : soundManager().playPowderDrop();
    };
    const Point bowl = mixing.bowl->position();

    // Input goes off and the pulse from onPress is stopped, so that neither disturbs the sequence.
    // The flow starts after 0.1 + 0.4 + 0.4 = 0.9 seconds, and the fade 0.8 seconds later.
    setEnableUI(false);
    selectedSprite->stopAllActions();
    selectedSprite->setZOrder(5);
    selectedSprite->run(sequence({rotateTo(0.1, -120), moveTo(0.4, bowl), moveTo(0.4, bowl + Point{0, 150}),
                                  startFlowing, delay(kPourSeconds), [this] { dropIngredient(); }}));
}

void IngredientScene::runFloorParticles()
{
    runPourParticles("Particles/sugarParticle.plist", {-30, 0});
}

void IngredientScene::runFlavorParticles()
{
    runPourParticles(isFirstFlavor() ? "Particles/cookie_flavor.plist" : "Particles/flavorParticle.plist",
                     {-20, -60});
}

void IngredientScene::runPourParticles(const std::string& file, Point offset)
{
    // The burst belongs to the background, so it takes on neither the pack's tilt of -120 degrees
    // nor its removal.
    background->add(ParticleSystem::createBurst(file, kPourSeconds),
                    selectedSprite->position() + offset * GameManager::getWidthAdjustedPoint(1), 1);
}

void IngredientScene::dropIngredient()
{
    decreaseOpticity(selectedSprite);
    setIngredientInBowl();
}

void IngredientScene::decreaseOpticity(Sprite* sprite)
{
    // From 255 the opacity goes 205, 155, 105, 55, 5, and the sixth call, half a second in, finds
    // 5 < 50 and removes the pack instead of going below zero.
    if (sprite->opacity() < kFadeStep) {
        removeSelectedSprite();
        return;
    }
    sprite->setOpacity(sprite->opacity() - kFadeStep);
    after(kFadeStepSeconds, [this, sprite] { decreaseOpticity(sprite); });
}

void IngredientScene::increaseOpticity(Sprite* sprite)
{
    if (sprite->opacity() + kFadeStep > kOpaque)
        return;
    sprite->setOpacity(sprite->opacity() + kFadeStep);
    after(kFadeStepSeconds, [this, sprite] { increaseOpticity(sprite); });
}

void IngredientScene::setIngredientInBowl()
{
    // Reads currentIndex at once, while it still names the pack being emptied; the pack's removal
    // moves it on later.
    auto* poured = mixing.addIngredient(gameManager().ingredients[currentIndex]);
    poured->setOpacity(0);
    increaseOpticity(poured);
}

void IngredientScene::removeSelectedSprite()
{
    selectedSprite->removeFromParent();
    selectedSprite = nullptr;
    if (currentIndex < kFlavoring) {
        setSelectedSprite();
        return;
    }
    showNextScene();
    runParticals(background, mixing.bowl->position());
}

} // namespace lolly
