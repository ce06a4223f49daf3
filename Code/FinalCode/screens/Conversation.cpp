/*
 * Runs a chain of bubbles: showNextConversation() shows the line at the index, and a tap leads to
 * showNextMessage(), which removes that bubble, swaps the speaker and shows the next line or ends
 * the talk.
 */
#include "screens/Conversation.h"

#include "core/SoundManager.h"
#include "screens/BaseScene.h"
#include "screens/Spotlight.h"

namespace lolly {

namespace {

constexpr int kConversationZ = 100;

} // namespace

TutorialPopup* Conversation::start(BaseScene& screen, Lines lines, Speaker first, std::function<void()> onEnd,
                                   int priority)
{
    // The shade lies on the background, so that the HUD bar and the settings stay bright.
    auto* darkOverlay = screen.background->place(kTutorialShadePicture, kCenter, kConversationZ);
    // The first tap removes the bubble returned here, and later lines get bubbles of their own, so
    // callers must not use the pointer past that tap.
    return screen
        .add(make<Conversation>(darkOverlay, std::move(lines), first, std::move(onEnd), priority),
             kConversationZ)
        ->speechBubble;
}

Conversation::Conversation(Node* darkOverlay, Lines lines, Speaker first, std::function<void()> onEnd,
                           int priority)
    : darkOverlay(darkOverlay),
      currentConversation(std::move(lines)),
      speaker(first),
      onEnd(std::move(onEnd)),
      priority(priority)
{
    showNextConversation();
}

void Conversation::showNextConversation()
{
    speechBubble = add(TutorialPopup::create(
        currentConversation.at(conversationIndex), speaker, [this] { showNextMessage(); }, priority));
}

void Conversation::showNextMessage()
{
    speechBubble->removeFromParent();
    soundManager().playSfx("Sounds/tutorial_click.wav");
    speaker = speaker == Speaker::Cottie ? Speaker::Child : Speaker::Cottie;
    if (++conversationIndex < currentConversation.size()) {
        showNextConversation();
        return;
    }
    // The shade is a child of the background, not of this node, so it has to be removed on its
    // own.
    darkOverlay->removeFromParent();
    removeFromParent();
    onEnd();
}

} // namespace lolly
