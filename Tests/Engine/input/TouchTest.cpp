/*
 * Checks who hears of a touch, in what order and with which ids. Witness layers and a button write
 * to one shared story, fingers are pressed, moved and lifted, and heard() takes the story out and
 * compares it. Because that empties it, each check covers just what happened since the one before.
 * Window points count y from the top and the story from the bottom, so 50 in a window 200 high is
 * told as 150.
 */
#include "Engine/EngineTest.h"

namespace engine {
namespace {

using namespace testing;
using Story = std::vector<std::string>;

/// Writes down what reaches it.
struct Witness : Layer {
    Witness(std::string name, Story& story) : name(std::move(name)), story(story) { setTouchEnabled(true); }

    void note(const char* what, Touches touches)
    {
        std::string line = name + " " + what;
        for (const Touch& touch : touches)
            line += fmt::format(" {}@{:.0f},{:.0f}", touch.id, touch.location.x, touch.location.y);
        story.push_back(line);
    }

    void ccTouchesBegan(Touches touches) override
    {
        // Noted before the callback runs, so the story has the touch ahead of whatever the
        // callback sets off.
        note("began", touches);
        whenTouched(*this);
    }
    void ccTouchesMoved(Touches touches) override { note("moved", touches); }
    void ccTouchesEnded(Touches touches) override { note("ended", touches); }
    void ccTouchesCancelled(Touches touches) override { note("cancelled", touches); }
    bool ccTouchBegan(const Touch&) override
    {
        note("is asked", {});
        return claims;
    }
    void ccTouchEnded(const Touch&) override { note("sees it end", {}); }
    void onBackKey() override { note("back", {}); }

    std::string name;
    Story& story;
    bool claims = false;
    Callback<Witness&> whenTouched;
};

class TouchTest : public EngineTest {
protected:
    Witness* addWitness(const char* name) { return stage->add(make<Witness>(name, story)); }
    Story heard() { return std::exchange(story, {}); }

    Menu* addButton()
    {
        writePicture("up.png", 40, 40);
        writePicture("down.png", 40, 40);
        MenuItem* item = MenuItem::create("up.png", "down.png", [this] { story.emplace_back("fired"); });
        item->setPosition({100, 100});
        return stage->add(Menu::create({item}));
    }

    Story story;
};

TEST_F(TouchTest, ClaimersAreAskedByPriorityAndAClaimedTouchIsSwallowed)
{
    addButton();
    Witness* late = addWitness("late");
    late->claimTouches(0);
    // Late would claim the touch on the button too, but the menu comes before it and swallows the
    // touch; late is not even asked.
    late->claims = true;
    addWitness("early")->claimTouches(Menu::kPriority - 1);

    tapOn("up.png");
    EXPECT_THAT(heard(), ElementsAre("early is asked", "fired"));
    tap({300, 100});
    EXPECT_THAT(heard(), ElementsAre("early is asked", "late is asked", "late sees it end"));
    late->stopClaimingTouches();
    down({300, 50});
    EXPECT_THAT(heard(), ElementsAre("early is asked", "late began 0@300,150", "early began 0@300,150"));
}

TEST_F(TouchTest, FingersKeepTheirIdsAndMoveAtMostOnceAFrame)
{
    // The window is 400 wide and the design 200, so x is halved: 20 in the window is told as 10.
    director().setDesignResolution({200, 200});
    addWitness("a");
    runtime().touch(TouchPhase::Began, 4, {20, 200});
    down({40, 200}, 9);
    runtime().touch(TouchPhase::Moved, 4, {22, 200});
    runtime().touch(TouchPhase::Moved, 9, {42, 200});
    // Finger 4 moves to 22 and then 24 within one frame; the story has the last place alone, 12,
    // together with finger 9's move.
    move({24, 200}, 4);
    up(9);
    // Finger 9 is already up, so this move must leave no trace.
    move({0, 0}, 9);
    enterBackground();
    EXPECT_THAT(heard(), ElementsAre("a began 4@10,0 9@20,0", "a moved 4@12,0 9@21,0", "a ended 9@20,0",
                                     "a cancelled 4@12,0"));
}

TEST_F(TouchTest, AHandlerAddedDuringADispatchMissesThatTouch)
{
    addWitness("old")->whenTouched = [this](Witness& old) {
        old.removeFromParent();
        addWitness("new");
    };
    // New is added while the finger goes down and must hear nothing of it, neither the move nor
    // the end.
    drag({10, 200}, {20, 200}, 1);
    down({30, 200});
    EXPECT_THAT(heard(), ElementsAre("old began 0@10,0", "new began 0@30,0"));
}

TEST_F(TouchTest, AMenuFiresOnlyOnReleaseOverAnItemThatIsStillThere)
{
    Menu* menu = addButton();
    const Point item = centerOf("up.png");
    const auto fires = [&](const std::function<void()>& meanwhile) {
        down(item);
        meanwhile();
        up();
        return !heard().empty();
    };
    EXPECT_TRUE(fires([&] { EXPECT_TRUE(sees("down.png") && story.empty()); }));
    // The picture is 40 wide, so 30 points to the side of its middle is off the item.
    EXPECT_FALSE(fires([&] { move(item + Point{30, 0}); }));
    EXPECT_FALSE(fires([&] { cancel(); }));
    EXPECT_FALSE(fires([&] { menu->setEnabled(false); }));
    menu->setEnabled(true);
    stage->setVisible(false);
    EXPECT_FALSE(fires([] {}));
    stage->setVisible(true);
    EXPECT_TRUE(sees("up.png"));
    EXPECT_TRUE(fires([] {}));
}

TEST_F(TouchTest, AChangeOfSceneCancelsFingersAndDeliversNothingUntilTheFadeEnds)
{
    writePicture("old.png", 8, 8);
    // A weak pointer does not keep the texture alive, so it shows whether the old scene's picture
    // was let go.
    const std::weak_ptr oldTexture = stage->place("old.png", kCenter)->frame().texture;
    Witness* old = addWitness("old");
    down({10, 200}, 1);
    old->whenTouched = [this] { director().replaceScene(Scene::create(make<Witness>("new", story)), 0.5); };
    addWitness("second");
    // Throws away what finger 1 has told so far.
    heard();

    down({20, 200}, 2);
    // Second came after finger 1 went down, so its cancel names finger 2 alone.
    EXPECT_THAT(heard(),
                ElementsAre("old began 2@20,0", "old cancelled 1@10,0 2@20,0", "second cancelled 2@20,0"));
    wait(0.2);
    EXPECT_TRUE(sees("old.png"));
    tap({30, 200});
    wait(0.2);
    back();
    // This finger goes down during the fade; lifting it later must not reach the new scene either.
    down({40, 200}, 3);
    wait(0.1);
    up(3);
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_TRUE(oldTexture.expired());
    back();
    EXPECT_THAT(heard(), ElementsAre("new back"));
}

TEST_F(TouchTest, TheLastSceneAskedForWinsAndTheNotificationNodeOutlastsThemAll)
{
    int ticks = 0;
    Node* notifier = Node::create();
    notifier->schedule("tick", kFrameSeconds, [&] { ++ticks; });
    director().setNotificationNode(notifier);
    for (const char* name : {"first", "second", "third"}) {
        director().replaceScene(Scene::create(make<Witness>(name, story)), 0.5);
        // Each scene is asked for while the half-second fade before it is still running.
        wait(0.2);
    }
    wait(0.4);
    // Three waits of 0.2 seconds and one of 0.4 make one second, or 60 frames, with no tick lost
    // to the changes of scene.
    EXPECT_EQ(ticks, 60);
    back();
    EXPECT_THAT(heard(), ElementsAre("third back"));
}

} // namespace
} // namespace engine
