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

    /// Returns the first line's bubble. There must be at least one line.
    static TutorialPopup* start(BaseScene& screen, Lines lines, Speaker first, std::function<void()> onEnd);

    Conversation(Node* darkOverlay, Lines lines, Speaker first, std::function<void()> onEnd);

private:
    void showNextConversation();
    void showNextMessage();

    Node* darkOverlay;
    Lines currentConversation;
    Speaker speaker;
    std::function<void()> onEnd;
    std::size_t conversationIndex = 0;
    TutorialPopup* speechBubble = nullptr;
};

} // namespace lolly
