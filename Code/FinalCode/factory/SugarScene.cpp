/*
 * Shows a row of sugar jars and plays out the choice of one. ccTouchesEnded finds the jar under
 * the lifted finger, pick stores its index and clears the others away, and runSugarParticle pours
 * once the jar is in place. One index, counted from 0, ties together the jars, the handles, the
 * particle colours and playerState.selectedSugar, which RotateScene uses to look up its tint.
 */
#include "factory/SugarScene.h"

#include "core/ActionsManager.h"
#include "core/GameManager.h"
#include "factory/FlavorSelection.h"
#include "factory/RotateScene.h"

#include <algorithm>

namespace lolly {
namespace {

// The length of this list also sets how many jars are made, so each entry needs a matching
// picture.
constexpr std::array<Color, 6> kSugarParticleColors{
    {{237, 94, 94}, {54, 238, 196}, {177, 91, 241}, {92, 178, 236}, {108, 235, 90}, {236, 92, 216}}};

} // namespace

SugarScene::SugarScene()
    : Screen({.screenName = "Cotton_Sugar Selection",
              .background = kStallBackground,
              .voiceOver = "Sounds/vo_select_sugar.wav",
              .hasProgressBar = false,
              .isFirst = true,
              .previous = FlavorSelection::scene,
              .next = RotateScene::scene})
{
}

void SugarScene::setContent()
{
    background->place("12_SugarScene/belt.png", {0.5, 1}, 3)->setAnchor({0.5, 1});
    for (int sugar = 0; sugar < std::ssize(kSugarParticleColors); ++sugar)
        addJar(sugar);
    background->place("12_SugarScene/machine.png", {0.5, 0})->setAnchor({0.5, 0});
    machineTop = background->place("12_SugarScene/machine_top.png", {0.5, 0.44});
}

void SugarScene::addJar(int sugar)
{
    // Pictures are numbered from 1, the index from 0. The jars stand 0.13 of the width apart, from
    // 0.18 for the first to 0.83 for the sixth.
    auto* jar = background->place(fmt::format("12_SugarScene/sugar/sugar_{}.png", sugar + 1),
                                  {0.18f + 0.13f * sugar, 0.8}, 2);
    jar->run(ActionsManager::getRepeatingScaleAction(0.25, 1, 1.05));
    jars.push_back(jar);

    auto* handle = jar->place("12_SugarScene/handle.png", {0.5, 0.2});
    handle->setAnchor({0.2, 0.5});
    handle->setRotation(45);
    handles.push_back(handle);
}

void SugarScene::ccTouchesEnded(Touches touches)
{
    const Point finger = locate(touches);
    const auto jar =
        std::ranges::find_if(jars, [finger](Sprite* jar) { return jar->boundingBox().contains(finger); });
    if (jar != jars.end())
        pick(static_cast<int>(jar - jars.begin()));
}

void SugarScene::pick(int sugar)
{
    // Input goes off first, so a second jar cannot be picked while the first is moving.
    setEnableUI(false);
    gameManager().playerState.selectedSugar = sugar;

    auto* selectedJar = jars[sugar];
    for (auto* jar : jars) {
        // Ends the endless pulse, which may leave a jar at a scale such as 1.03; hence the chosen
        // one is first scaled back to 1.
        jar->stopAllActions();
        if (jar != selectedJar)
            jar->run(moveTo(0.5, {jar->position().x, 1.5f * backgroundSize.height}));
    }
    handles[sugar]->setRotation(0);
    selectedJar->run(
        sequence({scaleTo(1, 1), moveTo(0.5, {background->center().x, selectedJar->position().y}),
                  [this, sugar] { runSugarParticle(sugar); }}));
}

void SugarScene::runSugarParticle(int sugar)
{
    handles[sugar]->run(rotateTo(0.2, 90));

    auto* sugarParticle = ParticleSystem::createBurst("Particles/sugar_particle.plist", 3.5);
    sugarParticle->setScale(1 / director().contentScale());
    sugarParticle->setParticleColor(kSugarParticleColors[sugar]);
    background->place(sugarParticle, {0.5, 0.67}, 1);

    // The 3.5-second burst has only just begun here, so showNextScene does not wait for the sugar
    // to finish falling.
    machineTop->run(ActionsManager::getRepeatingRotateReverseAction(0.05, 3));
    showNextScene();
}

} // namespace lolly
