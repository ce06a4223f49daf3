#include "levels/AI.h"

#include "LoomApp.h"
#include "base/Random.h"
#include "levels/Player.h"

namespace lolly {

AI::AI() : wakeDistanceSQ(LoomApp::isTablet() ? 480000 : 120000) {}

void AI::setMood(AIMood newMood)
{
    mood = newMood;
    moodTimer.reset();
}

bool AI::canWakeup() const
{
    const Player& player = getPlayer();
    return player.isAlive() && distanceSQ(player.position()) < wakeDistanceSQ;
}

void AI::update(float seconds)
{
    Character::update(seconds);
    if (!isAlive())
        return;
    if (moodTimer)
        *moodTimer -= seconds;
    switch (mood) {
    case kMoodSleep:
        return moodSleep(seconds);
    case kMoodSeek:
        return moodSeek(seconds);
    case kMoodAttack:
        return moodAttack(seconds);
    }
}

void AI::moodSleep(float)
{
    if (!moodTimer) {
        moodTimer = randomBetween(sleepTime(), 2 * sleepTime());
        sprite->stopAllActions();
        animate("sleep", kSleepActionTag, true);
    } else if (*moodTimer <= 0) {
        chooseMood();
    }
}

void AI::moodSeek(float)
{
    if (!moodTimer)
        moodTimer = 1.0f;
    else if (*moodTimer <= 0)
        chooseMood();
}

void AI::die()
{
    if (!isAlive())
        return;
    setHealth(0);
    setIsSolid(false);
    playSound("die");
    sprite->stopAllActions();
    animate("die", kDieActionTag, false);
    sprite->run(sequence({delay(2), fadeOut(1), delay(3), [this] { removeFromLevel(); }}));
    if (const Animation* smoke = profile->animationForKey("smoke"))
        addSmoke(*smoke);
}

void AI::addSmoke(const Animation& animation)
{
    Sprite* smoke = add(spriteOfFrame("smoke", 0), sprite->position(), 10);
    smoke->setOpacity(0);
    smoke->setMirrored(randomFraction() < 0.5f);
    smoke->run(sequence({delay(2), [this] { playSmokeSound(); },
                         together({fadeTo(1, 80), engine::animate(animation), scaleBy(3, 16)}), delay(1.5f),
                         fadeOut(1.5f)}));
}

} // namespace lolly
