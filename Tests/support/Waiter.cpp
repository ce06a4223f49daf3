/*
 * Plays the restaurant by finding things in what is drawn and tapping them. A serving is select(),
 * then a tap timed by dropAt() to the gun's passing, then a wait for the fall. The lesson strings
 * the same steps together with hear(), which must take its lines in the order they are spoken.
 */
#include "support/Waiter.h"

#include "core/GameManager.h"
#include "scene/Director.h"

namespace lolly {

void Waiter::select(int candy)
{
    test.tapOn(gameManager().candies.at(candy).getButtonImageName());
}

void Waiter::dropAt(float x)
{
    // Watches for the gun to change sides, which works from either direction. With x at 600 and
    // the gun at 580, it waits until the gun is at 600 or beyond.
    const auto isLeftOfIt = [&] { return test.centerOf(kCandyGun).x < x; };
    const bool wasLeft = isLeftOfIt();
    // An assertion in a helper leaves only the helper, so the caller runs on after this failure.
    ASSERT_TRUE(test.waitUntil([&] { return isLeftOfIt() != wasLeft; })) << "the gun never comes to " << x;
    test.tap(director().frameSize().center());
}

void Waiter::feed(int child)
{
    // The child's number also serves as the candy's number.
    select(child);
    dropOn(child);
    test.wait(kFallSeconds);
}

Drawn Waiter::faceOf(int child) const
{
    // Folders count from 1, so child 4 is in "Characters/5/". The closing slash keeps folder 1
    // from matching 10.
    const std::string folder = fmt::format("RestaurantScene/Characters/{}/", child + 1);
    for (const Drawn& each : test.drawn())
        if (each.picture.starts_with(folder) && !each.picture.ends_with("body.png"))
            return each;
    throw std::runtime_error("Nobody from " + folder + " is waiting");
}

void Waiter::hearLesson()
{
    hear(test, "This looks like fun!");
    // The order matters: the child is tapped first, then its candy, and only then does the next
    // line come.
    test.tap(faceOf(kLessonChild).box.center());
    select(kLessonChild);
    hear(test, "Aim for the Kid");
    test.wait(0.6);
}

void Waiter::takeLesson()
{
    hearLesson();
    dropOn(kLessonChild);
    hear(test, "Yummy!");
    hear(test, "Good Job!");
    test.waitForScreen("MainMenuScene");
}

void hear(GameTest& test, const std::string& beginning)
{
    // Waits out the fade as well, so that the tap falls on a screen that has settled.
    const auto isSaid = [&] {
        return !director().isChangingScene() &&
               testing::Matches(testing::Contains(testing::StartsWith(beginning)))(test.texts());
    };
    if (!test.waitUntil(isSaid))
        throw std::runtime_error("Nobody says '" + beginning + "' on " + Driver::screen());
    test.tap(director().frameSize().at(0.5f, 0.3f));
}

} // namespace lolly
