#include "levels/Chest.h"

#include "levels/Level.h"
#include "levels/Player.h"

namespace lolly {

namespace {

enum ChestFrame { kLeftDoorFrame, kRightDoorFrame, kChestFrame };
enum DoorTag { kLeftDoorTag = 5, kRightDoorTag = 6 };

} // namespace

void Chest::addSprite()
{
    sprite = add(spriteOfFrame("animation", kChestFrame));

    // The doors meet in the middle and are anchored on their hinges.
    const auto addDoor = [this](ChestFrame frame, DoorTag tag, float side) {
        Sprite* door = spriteOfFrame("animation", frame);
        door->setAnchor({0.5f + side / 2, 0.5f});
        door->setTag(tag);
        sprite->add(door, sprite->at(0.5f, 0.43f) + Point{side * door->width(), 0}, 1);
    };
    addDoor(kLeftDoorFrame, kLeftDoorTag, -1);
    addDoor(kRightDoorFrame, kRightDoorTag, 1);
}

void Chest::chestUnlocked()
{
    playSound("open");
    for (const DoorTag door : {kLeftDoorTag, kRightDoorTag})
        sprite->childWithTag(door)->run(scaleTo(0.5f, 0, 1));
    isUnlocked = true;
}

void Chest::attackedBy(LevelObject& attacker)
{
    if (const auto* player = dynamic_cast<Player*>(&attacker); player && player->hasKey())
        open();
}

void Chest::open()
{
    setIsSolid(false);
    getLevel().completeLevel(true);
}

} // namespace lolly
