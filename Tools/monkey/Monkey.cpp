/*
 * Feeds random touches, waits, back keys, background trips and clock jumps to a Driver and checks
 * the game after each event. play() and leaveScreen() repeat act() until enough events have passed
 * or the scene has changed; countEvent() runs the checks and then clears the recorder's logs. A
 * failed check throws through require() and so ends the run. Choices are drawn from `chance`, so
 * one draw more or less changes everything that follows for the same seed.
 */
#include "monkey/Monkey.h"

#include "core/GameManager.h"
#include "levels/Level.h"
#include "levels/LevelLayer.h"
#include "levels/Player.h"

#include <algorithm>
#include <cmath>

namespace lolly {
namespace {

constexpr int kFingers = 3;
/// Far more than the longest way out of a screen takes.
constexpr long kEventsToLeave = 100'000;

void require(bool holds, const std::string& otherwise)
{
    if (!holds)
        throw std::runtime_error(otherwise);
}

void checkComplaints(const Recorder& recorded)
{
    for (const std::string& path : recorded.missingAssets)
        require(false, "missing asset " + path);
    for (const std::string& error : recorded.errors)
        require(false, error);
    for (const std::string& box : recorded.messageBoxes)
        require(false, "message box " + box);
}

void checkCounts()
{
    const GameManager& game = gameManager();
    require(game.playerState.coins >= 0, "negative coins");
    require(game.happyMeter >= 0 && game.happyMeter <= GameManager::kFullHappiness,
            "happy meter out of range");
    for (const Candy& candy : game.candies)
        require(candy.createdCount >= 0 && candy.transportedCount >= 0, "negative stock of " + candy.name);
    for (const Child& child : game.children)
        require(child.demand >= 0, "negative demand");
}

void checkCreature()
{
    // Screens other than a level have no creature to check.
    const auto* screen = dynamic_cast<const LevelLayer*>(&director().runningScene()->screen());
    if (!screen)
        return;
    const Point pixel = screen->level->getPlayer().position() * director().contentScale();
    require(screen->level->isValidPosition(pixel, 0) || director().isChangingScene(),
            "the creature is outside " + gameManager().selectedLevel->mapFile);
}

} // namespace

void Monkey::play(long count)
{
    // act() moves `events` on, by more than one when it scribbles, so a run may go somewhat past
    // `count`.
    for (const long end = events + count; events < end;)
        act();
}

void Monkey::leaveScreen()
{
    const Ref<Scene> scene = director().runningScene();
    // Compares scenes and not class names, so a new scene of the same class counts as a way out.
    for (const long end = events + kEventsToLeave; director().runningScene() == scene; act())
        require(events < end, "there is no way out of this screen");
}

void Monkey::act()
{
    // Of 100 draws, 45 press and release, 30 use a finger, 2 scribble, 17 wait, and 2 each go
    // back, leave and return, or jump the clock.
    const int draw = below(100);
    if (draw < 45) {
        // useFinger() picks from 0 to 2, so finger 3 can tap without lifting one that is held.
        press(kFingers);
        driver.up(kFingers);
    } else if (draw < 75) {
        useFinger();
    } else if (draw < 77) {
        scribble();
    } else if (draw < 94) {
        driver.wait(below(60) / 60.0);
    } else if (draw < 96) {
        driver.back();
    } else if (draw < 98) {
        leaveAndReturn();
    } else {
        jumpClock();
    }
    countEvent();
}

void Monkey::press(int finger)
{
    // One press in four lands anywhere, the others on something drawn.
    const Point pixel = below(4) == 0 ? anywhere() : somethingDrawn();
    if (!wouldQuit(pixel))
        driver.down(pixel, finger);
}

/// Takes no notice of whether the finger is down: a host can lose events too.
void Monkey::useFinger()
{
    const int finger = below(kFingers);
    const int draw = below(10);
    if (draw < 3)
        press(finger);
    else if (draw < 7)
        driver.move(anywhere(), finger);
    else if (draw < 9)
        driver.up(finger);
    else
        driver.cancel(finger);
}

/// Picks something up and rubs it on something else, which is how the factory's work gets done.
void Monkey::scribble()
{
    press(0);
    const Point target = somethingDrawn();
    // Up to 99 moves on a circle of 30 pixels round the target, one radian apart. Each counts as
    // an event, so the checks run during the rub too.
    for (int moves = below(100); moves > 0; --moves) {
        driver.move(target +
                    Point{std::cos(static_cast<float>(moves)), std::sin(static_cast<float>(moves))} * 30);
        countEvent();
    }
    driver.up();
}

// The exponent runs from 0 to 23, so a jump lasts from 1 s to 8,388,608 s, about 97 days, and
// short and long ones are equally likely. One in four goes back.
void Monkey::jumpClock()
{
    // From a second to three months, mostly forwards.
    driver.away(std::exp2(below(24)) * (below(4) == 0 ? -1 : 1));
}

void Monkey::leaveAndReturn()
{
    driver.enterBackground();
    jumpClock();
    // Arrives, and runs its frame, while the game is still in the background.
    useFinger();
    driver.enterForeground();
}

Point Monkey::anywhere()
{
    // A mouse that is held can leave the window.
    const auto fraction = [this] { return static_cast<float>(below(1100) - 50) / 1000; };
    // Drawn in a statement of its own, because the order in which arguments are evaluated is
    // unspecified and two draws in one call could trade places.
    const float x = fraction();
    return director().frameSize().at(x, fraction());
}

Point Monkey::somethingDrawn()
{
    std::vector<Drawn> all = driver.drawn();
    std::erase_if(all, [](const Drawn& each) {
        return !Rect{{}, director().frameSize()}.contains(each.box.center());
    });
    return all.empty() ? anywhere() : all[below(static_cast<int>(all.size()))].box.center();
}

bool Monkey::wouldQuit(Point pixel) const
{
    return std::ranges::any_of(driver.drawn(), [pixel](const Drawn& each) {
        const Rect withMargin{each.box.origin - Point{1, 1},
                              {each.box.size.width + 2, each.box.size.height + 2}};
        return each.picture == "Popup/yes.png" && withMargin.contains(pixel);
    });
}

void Monkey::countEvent()
{
    ++events;
    visited.insert(Driver::screen());
    checkComplaints(driver.recorded);
    checkCounts();
    checkCreature();
    driver.recorded.clear();
}

} // namespace lolly
