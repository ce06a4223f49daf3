/*
 * Steps through a table of captions slide by slide. showNextSlide clears the old messages, builds
 * those of the new slide at scale zero and starts showNextMessage, which calls itself through an
 * action until the last has popped in. Only then are touches enabled, and a tap turns them off
 * again before the next slide. Running past the last slide leaves the same way as the cross button
 * does.
 */
#include "screens/StaticTutorial.h"

#include "bridges/GoogleAnalyticsX.h"
#include "core/SoundManager.h"

namespace lolly {
namespace {

// Has to match the highest slide in kMessages: a row above it would not be shown.
constexpr int kSlideCount = 7;

struct Message {
    int slide;
    /// As fractions of the slide, and of the message's picture.
    Point position;
    // May lie outside the picture: a negative x puts an arrow's caption beyond its left end,
    // before the turn.
    Point labelPosition;
    const char* text;
    /// A message with a rotation is an arrow; any other has a bubble of its own.
    std::optional<float> arrowRotation;
};

// The order within a slide is the order of appearance and also picks the bubble's picture: the
// third row of slide 1 uses StaticTutorial/1/3.png. An arrow counts in that numbering too. A
// rotation of 0, as for "Coins", still makes an arrow; leaving it out makes a bubble.
constexpr Message kMessages[] = {
    {1, {0.23f, 0.65f}, {0.5f, 0.6f}, "This is where\nyou make\ncandies"},
    {1, {0.4f, 0.43f}, {0.5f, 0.45f}, "Buy\ncandies\nfrom here"},
    {1, {0.55f, 0.53f}, {0.5f, 0.65f}, "Teleport\nCandies\nto the Shop"},
    {1, {0.75f, 0.71f}, {0.5f, 0.6f}, "Feed Candies\nto Hungry Kids"},
    {2, {0.415f, 0.82f}, {-0.3f, 1.2f}, "Coins", 0},
    {2, {0.6f, 0.78f}, {-0.25f, 0.5f}, "Experience", -90},
    {2, {0.75f, 0.78f}, {-0.25f, 0.5f}, "Happy Meter", -90},
    {2, {0.81f, 0.16f}, {-0.25f, 0.5f}, "Mission", 90},
    {2, {0.75f, 0.16f}, {-0.55f, 0.5f}, "Daily\nBonus", 90},
    {2, {0.6925f, 0.16f}, {-0.55f, 0.5f}, "More\nGames", 90},
    {2, {0.635f, 0.16f}, {-0.55f, 0.5f}, "Leader\nboard", 90},
    {3, {0.32f, 0.18f}, {0.5f, 0.45f}, "Number of\nCandies in\nthe store"},
    {3, {0.52f, 0.18f}, {0.5f, 0.45f}, "Number of\nCandies\ndelivered\nto the shop"},
    {3, {0.68f, 0.5f}, {0.5f, 0.65f}, "Candies\nneeded"},
    {4, {0.33f, 0.77f}, {0.5f, 0.65f}, "Select the\ncandy you\nwant to make"},
    {4, {0.55f, 0.77f}, {0.5f, 0.6f}, "Add all the\ningredients"},
    {4, {0.78f, 0.77f}, {0.5f, 0.65f}, "Mix them\nup"},
    {4, {0.77f, 0.15f}, {0.5f, 0.45f}, "Time to\ncool them\ndown"},
    {4, {0.55f, 0.15f}, {0.5f, 0.45f}, "Give them\na good\ncoating"},
    {4, {0.33f, 0.15f}, {0.5f, 0.45f}, "Add cute\nDecoration\noptions "},
    {5, {0.4f, 0.75f}, {0.5f, 0.65f}, "Use Coins\nto buy candies\nyou need"},
    {6, {0.53f, 0.82f}, {0.5f, 0.65f}, "The Teleport\narea lets you\ntransfer candies\nto the shop"},
    {6, {0.38f, 0.3f}, {0.5f, 0.65f}, "Play in the\nLollyvale Land\nto take candies\nto the shop"},
    {7, {0.7f, 0.85f}, {0.5f, 0.65f}, "Tap to\nSelect Candy"},
    {7, {0.635f, 0.4f}, {0.5f, 0.65f}, "Aim for the\ncorrect kid & Tap\nto drop the Candy"},
    {7, {0.3f, 0.4f}, {0.5f, 0.65f}, "If you miss\nit will be wasted"},
};

template <class Name>
std::string pictureOf(int slide, const Name& name)
{
    return fmt::format("StaticTutorial/{}/{}.png", slide, name);
}

} // namespace

void StaticTutorial::init()
{
    BaseScene::init();
    GoogleAnalyticsX::GA_sendScreenMeasurement("Home Screen");
    // The background must exist before showNextSlide, which only changes its picture.
    setBackground(pictureOf(1, "background"));
    showNextSlide();
    addCrossButton("BrambleStore", crossButtonClicked);
}

void StaticTutorial::showNextSlide()
{
    removeAllMessages();
    // The index starts at 0, so the first call shows slide 1, and the call after slide 7 leaves.
    if (++slideIndex > kSlideCount) {
        crossButtonClicked();
        return;
    }
    background->setPicture(pictureOf(slideIndex, "background"));
    for (const auto& [slide, position, labelPosition, text, arrowRotation] : kMessages) {
        if (slide != slideIndex)
            continue;
        Sprite* picture =
            Sprite::create(arrowRotation ? pictureOf(slide, "arrow") : pictureOf(slide, messages.size() + 1));
        picture->setRotation(arrowRotation.value_or(0));
        addMessage(picture, text, arrowRotation ? 20 : 25, position, labelPosition);
    }
    showNextMessage(0);
}

void StaticTutorial::addMessage(Sprite* picture, const char* text, float textPixels, Point position,
                                Point labelPosition)
{
    // Turning the caption back keeps it upright, while its place still turns with the arrow. At
    // -90 the arrow's left end points down, so "Experience" stands below it; at 90 "Mission"
    // stands above.
    picture->place(makeLabel(text, textPixels), labelPosition)->setRotation(-picture->rotation());
    picture->setScale(0);
    messages.push_back(background->place(picture, position));
}

void StaticTutorial::showNextMessage(std::size_t index)
{
    // Each message takes 0.9 seconds, so the four of slide 1 hold off taps for 3.6. A slide
    // without messages would take taps at once.
    if (index == messages.size()) {
        setTouchEnabled(true);
        return;
    }
    soundManager().playSfx("Sounds/no_candy.wav");
    messages[index]->run(sequence(
        {scaleTo(0.4f, 1).eased(ease::backOut), delay(0.5f), [this, index] { showNextMessage(index + 1); }}));
}

void StaticTutorial::removeAllMessages()
{
    // Emptying the list also restarts the numbering of the bubble pictures at 1.
    for (Sprite* message : std::exchange(messages, {}))
        message->removeFromParent();
}

void StaticTutorial::ccTouchesBegan(Touches)
{
    // Comes first, so that a second tap cannot skip a slide whose messages are still appearing.
    setTouchEnabled(false);
    showNextSlide();
}

void StaticTutorial::crossButtonClicked()
{
    fadeToHub();
    playClick();
}

} // namespace lolly
