/*
 * Places enemies and projectiles beside the player and follows their moods, hits and removal over
 * time. spawn() writes a small profile, names it in a Profiled object and adds that to the running
 * level; fireAtPlayer() builds on it with a shot that flies left. The waits sit closely on both
 * sides of the moment at which something is due, so changing one often means adjusting the next.
 */
#include "LevelTest.h"

#include "levels/Enemy.h"
#include "levels/Projectile.h"

namespace lolly {
namespace {

using namespace testing;

// Overrides profileName() so that any kind of object can use a profile written by the test. The
// name has to be set before the object joins the level.
template <class Kind>
struct Profiled : Kind {
    std::string profileName() const override { return name; }
    std::string name;
};

class Enemies : public LevelTest {
protected:
    void SetUp() override { play(kMeadow); }

    /// `points` to the right of the player.
    template <class Kind>
    Kind* spawn(float points)
    {
        auto* object = make<Profiled<Kind>>();
        object->name = writeProfile(R"(
            <key>spritesheets</key><array><string>Character/objects.plist</string></array>
            <key>animations</key><dict><key>smoke</key><dict>
              <key>format</key><string>portal.png</string><key>frameCount</key><integer>2</integer>
            </dict></dict>
            <key>sounds</key><dict><key>smoke</key><string>Woosh.wav</string></dict>)");
        object->setPosition(player().position() + Point{points, 0});
        level().addObject(object, {}, true);
        return object;
    }

    Projectile* fireAtPlayer()
    {
        // At a speed of 400 the shot needs half a second for the 200 points to the player. Its
        // life of one second is enough to fly past.
        auto* shot = spawn<Projectile>(200);
        shot->setVector({-1, 0});
        shot->setSpeed(400);
        shot->setLifeTimer(1);
        return shot;
    }
};

TEST_F(Enemies, WakeForALivePlayerNearbyAfterTheirOwnSleep)
{
    // The two distances enclose the range of sight: 346 points wakes an enemy and 347 does not,
    // here on the other side. The AI sleeps past 0.5 seconds and seeks by 1.1, while the Enemy
    // still sleeps at 1 and seeks by 2.1.
    AI* near = spawn<AI>(346);
    AI* far = spawn<AI>(-347);
    AI* heavy = spawn<Enemy>(100);
    wait(0.5);
    EXPECT_EQ(near->getMood(), kMoodSleep);
    wait(0.5);
    EXPECT_EQ(heavy->getMood(), kMoodSleep);
    wait(0.1);
    EXPECT_EQ(near->getMood(), kMoodSeek);
    wait(1);
    EXPECT_EQ(heavy->getMood(), kMoodSeek);
    EXPECT_EQ(far->getMood(), kMoodSleep);

    near->setMood(kMoodAttack);
    player().setHealth(0);
    // After the player's death the attack goes on for 0.9 seconds more and has ended in sleep by
    // 1.1.
    wait(0.9);
    EXPECT_EQ(near->getMood(), kMoodAttack);
    wait(0.2);
    EXPECT_EQ(near->getMood(), kMoodSleep);
}

TEST_F(Enemies, ADeadOneIsHarmlessAndGoesUpInSmokeWhileALiveOneKills)
{
    // The dead enemy stands between the player and the live one, so the run has to go through it
    // before it can be lost.
    AI* dead = spawn<Enemy>(80);
    spawn<Enemy>(240);
    dead->die();
    steer(kShortDrag);
    ASSERT_TRUE(waitUntil([&] { return hasLost(); }, 1.9));
    EXPECT_GT(player().position().x, dead->position().x + 100);

    wait(2);
    EXPECT_TRUE(sees("portal.png"));
    EXPECT_EQ(recorded.timesPlayed("Sounds/Woosh.wav"), 1);
    EXPECT_THAT(level().objects(), SizeIs(3));
    wait(3);
    EXPECT_THAT(level().objects(), SizeIs(2));
}

TEST_F(Enemies, AProjectilePassesWhatItIsNotMeantForAndExpires)
{
    // Neither shot may hit: the first is meant for another class, and the second takes any target
    // but counts the player as its own attacker. At 0.9 seconds both have flown past and still
    // exist; by 1.1 their life is over and the player is the one object left.
    fireAtPlayer()->setTargetClass("Chest");
    Projectile* own = fireAtPlayer();
    own->setAttackAnyTarget(true);
    own->setAttacker(&player());
    wait(0.9);
    EXPECT_THAT(level().objects(), SizeIs(3));
    wait(0.2);
    EXPECT_THAT(level().objects(), SizeIs(1));
    EXPECT_TRUE(player().isAlive());
}

TEST_F(Enemies, AProjectileWaitsFliesAndKills)
{
    Projectile* shot = fireAtPlayer();
    shot->setTargetClass("Player");
    // One second of delay and half a second of flight put the hit near 1.5, between the checks at
    // 1.4 and 1.55.
    shot->setDelayTimer(1);
    wait(1.4);
    EXPECT_FALSE(hasLost());
    wait(0.15);
    EXPECT_TRUE(hasLost());
    wait(0.6);
    EXPECT_THAT(level().objects(), SizeIs(1));
}

} // namespace
} // namespace lolly
