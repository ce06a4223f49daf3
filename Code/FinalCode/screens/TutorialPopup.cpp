/*
 * Places a speaker with a speech bubble and leads taps on the bubble and taps elsewhere to the
 * same callback. The bubble is a button in a menu of its own, while the layer claims the other
 * touches.
 */
#include "screens/TutorialPopup.h"

namespace lolly {

TutorialPopup::TutorialPopup(const std::string& text, Speaker speaker, std::function<void()> onTap,
                             int priority)
    : onTap(std::move(onTap))
{
    const bool isCottie = speaker == Speaker::Cottie;
    characterSprite = Sprite::create(isCottie ? "Tutorial/cottie.png" : "Tutorial/kid_sad.png");
    // Cottie hangs over the right edge by a twentieth of the picture's width; the child stands
    // flush with the left.
    const float x = isCottie ? width() - 0.45f * characterSprite->width() : 0.5f * characterSprite->width();
    add(characterSprite, {x, 0.3f * height()});

    bubbleItem = makeButton(isCottie ? "Tutorial/cottie_buble.png" : "Tutorial/kid_bubble.png",
                            characterSprite->at(isCottie ? -0.85f : 2, 0.8f), [this] { addMoreClicked(); });
    bubbleItem->place(makeLabel(text, 30, kTextPink, kFontRemember), {0.5f, 0.54f});
    // A lower number is served earlier, so the bubble gets its touch before this layer, whichever
    // priority was passed.
    characterSprite->add(Menu::create({bubbleItem}), 1)->claimTouches(kPriority - 1);
    claimTouches(priority);
}

void TutorialPopup::addFlavorImage(const std::string& picture)
{
    bubbleItem->place(picture, {0.88f, 0.5f}, 2)->setScale(0.4f);
}

void TutorialPopup::changeKidImage()
{
    // Meant for Speaker::Child: it would turn Cottie into the child too.
    characterSprite->setPicture("Tutorial/kid_smiling.png");
}

bool TutorialPopup::ccTouchBegan(const Touch&)
{
    // Comes before the callback, so that further touches outside the bubble do not report again.
    stopClaimingTouches();
    addMoreClicked();
    return true;
}

void TutorialPopup::addMoreClicked()
{
    if (onTap)
        onTap();
}

} // namespace lolly
