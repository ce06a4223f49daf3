/*
 * Paints a dark sheet and a pointer picture into one texture, so that the pointer can cut its hole
 * into the sheet alone and not into the scene beneath. The hole's box is kept for callers, and a
 * moving arrow is added beside the point.
 */
#include "screens/Spotlight.h"

#include "core/ActionsManager.h"
#include "widgets/RenderTexture.h"

namespace lolly {

Spotlight::Spotlight(Size area, Point point, bool vertical)
{
    auto* blackSprite = Sprite::create(kTutorialShadePicture);
    blackSprite->setPosition(area.center());

    // With a zero destination factor the pointer replaces the darkness under it, clear middle and all.
    auto* pointerSprite = Sprite::create("Tutorial/pointer.png");
    // This sprite is painted and not added, so its box is in the spotlight's own coordinates.
    pointerSprite->setPosition(point);
    pointerSprite->setOpacity(215);
    pointerSprite->setBlend({BlendFactor::SourceAlpha, BlendFactor::Zero});
    holeBox = pointerSprite->boundingBox();

    auto* blackLayerTexture = add(RenderTexture::create(area), area.center());
    blackLayerTexture->paint({blackSprite, pointerSprite});
    addArrow(point, vertical);
}

void Spotlight::addArrow(Point point, bool vertical)
{
    auto* tutorialArrow = add(Sprite::create(kTutorialArrowPicture));
    const float length = tutorialArrow->width();
    // For an arrow 100 wide, the vertical one swings between 110 and 130 above the point, the
    // other between 130 and 110 to its left.
    const auto [x, y] = point + (vertical ? Point{0, 1.1f} : Point{-1.3f, 0}) * length;
    tutorialArrow->setPosition({x, y});
    tutorialArrow->setRotation(vertical ? kArrowDownDegrees : kArrowDownDegrees - 90);
    tutorialArrow->run(vertical ? ActionsManager::getRepeatingUpDownAction(y, y + 0.2f * length, x)
                                : ActionsManager::getRepeatingToFroAction(x, x + 0.2f * length, y));
}

} // namespace lolly
