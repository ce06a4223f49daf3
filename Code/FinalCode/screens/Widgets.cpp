/*
 * Builds labels and buttons and runs short effects that clean up after themselves, for screens to
 * share.
 */
#include "screens/Widgets.h"

#include "core/GameManager.h"
#include "core/SoundManager.h"

namespace lolly {

Label* makeLabel(const std::string& text, float pixels, Color color, const std::string& font)
{
    // At a content scale of 2, 30 pixels become 15 points.
    return Label::create(text, font, pixels / director().contentScale(), color);
}

Label* makeAdjustedLabel(const std::string& text, float size, Color color)
{
    return Label::create(text, kFontRocko, GameManager::getHeightAdjustedPoint(size), color);
}

MenuItem* makeButton(const std::string& picture, Point position, MenuItem::Handler handler)
{
    auto* button = MenuItem::create(picture, std::move(handler));
    button->setPosition(position);
    return button;
}

void blinkItem(Node* item, float peakScale)
{
    // Ends at scale 1 whatever the scale was before, so an item that rests at another size would
    // not return to it.
    item->run(sequence({scaleTo(0.1f, peakScale), scaleTo(0.1f, 1)}));
}

void addFireworks(Node* parent, Point fractions)
{
    parent->place(ParticleSystem::createBurst("Particles/firework.plist", 0.5f), fractions, 14);
}

Sprite* fadeInBehind(Node* parent, const std::string& picture, Point fractions)
{
    Sprite* sprite = parent->place(picture, fractions, -1);
    sprite->setOpacity(0);
    sprite->run(fadeIn(0.5f));
    return sprite;
}

void fadeAway(Node* node)
{
    if (!node)
        return;
    // A fade-in or a repeating action still running would work against the fade-out. The node is
    // removed a quarter of a second later, so callers should not keep the pointer.
    node->stopAllActions();
    node->run(sequence({fadeOut(0.25f), removeSelf()}));
}

void playClick()
{
    soundManager().playButtonClick();
}

} // namespace lolly
