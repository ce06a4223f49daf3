#include "levels/Character.h"

namespace lolly {

void Character::addBodyToWorld(b2World& world)
{
    addBodyToWorld(world, false);
    body->SetBullet(true);
}

void Character::addFixturesToBody()
{
    constexpr float kBodyRadius = 0.69f;
    addCircularFixtureToBody(kBodyRadius);
}

void Character::addSprite()
{
    const SpriteFrame* standing = profile->spriteFrameForKey("standing");
    sprite = add(Sprite::create(standing ? *standing : SpriteFrame{}), 1);
}

} // namespace lolly
