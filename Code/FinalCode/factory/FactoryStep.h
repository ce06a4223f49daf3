// What every step of the candy and cotton-candy lines repeats: the order of its set-up, the way on and
// back, the hand hint, the tools that are picked up, and a looping sound that ends with the screen.
#pragma once

#include "factory/FactoryScreen.h"

namespace lolly {

/// What a tool's tag says of it.
enum TouchState { kTagIdle = 11, kTagDone = 12, kTagDragging = 13 };

class FactoryStep : public FactoryScreen {
public:
    struct Plan {
        /// For analytics; a step without a name reports nothing.
        const char* screenName = nullptr;
        const char* background = kKitchenBackground;
        const char* voiceOver = nullptr;
        bool hasProgressBar = true;
        /// The first step of a line hides its back button.
        bool isFirst = false;
        Scene* (*previous)() = nullptr;
        Scene* (*next)() = nullptr;
    };

    explicit FactoryStep(const Plan& plan) : plan(plan) {}

    void ccTouchesBegan(Touches touches) override { onPress(locate(touches)); }
    void ccTouchesMoved(Touches touches) override { onDrag(locate(touches)); }
    void ccTouchesEnded(Touches) override { onRelease(); }
    void ccTouchesCancelled(Touches) override { onRelease(); }

protected:
    void init() override;
    void onExit() override;
    void nextBtnPressed() override { leaveFor(plan.next()); }
    void prevBtnPressed() override { leaveFor(plan.previous()); }

    virtual void setContent() = 0;
    /// Points are in the background's space.
    virtual void onPress(Point) {}
    virtual void onDrag(Point) {}
    /// The finger was lifted or its touch cancelled.
    virtual void onRelease() {}
    Point locate(Touches touches) const { return background->toLocal(touches.front().location); }

    /// Fills the first `{}` of a path with the selected flavour's folder, and a second with the number.
    static std::string flavorPicture(const std::string& path, int number = 0);
    static bool isFirstFlavor();

    /// Places are fractions of the background.
    void addBelt(const std::string& belt, const std::string& lines, Point place);
    Action slideTo(Point place, float seconds = 1) const;

    /// Takes hold of an idle tool under the finger, and stops whatever it was doing.
    static bool grab(Sprite* tool, Point finger);
    static bool isHeld(const Sprite* tool) { return tool && tool->tag() == kTagDragging; }
    /// Makes a tool ready to be picked up, which it shows by pulsing.
    static void offer(Sprite* tool);
    static void pulse(Sprite* tool);

    /// The hand hangs a little below `point`.
    Sprite* setHandSprite(Point point);
    /// `height` is a length on the reference screen.
    void setBobbingHand(Point point, float height);
    void removeHandSprite();

    void playLoop(const std::string& sound);
    void stopLoop();
    /// A smaller burst of stars than runParticles().
    static void runParticals(Sprite* parent, Point point);

private:
    Plan plan;
    Sprite* handSprite = nullptr;
    bool isLoopPlaying = false;
};

} // namespace lolly
