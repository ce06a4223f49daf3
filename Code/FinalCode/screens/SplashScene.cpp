/*
 * Plays a timed opening in which a still picture gives way to lettering and parts that arrive one
 * after another, and then fades to the hub. setContent builds the pieces out of view or at scale
 * zero, so that startAnimations only has to bring each to its resting state. The still goes after
 * 2 seconds, the show starts at 2.5 and the hub follows at 7.5. Meanwhile two timers drive a wipe
 * that paints circles onto the lettering's canvas.
 */
#include "screens/SplashScene.h"

#include "core/SoundManager.h"

namespace lolly {
namespace {

constexpr Point kSubtitlePlace{0.56f, 0.32f};
constexpr Point kBelowSubtitle{0.56f, -0.2f};
constexpr auto kMoveTimer = "moveCirclesSprite";
constexpr auto kRedrawTimer = "redrawRenderTexture";

Sprite* shrunk(Sprite* sprite)
{
    sprite->setScale(0);
    return sprite;
}

Action popIn(float seconds)
{
    return scaleTo(seconds, 1).eased(ease::backOut);
}

} // namespace

void SplashScene::init()
{
    BaseScene::init();
    setBackground("SplashScene/bg.png");
    setContent();
}

void SplashScene::setContent()
{
    textBack = background->place("SplashScene/bramble_text_back.png", {0.5f, 0}, 3);
    // Half its height further down, the lettering's top edge meets the background's bottom edge,
    // so it starts out of view.
    textBack->setPosition(textBack->position() - textBack->at(0, 0.5f));
    addLettering();

    eye = shrunk(textBack->place("SplashScene/eye.png", {0.985f, 0.7f}, 3));
    eyeBlink = ProgressTimer::create("SplashScene/eye_blink.png", ProgressTimer::Fill::FromBottom);
    // The turn also turns the fill, so the lid closes from near the top of the eye.
    eye->place(eyeBlink, kCenter, 1)->setRotation(200);
    wires = shrunk(textBack->place("SplashScene/wires.png", {1, 0.85f}, 2));
    // The anchor is the pivot of the scaling, so the wires grow from their lower left.
    wires->setAnchor({0.2f, 0});
    logo = shrunk(textBack->place("SplashScene/bramble_logo.png", {0, 0.78f}, 5));

    subtitleText = shrunk(background->place("SplashScene/soft_text.png", kSubtitlePlace, 10));
    redSubtitleBack = background->place("SplashScene/red_soft_bg.png", kBelowSubtitle, 8);
    yellowSubtitleBack = background->place("SplashScene/yellow_soft_bg.png", kBelowSubtitle, 9);

    preSplash = place("SplashScene/pre_splash.png", kCenter, 5);
    after(2, [this] { removePreSplash(); });
}

void SplashScene::addLettering()
{
    renderTexture =
        textBack->place(RenderTexture::create({textBack->width(), 3 * textBack->height()}), kCenter, 1);
    // Neither picture joins the scene, so the members' references keep them alive between
    // repaints.
    textYellow = Sprite::create("SplashScene/bramble_text_yellow.png");
    textYellow->setPosition(renderTexture->center());
    circlesText = Sprite::create("SplashScene/circles_text.png");
    circlesText->setPosition(textBack->center() - circlesText->at(0, 0.4f));
    // The circles show only where the letters already cover the canvas.
    circlesText->setBlend({BlendFactor::DestinationAlpha, BlendFactor::OneMinusSourceAlpha});
}

void SplashScene::removePreSplash()
{
    std::exchange(preSplash, nullptr)->removeFromParent();
    after(0.5f, [this] { startAnimations(); });
}

void SplashScene::startAnimations()
{
    const Action sound = [this] { playSplashSound(); };
    const Action rise = moveTo(0.3f, background->at(kSubtitlePlace.x, kSubtitlePlace.y)).eased(ease::backOut);
    // A blink takes 0.2 seconds; two with the pause end at 4.1, ahead of the change of scene at 5.
    const Action blinkOnce = sequence({progressTo(0.1f, 99), progressTo(0.1f, 0)});

    playSplashSound();
    textBack->run(moveTo(0.85f, background->center()).eased(ease::backOut));
    startWipe();
    // Waits for the lettering, whose own move takes 0.85 seconds.
    eye->after(0.85f, popIn(0.5f));
    redSubtitleBack->after(1.2f, sequence({sound, rise}));
    wires->after(1.25f, scaleTo(0.5f, 1));
    yellowSubtitleBack->after(1.5f, sequence({sound, rise}));
    logo->after(2, sequence({sound, together({popIn(0.3f), rotateBy(0.3f, -360)})}));
    subtitleText->after(2.2f, popIn(0.8f));
    eyeBlink->after(3.5f, sequence({sound, blinkOnce, delay(0.2f), blinkOnce}));
    after(5, [this] { startMainScene(); });
}

void SplashScene::playSplashSound()
{
    // Five calls in startAnimations ask for splash_1 to splash_5 in the order of their delays, so
    // a sound added between them renumbers the later ones.
    soundManager().playSfx(fmt::format("Sounds/splash_{}.wav", ++soundCount));
}

void SplashScene::startWipe()
{
    // Steps of 7% of the way need 15 ticks: 14 reach 98%, and the next passes the middle, where
    // moveCirclesSprite puts the circles exactly and stops both timers.
    circleStep = 0.07f * (renderTexture->center().y - circlesText->position().y);
    schedule(kMoveTimer, 0.01f, [this] { moveCirclesSprite(); });
    schedule(kRedrawTimer, 0.01f, 0.05f, [this] { redrawRenderTexture(); });
}

void SplashScene::moveCirclesSprite()
{
    circlesText->setPosition(circlesText->position() + Point{0, circleStep});
    if (circlesText->position().y < renderTexture->center().y)
        return;
    circlesText->setPosition(renderTexture->center());
    unschedule(kMoveTimer);
    unschedule(kRedrawTimer);
}

void SplashScene::redrawRenderTexture()
{
    // The letters go first, because the circles' blend reads the alpha they leave.
    renderTexture->paint({textYellow, circlesText});
}

void SplashScene::startMainScene()
{
    soundManager().playBackgroundMusic("Sounds/bgm_menu.wav");
    fadeToHub();
}

} // namespace lolly
