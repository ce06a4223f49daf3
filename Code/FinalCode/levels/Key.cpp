#include "levels/Key.h"

#include "core/SoundManager.h"
#include "levels/HudLayer.h"
#include "levels/Level.h"
#include "levels/LevelLayer.h"
#include "levels/Player.h"

namespace lolly {

void Key::setProperties(const Value& properties)
{
    keyId = properties["ID"].text();
    Solid::setProperties(properties);
}

void Key::addSprite()
{
    const std::string animation = "animation" + keyId;
    sprite = add(spriteOfFrame(animation, 0));

    Sprite* shine = sprite->place(spriteOfFrame(animation, 1), kCenter, -1);
    shine->setOpacity(0);
    shine->run(forever(sequence({fadeIn(0.75f), fadeOut(0.75f)})));
}

void Key::attackedBy(LevelObject& attacker)
{
    if (auto* player = dynamic_cast<Player*>(&attacker)) {
        player->setCollectedKey(true);
        keyCollected();
    }
}

void Key::keyCollected()
{
    soundManager().playOnce("Sounds/Key_Collect.wav");
    getLevel().getLevelLayer().hudLayer->keyCollected(keyId);
    vanish();
}

} // namespace lolly
