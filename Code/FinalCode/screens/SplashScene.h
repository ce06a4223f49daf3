// The first screen: a still picture, then the maker's caterpillar puts itself together, and then the
// way to the hub. It takes no input.
#pragma once

#include "screens/BaseScene.h"
#include "widgets/RenderTexture.h"

namespace lolly {

class SplashScene : public Screen<SplashScene, BaseScene> {
protected:
    void init() override;

private:
    void setContent();
    void addLettering();
    void removePreSplash();
    void startAnimations();
    void playSplashSound();
    void startWipe();
    void moveCirclesSprite();
    void redrawRenderTexture();
    void startMainScene();

    Sprite* preSplash = nullptr;
    Sprite* textBack = nullptr;
    Sprite* eye = nullptr;
    ProgressTimer* eyeBlink = nullptr;
    Sprite* wires = nullptr;
    Sprite* logo = nullptr;
    Sprite* subtitleText = nullptr;
    Sprite* redSubtitleBack = nullptr;
    Sprite* yellowSubtitleBack = nullptr;
    int soundCount = 0;

    /// The wipe's canvas, and the two pictures that are painted on it and nowhere else.
    RenderTexture* renderTexture = nullptr;
    Ref<Sprite> textYellow;
    Ref<Sprite> circlesText;
    /// How far the circles rise with each tick of the wipe.
    float circleStep = 0;
};

} // namespace lolly
