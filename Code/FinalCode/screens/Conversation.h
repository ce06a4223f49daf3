// A tutorial's talk between Cottie and a child. The screen darkens, the two take turns, and each
// tap brings the next line. It removes itself after the last.
#pragma once

#include "screens/TutorialPopup.h"

#include <vector>

namespace lolly {

class BaseScene;

class Conversation : public Node {
public:
    using Lines = std::vector<std::string>;

    /// Returns the first line's bubble. There must be at least one line. `priority` is the bubbles'
    /// (TutorialPopup::create).
    static TutorialPopup* start(BaseScene& screen, Lines lines, Speaker first, std::function<void()> onEnd,
                                int priority = TutorialPopup::kPriority);

    Conversation(Node* darkOverlay, Lines lines, Speaker first, std::function<void()> onEnd, int priority);

private:
    void showNextConversation();
    void showNextMessage();

    Node* darkOverlay;
    Lines currentConversation;
    Speaker speaker;
    std::function<void()> onEnd;
    int priority;
    std::size_t conversationIndex = 0;
    TutorialPopup* speechBubble = nullptr;
};

} // namespace lolly
