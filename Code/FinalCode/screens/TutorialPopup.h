// One line of a tutorial: Cottie at the right edge of the window or a child at the left, with a
// speech bubble. It reports a tap anywhere and leaves its removal to the opener.
#pragma once

#include "screens/Widgets.h"

#include <functional>

namespace lolly {

enum class Speaker { Child, Cottie };

class TutorialPopup : public Layer {
public:
    /// Ahead of the screen's own buttons, which would swallow the tap and, in a tutorial, do nothing with it.
    static constexpr int kPriority = Menu::kPriority - 1;
    /// Behind them, for a screen whose buttons answer during a talk: only the other touches move it on.
    static constexpr int kBehindButtons = Menu::kPriority + 1;

    /// `priority` is where touches outside the bubble come to it.
    static TutorialPopup* create(const std::string& text, Speaker speaker, std::function<void()> onTap,
                                 int priority = kPriority)
    {
        return make<TutorialPopup>(text, speaker, std::move(onTap), priority);
    }
    TutorialPopup(const std::string& text, Speaker speaker, std::function<void()> onTap, int priority);

    /// Shows a picture at the right end of the bubble.
    void addFlavorImage(const std::string& picture);
    /// Makes the child smile.
    void changeKidImage();

    bool ccTouchBegan(const Touch&) override;

private:
    void addMoreClicked();

    std::function<void()> onTap;
    Sprite* characterSprite = nullptr;
    MenuItem* bubbleItem = nullptr;
};

} // namespace lolly
