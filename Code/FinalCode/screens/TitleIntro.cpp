/*
 * Runs the title as a chain of timed actions: the clouds cross while the logo grows, then the map
 * rises back to the middle of the screen, and finally the fog lifts and the title removes itself.
 * play has to attach the title to a map that already has a parent, because startParallax moves the
 * one within the other.
 */
#include "screens/TitleIntro.h"

namespace lolly {

namespace {

const std::string kFolder = "0_MainMenuScene/1-Title/";

constexpr struct {
    const char* picture;
    Point start;
} kClouds[] = {
    {"cloud_bottom_left.png", {0.25f, 0.62f}},
    {"fog_bottom_right.png", {0.75f, 0.62f}},
    {"fog_top_left.png", {0.25f, 0.87f}},
    {"cloud_top_right.png", {0.75f, 0.87f}},
};

} // namespace

void TitleIntro::play(Node& map, std::function<void()> onEnd)
{
    auto* title = make<TitleIntro>(std::move(onEnd));
    // A title 1000 high gets its middle 500 above the map's top edge, so the two touch; the map
    // then goes down by the full 1000.
    map.add(title, map.at(0.5f, 1) + title->at(0, 0.5f), 1);
    map.setPosition(map.position() - title->at(0, 1));
}

TitleIntro::TitleIntro(std::function<void()> onEnd)
    : Sprite(SpriteFrame::fromPicture(kFolder + "splash_bg.png")), onEnd(std::move(onEnd))
{
    titleLogo = place(kFolder + "logo.png", {0.5f, 0.75f}, 1);
    titleLogo->setOpacity(25);
    titleLogo->setScale(0.75f);
    for (const auto& cloud : kClouds)
        clouds.push_back(place(kFolder + cloud.picture, cloud.start, 2));
    fogLayer = place(kFolder + "fog_layer.png", {0.5f, 0}, 2);

    // The pan starts 4.25 seconds in, half a second after the logo's 3-second growth ends.
    run(sequence({delay(0.75f), [this] { startSequence(); }, delay(3.5f), [this] { startParallax(); }}));
}

void TitleIntro::startSequence()
{
    titleLogo->run(
        together({scaleTo(3, 1).eased(ease::bounceOut), fadeTo(2, kOpaque).eased(ease::exponentialIn)}));
    for (Sprite* cloud : clouds) {
        const auto [x, y] = cloud->position();
        // The clouds cross over: in a title 1000 wide, those at 250 go to 1000 and those at 750 to
        // 0.
        const float farEdge = x < center().x ? width() : 0;
        cloud->run(moveTo(2, {farEdge, y}).eased(ease::sineInOut));
    }
}

void TitleIntro::startParallax()
{
    Node* map = parent();
    Node* screen = map->parent();

    auto* mushrooms = Sprite::create(kFolder + "mushrooms_layer.png");
    // Added to the screen and not to the map, so the mushrooms pass at their own pace, from just
    // below the window to just above it.
    screen->add(mushrooms, screen->at(0.5f, 0) - mushrooms->at(0, 0.5f), 4);
    const Point aboveWindow = screen->at(0.5f, 1) + mushrooms->at(0, 0.5f);
    mushrooms->after(0.5f, sequence({moveTo(4, aboveWindow).eased(ease::exponentialInOut), removeSelf()}));

    // Assumes that the map rests at the screen's center. onEnd comes as the fog begins to lift, 6
    // seconds before the title is removed.
    map->run(
        sequence({moveTo(5, screen->center()).eased(ease::exponentialInOut), [this] { liftFog(); }, onEnd}));
}

void TitleIntro::liftFog()
{
    // With the fog gone nothing of the title is in view.
    fogLayer->run(sequence({moveBy(6, fogLayer->at(0, 1)), [this] { removeFromParent(); }}));
}

} // namespace lolly
