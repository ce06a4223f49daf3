#include "levels/HudLayer.h"

#include "base/Text.h"
#include "core/Fonts.h"
#include "core/MissionManager.h"
#include "core/SoundManager.h"
#include "levels/Level.h"
#include "levels/LevelLayer.h"
#include "render/SpriteFrameCache.h"

namespace lolly {

namespace {

constexpr Color kClockColor{255, 88, 147};

struct Stone {
    const char* frame;
    Point place;
};

/// By the key's ID.
constexpr Stone kStones[] = {
    {"yellow_stone.png", {0.32f, 0.65f}},
    {"red_stone.png", {0.48f, 0.33f}},
    {"green_stone.png", {0.7f, 0.6f}},
};

Sprite* spriteOfFrame(const std::string& name)
{
    return Sprite::create(spriteFrameCache().get(name));
}

std::string clockText(int seconds)
{
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

} // namespace

HudLayer* HudLayer::create(int seconds, std::function<void()> onPause)
{
    return make<HudLayer>(seconds, std::move(onPause));
}

HudLayer::HudLayer(int seconds, std::function<void()> onPause)
    : secondsLeft(seconds), onPause(std::move(onPause))
{
    claimTouches(kTouchPriority);
    spriteFrameCache().addSheet(kSheet);
    setContents();
    addTimeLabel();
    initiateTimer();
}

void HudLayer::setContents()
{
    stonesBox = add(spriteOfFrame("stones_box.png"), 1);
    stonesBox->setPosition(at(0, 1) + stonesBox->at(0.65f, -0.65f));

    Sprite* collectableBox = add(Sprite::create("Character/collectable_box.png"), 1);
    collectableBox->setPosition(Point{stonesBox->position().x, height()} + collectableBox->at(1.25f, -0.85f));
    const TextBox box{{0.7f * collectableBox->width(), collectableBox->height()}, Align::Left};
    collectibleLabel = Label::create("x 0", kFontRocko, 30 / director().contentScale(), kWhite, box);
    collectibleLabel->setAnchor({0, 0.5f});
    collectableBox->place(collectibleLabel, {0.45f, 0.5f}, 1);

    pauseButton = place(spriteOfFrame("pause_button.png"), {0.85f, 0.85f}, 5);
}

void HudLayer::addTimeLabel()
{
    const TextBox box{{2 * stonesBox->width(), 0.65f * stonesBox->height()}};
    timeLabel = Label::create(clockText(secondsLeft), kFontRocko, stonesBox->height() / 2, kClockColor, box);
    const Point position = at(0.5f, 1) - timeLabel->at(0, 0.65f);
    add(spriteOfFrame("clock_box.png"), position);
    add(timeLabel, position);
}

void HudLayer::initiateTimer()
{
    constexpr float kFirstTickSeconds = 2;
    schedule("countdown", 1, kFirstTickSeconds, [this] { decreaseTime(); });
}

void HudLayer::decreaseTime()
{
    secondsLeft = std::max(secondsLeft - 1, 0);
    timeLabel->setText(clockText(secondsLeft));
    if (secondsLeft == 0) {
        pauseTimer();
        timeOver();
    }
}

void HudLayer::timeOver()
{
    getLevelLayer().level->completeLevel(false);
}

LevelLayer& HudLayer::getLevelLayer() const
{
    return LevelLayer::parentOf(*this);
}

void HudLayer::keyCollected(const std::string& id)
{
    if (const int index = leadingInt(id); index >= 0 && index < std::ssize(kStones)) {
        Sprite* stone = stonesBox->place(spriteOfFrame(kStones[index].frame), kStones[index].place, 1);
        stone->setScale(0);
        stone->run(scaleTo(0.5f, 1).eased(ease::bounceOut));
    }

    if (++keysCollected == kKeysNeeded) {
        stonesBox->run(sequence({scaleTo(0.5f, 1.25f), delay(0.5f), scaleTo(0.5f, 1)}));
        stonesBox->run(rotateBy(2, 360).eased(ease::out(2)));
        soundManager().playOnce("Sounds/keys_collected.wav");
    } else {
        stonesBox->run(rotateBy(1.2f, 180).eased(ease::out(1.2f)));
    }
}

void HudLayer::collectibleCollected()
{
    missionManager().missionListener({nullptr, 1, kEventCollectCoins});
    collectibleLabel->setText(fmt::format("x {}", ++collectibleCount));
}

bool HudLayer::ccTouchBegan(const Touch& touch)
{
    if (!pauseButton->boundingBox().contains(touch.location))
        return false;
    pauseButtonCallback();
    return true;
}

void HudLayer::pauseButtonCallback() const
{
    if (onPause)
        onPause();
}

} // namespace lolly
