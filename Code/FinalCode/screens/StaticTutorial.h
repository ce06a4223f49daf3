// Seven slides that explain the game. Their captions pop in one by one, and a tap brings the next slide.
#pragma once

#include "screens/BaseScene.h"

namespace lolly {

class StaticTutorial : public Screen<StaticTutorial, BaseScene> {
public:
    void ccTouchesBegan(Touches) override;

protected:
    void init() override;

private:
    void showNextSlide();
    void addMessage(Sprite* picture, const char* text, float textPixels, Point position, Point labelPosition);
    void showNextMessage(std::size_t index);
    void removeAllMessages();
    static void crossButtonClicked();

    /// Counts from 1.
    int slideIndex = 0;
    std::vector<Sprite*> messages;
};

} // namespace lolly
