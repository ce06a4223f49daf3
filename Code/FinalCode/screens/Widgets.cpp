#include "screens/Widgets.h"

#include "core/SoundManager.h"

namespace lolly {

Label* makeLabel(const std::string& text, float pixels, Color color, const std::string& font)
{
    return Label::create(text, font, pixels / director().contentScale(), color);
}

MenuItem* makeButton(const std::string& picture, Point position, MenuItem::Handler handler)
{
    auto* button = MenuItem::create(picture, std::move(handler));
    button->setPosition(position);
    return button;
}

void blinkItem(Node* item, float peakScale)
{
    item->run(sequence({scaleTo(0.1f, peakScale), scaleTo(0.1f, 1)}));
}

void addFireworks(Node* parent)
{
    parent->place(ParticleSystem::createBurst("Particles/firework.plist", 0.5f), kCenter, 14);
}

void playClick()
{
    soundManager().playButtonClick();
}

} // namespace lolly
