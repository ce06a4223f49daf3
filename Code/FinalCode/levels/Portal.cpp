/*
 * Reads a portal's link names from the map and plays the effects that the player's teleport asks
 * for.
 */
#include "levels/Portal.h"

namespace lolly {

void Portal::setProperties(const Value& properties)
{
    // Without a text property the id stays unset, and leadsTo is false for an unset id on either
    // side.
    if (properties["SelfID"].isText())
        selfId = properties["SelfID"].text();
    if (properties["ExitID"].isText())
        exitId = properties["ExitID"].text();
    Solid::setProperties(properties);
}

void Portal::addSprite()
{
    Solid::addSprite();
    Sprite* overlaySprite = sprite->place(spriteOfFrame("animation2", 0), kCenter, 1);
    overlaySprite->run(forever(rotateBy(1, 90)));
}

void Portal::playPortalAnimation()
{
    sprite->run(sequence({scaleTo(0.75f, 0), scaleTo(0.75f, 1)}));
}

void Portal::playParticle(const std::string& path)
{
    sprite->place(ParticleSystem::create(path), kCenter, 3)->setScale(1 / director().contentScale());
}

} // namespace lolly
