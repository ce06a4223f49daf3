#include "levels/CreatureButton.h"

namespace lolly {
namespace {

const std::string kFolder = "15_PuffSelectionScene/";

struct Clip {
    /// Of the frames' paths, up to their number.
    const char* stem;
    int frameCount;
    float secondsPerFrame;
    bool logsFrames = false;
};

struct Look {
    Clip standing;
    Clip sleeping;
    /// As fractions of the button's height.
    float bodyY;
    float snoreY;
};

constexpr Look kBiteLook{
    {"bite/standing/standing", 13, 0.09f, true}, {"bite/sleeping/sleeping", 10, 0.03f}, 0.55f, 0.7f};
constexpr Look kCottieLook{
    {"cotton/standing/standing", 9, 0.1f}, {"cotton/sleeping/sleeping", 7, 0.05f}, 0.52f, 0.6f};

Animation loadAnimation(const Clip& clip, int loops)
{
    Animation animation{.secondsPerFrame = clip.secondsPerFrame, .loops = loops};
    for (int number = 1; number <= clip.frameCount; ++number) {
        if (clip.logsFrames)
            logLine("{}", number);
        animation.frames.push_back(
            SpriteFrame::fromPicture(fmt::format("{}{}_{}.png", kFolder, clip.stem, number)));
    }
    return animation;
}

void playAnimation(Sprite& sprite, const Animation& animation)
{
    sprite.stopAllActions();
    sprite.run(animate(animation));
}

std::string groundPicture(bool isChosen)
{
    return kFolder + (isChosen ? "green.png" : "grey.png");
}

} // namespace

CreatureButton* CreatureButton::create(const Creature& creature, bool isChosen, Handler onTap)
{
    return make<CreatureButton>(creature, isChosen, Sprite::create(groundPicture(isChosen)),
                                std::move(onTap));
}

CreatureButton::CreatureButton(const Creature& creature, bool isChosen, Sprite* look, Handler onTap)
    : MenuItem(look, look, std::move(onTap))
{
    const auto& [standing, sleeping, bodyY, snoreY] =
        creature.type == CreatureType::Bite ? kBiteLook : kCottieLook;
    standingAnimation = loadAnimation(standing, Animation::kForever);
    sleepingAnimation = loadAnimation(sleeping, 1);

    place(kFolder + "platform.png", {0.5f, 0.25f}, 1);
    place("Common/coin.png", {0.4f, 1}, 1)->setScale(0.35f);
    place(makeLabel(std::to_string(creature.fee), 25), {0.55f, 1}, 1);
    sleepParticles = place(ParticleSystem::create("Particles/z_particle.plist"), {0.5f, snoreY}, 20);
    sleepParticles->setDuration(ParticleSystem::kEndless);
    sleepParticles->setScale(1 / director().contentScale());

    // One that is not chosen is fast asleep from the start.
    const SpriteFrame& first = isChosen ? standingAnimation.frames.front() : sleepingAnimation.frames.back();
    sprite = place(Sprite::create(first), {0.5f, bodyY}, 1);
    if (isChosen)
        setChosen(true);
}

void CreatureButton::setChosen(bool isChosen)
{
    setPicture(groundPicture(isChosen));
    playAnimation(*sprite, isChosen ? standingAnimation : sleepingAnimation);
    sleepParticles->setVisible(!isChosen);
}

} // namespace lolly
