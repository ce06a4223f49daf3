// A character with moods: it sleeps until the player comes near, and dies in a cloud of smoke.
// No map places one yet.
#pragma once

#include "levels/Character.h"

namespace lolly {

enum AIMood { kMoodSleep, kMoodSeek, kMoodAttack };

class AI : public Character {
public:
    enum ActionTag { kSleepActionTag = 5, kDieActionTag = 9 };

    AI();

    void update(float seconds) override;
    void die() override;

    AIMood getMood() const { return mood; }
    virtual void setMood(AIMood newMood);
    virtual void chooseMood() { setMood(canWakeup() ? kMoodSeek : kMoodSleep); }
    virtual bool canWakeup() const;
    /// A sleep lasts from once to twice this many seconds.
    virtual float sleepTime() const { return 0.5f; }

protected:
    virtual void moodSleep(float seconds);
    virtual void moodSeek(float seconds);
    virtual void moodAttack(float seconds) { AI::moodSeek(seconds); }
    virtual void playSmokeSound() { playSound("smoke"); }

private:
    void addSmoke(const Animation& animation);

    AIMood mood = kMoodSleep;
    /// Seconds left in this mood; empty until its first update.
    std::optional<float> moodTimer;
    /// Points squared.
    float wakeDistanceSQ;
};

} // namespace lolly
