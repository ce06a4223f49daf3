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

void startMusic(const std::string& file)
{
    soundManager().playBackgroundMusic(file);
    if (!gameManager().isMusicOn)
        soundManager().pauseBackgroundMusic();
}

} // namespace lolly
