/*
 * Moves between scenes through one half-second replacement and starts a screen's tune as the music
 * switch demands.
 */
#include "screens/Navigation.h"

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "scene/Director.h"
#include "screens/MainMenuScene.h"

namespace lolly {

void fadeToScreen(Scene* scene)
{
    director().replaceScene(scene, 0.5f);
}

void fadeToHub()
{
    fadeToScreen(MainMenuScene::scene());
}

void goHome()
{
    fadeToHub();
    startMusic("Sounds/bgm_menu.wav");
}

// The sheet starts transparent and is not removed here, so it still covers the screen when `then`
// runs.
void whiteOut(Node& screen, int z, const Action& then, Point corner)
{
    // Large enough to cover the frame under either set-up.
    screen.add(ColorLayer::create(kWhite, 0, {5000, 5000}), corner, z)->run(sequence({fadeIn(0.5f), then}));
}

void startMusic(const std::string& file)
{
    soundManager().playBackgroundMusic(file);
    if (!gameManager().isMusicOn)
        soundManager().pauseBackgroundMusic();
}

} // namespace lolly
