/*
 * Writes small property lists to a temporary folder and checks what LoomProfile makes of them. The
 * free functions build nested key and value text, load() wraps it in a profile with a sprite sheet
 * and reads it past the cache, and the tests query the result. All profiles of one test share one
 * name, so a test that wants a fresh read has to empty the cache first.
 */
#include "LoomProfile.h"

#include "support/DrivenTest.h"

#include <fmt/core.h>

#include <fstream>
#include <set>

namespace lolly {
namespace {

using namespace testing;

std::string text(const std::string& key, const std::string& value)
{
    return fmt::format("<key>{}</key><string>{}</string>", key, value);
}

std::string dictionary(const std::string& key, const std::string& body)
{
    return fmt::format("<key>{}</key><dict>{}</dict>", key, body);
}

// The format's %d takes the frame number, counted from 0: a count of 3 asks for frames 0, 1 and 2.
std::string frames(const std::string& format, int count)
{
    return text("format", format) + text("frameCount", std::to_string(count));
}

std::string animation(const std::string& body)
{
    return dictionary("animations", dictionary("run", body));
}

class LoomProfileTest : public DrivenTest {
protected:
    void SetUp() override { start(); }
    // The cache is emptied while the fixture is still up, so that no cached profile outlasts the
    // test whose file it came from.
    void TearDown() override
    {
        LoomProfile::forgetProfiles();
        DrivenTest::TearDown();
    }

    void write(const std::string& body) const
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before a profile is read from it.
        std::ofstream(name + " profile.plist") << "<plist><dict>" << body << "</dict></plist>";
    }

    std::shared_ptr<const LoomProfile> load(const std::string& body) const
    {
        // The empty dict ahead of the sheet's path is an entry of the wrong kind, and the sprite
        // tests find their frames in spite of it.
        write("<key>spritesheets</key><array><dict/><string>Images/Character/bite.plist</string></array>" +
              body);
        // Every call writes to the same name, so without this a second load in one test would get
        // the first one's profile back.
        LoomProfile::forgetProfiles();
        return LoomProfile::profileWithName(name);
    }

    const std::string name = temporary.path() + "/Runner";
};

// Two failed lookups come first, one without a file and one with an empty dictionary. The third
// succeeds, which it could not if either failure had been remembered.
TEST_F(LoomProfileTest, OnlyAProfileThatLoadedIsCached)
{
    EXPECT_EQ(LoomProfile::profileWithName(name), nullptr);
    write("");
    EXPECT_EQ(LoomProfile::profileWithName(name), nullptr);
    write(dictionary("attributes", text("scale", "2.5") + text("armour", "12")));
    const auto profile = LoomProfile::profileWithName(name);
    // With the file emptied again, a new read would give null, so the equal pointer below can only
    // come from the cache.
    write("");
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(LoomProfile::profileWithName(name), profile);

    EXPECT_THAT(profile->allDefaultAttributeKeys(), ElementsAre("scale", "armour"));
    EXPECT_EQ(floatValue(profile->defaultAttributeForKey("scale")), 2.5f);
    // The same text reads as 2.5 or, as an integer, is cut to 2. A key that is absent reads as 0.
    EXPECT_EQ(intValue(profile->defaultAttributeForKey("scale")), 2);
    EXPECT_EQ(floatValue(profile->defaultAttributeForKey("speed")), 0);
    EXPECT_EQ(profile->animationForKey("run"), nullptr);
    EXPECT_EQ(profile->playSound("jump"), SoundId{0});
}

TEST_F(LoomProfileTest, SpritesAreSingleFramesOrNumberedLists)
{
    // A plain string stands for one frame, number 0, so index 1 has nothing to give. The entry
    // without a frameCount is logged and left out, and the rest of the profile still loads.
    const auto profile = load(dictionary(
        "sprites", text("one", "bite_walk_%d.png") + dictionary("many", frames("bite_jump_%d.png", 3)) +
                       dictionary("half", text("format", "bite_jump_%d.png"))));
    EXPECT_EQ(profile->spriteFrameForKey("one")->name, "bite_walk_0.png");
    EXPECT_EQ(profile->spriteFrameForKey("one", 1), nullptr);
    EXPECT_EQ(profile->spriteFrameForKey("many", 2)->name, "bite_jump_2.png");
    EXPECT_EQ(profile->spriteFrameForKey("half"), nullptr);
    EXPECT_THAT(recorded.logLines,
                Contains("Sprite sub-dictionary half doesn't have format and/or frameCount."));
}

TEST_F(LoomProfileTest, TheDelayHasADefaultAndBounds)
{
    // Zero means the default of 0.05, not the lower bound. Other values are held between 0.01 and
    // 0.33, so 0.005 and -1 both rise to 0.01 and 0.5 drops to 0.33.
    for (const auto& [asked, delay] :
         {std::pair{"0", 0.05f}, {"0.2", 0.2f}, {"0.005", 0.01f}, {"0.5", 0.33f}, {"-1", 0.01f}}) {
        const auto profile = load(animation(frames("bite_walk_%d.png", 2) + text("delay", asked)));
        EXPECT_EQ(profile->animationForKey("run")->secondsPerFrame, delay) << asked;
    }
}

TEST_F(LoomProfileTest, DirectionsKeepTheOrderOfTheFile)
{
    // The keys run z, a so that sorting them would swap the directions. The direction's value
    // fills %s and the frame number %d: direction 0, frame 1 is bite_walk_1.png.
    const auto profile = load(animation(frames("bite_%s_%d.png", 2) +
                                        dictionary("directions", text("z", "walk") + text("a", "jump"))));
    EXPECT_EQ(profile->animationForKey("run", 0)->frames.at(1).name, "bite_walk_1.png");
    // An index past the two directions still yields an animation here, although hasAnimation says
    // no to index 2 below.
    EXPECT_EQ(profile->animationForKey("run", 5)->frames.at(0).name, "bite_jump_0.png");
    EXPECT_TRUE(profile->hasAnimation("run", 1));
    EXPECT_FALSE(profile->hasAnimation("run", 2) || profile->hasAnimation("run"));
    // An animation with directions can't be asked for without one: that is an assertion, not a
    // null result.
    EXPECT_THROW(profile->animationForKey("run"), AssertionFailure);
    takeErrors();
}

TEST_F(LoomProfileTest, SoundsArePreloadedAndAListVaries)
{
    const auto profile = load(dictionary(
        "sounds", text("hop", "jump.wav") +
                      "<key>none</key><array/><key>step</key>"
                      "<array><string>foot_left.wav</string><string>foot_right.wav</string></array>"));
    EXPECT_THAT(recorded.preloaded,
                ElementsAre("Sounds/jump.wav", "Sounds/foot_left.wav", "Sounds/foot_right.wav"));
    EXPECT_EQ(profile->playSound("none"), SoundId{0});
    // Twenty plays leave room for chance: if each pick were an even draw, one of the two files
    // would be missed about once in 500,000 runs. The set drops repeats and sorts, so the order of
    // play doesn't matter.
    for (int i = 0; i < 20; ++i)
        profile->playSound("step");
    EXPECT_THAT(std::set(recorded.sounds.begin(), recorded.sounds.end()),
                ElementsAre("Sounds/foot_left.wav", "Sounds/foot_right.wav"));
}

TEST_F(LoomProfileTest, ABrokenEntryFailsTheAssertion)
{
    // Each body has one fault, paired with part of the message it must raise. Missing values are
    // named by their path of keys. Seven frames run from 0 to 6, and the sheet has no number 6. A
    // format must take %s and then %d when there are directions, and %d alone when there are none.
    const std::pair<std::string, std::string> cases[] = {
        {animation(frames("bite_walk_%d.png", 0)), "The number 'animations.run.frameCount' is required"},
        {animation(text("frameCount", "1")), "The string 'animations.run.format' is required"},
        {dictionary("sprites", text("still", "")), "The string 'sprites.still.format' is required"},
        {animation(frames("bite_walk_%d.png", 7)), "Missing sprite frame 'bite_walk_6.png'"},
        {animation(frames("bite_%s.png", 1)), "does not fit"},
        {animation(frames("bite_%d_%d%n.png", 1)), "does not fit"},
        {animation(frames("%d_%s", 1) + dictionary("directions", text("a", "walk"))), "does not fit"},
        {dictionary("sounds", dictionary("odd", "")), "What's this sound 'odd'?"},
    };
    for (const auto& broken : cases)
        EXPECT_THAT([&] { load(broken.first); }, ThrowsMessage<AssertionFailure>(HasSubstr(broken.second)));
    takeErrors();
}

} // namespace
} // namespace lolly
