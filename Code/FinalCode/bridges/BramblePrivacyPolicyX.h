// The privacy notice for parents. Once accepted it is never shown again on that device.
#pragma once

#include "bridges/SlidingPanel.h"

namespace lolly {

class BramblePrivacyPolicyX : public SlidingPanel {
public:
    /// Does nothing when the notice has been accepted.
    static void showPrivacyPolicy(Node& parent);

    static BramblePrivacyPolicyX* create() { return make<BramblePrivacyPolicyX>(); }
    BramblePrivacyPolicyX();

private:
    void setBackground();
    void setPrivacyText();
    static void privacyPolicyLinkCallback();
    void okayBtnCallback();

    MenuItem* acceptItem = nullptr;
};

} // namespace lolly
