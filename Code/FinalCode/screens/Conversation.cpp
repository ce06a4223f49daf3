#include "screens/Conversation.h"

#include "core/SoundManager.h"
#include "screens/BaseScene.h"
#include "screens/Spotlight.h"

namespace lolly {

namespace {

constexpr int kConversationZ = 100;

} // namespace

TutorialPopup* Conversation::start(BaseScene& screen, Lines lines, Speaker first, std::function<void()> onEnd)
{
    // The shade lies on the background, so that the HUD bar and the settings stay bright.
    auto* shade = screen.background->place(kTutorialShadePicture, kCenter, kConversationZ);
    return screen.add(make<Conversation>(shade, std::move(lines), first, std::move(onEnd)), kConversationZ)
        ->bubble;
}

Conversation::Conversation(Node* shade, Lines lines, Speaker first, std::function<void()> onEnd)
    : shade(shade), lines(std::move(lines)), speaker(first), onEnd(std::move(onEnd))
{
    showLine();
}

void Conversation::showLine()
{
    bubble = add(TutorialPopup::create(lines.at(lineIndex), speaker, [this] { showNextMessage(); }));
}

void Conversation::showNextMessage()
{
    bubble->removeFromParent();
    soundManager().playSfx("Sounds/tutorial_click.wav");
    speaker = speaker == Speaker::Cottie ? Speaker::Child : Speaker::Cottie;
    if (++lineIndex < lines.size()) {
        showLine();
        return;
    }
    shade->removeFromParent();
    removeFromParent();
    onEnd();
}

} // namespace lolly
