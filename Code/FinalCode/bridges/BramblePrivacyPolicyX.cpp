/*
 * Shows parents a panel with the privacy text, a link to the full policy and an accept button, as
 * long as the stored flag is unset. The constructor builds the header and the buttons first and
 * then the scrolling text, whose place is taken from the accept button. Accepting stores the flag
 * and slides the panel away, while the link only opens the page.
 */
#include "bridges/BramblePrivacyPolicyX.h"

#include "bridges/HostCalls.h"
#include "core/Settings.h"
#include "files/UserDefaults.h"
#include "screens/Widgets.h"
#include "widgets/ScrollView.h"

#include <cmath>

namespace lolly {
namespace {

constexpr char kAcceptedKey[] = "BramblePrivacyPolicy";
constexpr char kPageSetting[] = "PrivacyPolicyUrl";
constexpr char kFont[] = "Arial";
constexpr float kTextPixels = 20;
constexpr Color kLinkBlue{0, 0, 255};

std::string withoutScheme(const std::string& address)
{
    const std::string separator = "://";
    const std::size_t place = address.find(separator);
    return place == std::string::npos ? address : address.substr(place + separator.size());
}

std::string privacyText()
{
    return fmt::format(
        "PRIVACY POLICY:\nAs a designer of kids games, we understand how important privacy is in "
        "this modern, digital world. You can read our privacy policy here: {}.\n\n"
        "ADVERTISEMENT:\nThis app contains advertisements which may take you outside of our app.\n\n"
        "NEED HELP?\nContact us with any questions or comments: {}",
        withoutScheme(setting(kPageSetting)), setting("SupportEmail"));
}

} // namespace

void BramblePrivacyPolicyX::showPrivacyPolicy(Node& parent)
{
    if (!userDefaults().getBool(kAcceptedKey))
        parent.add(create());
}

BramblePrivacyPolicyX::BramblePrivacyPolicyX()
    : SlidingPanel("BrambleParentalControls/ppx_background.png", 3, 1)
{
    // The background goes first because setPrivacyText() places its view by acceptItem, which is
    // null until then.
    setBackground();
    setPrivacyText();
}

void BramblePrivacyPolicyX::setBackground()
{
    Sprite* header = Sprite::create("BrambleParentalControls/ppx_header.png");
    background->add(header, background->at(0.5f, 1) - header->at(0, 0.5f));
    Sprite* icon = Sprite::create(kAppIcon);
    header->add(icon, {0.9f * icon->width(), header->height() / 2});

    acceptItem = MenuItem::create("BrambleParentalControls/ppx_accept.png", [this] { okayBtnCallback(); });
    menu->add(acceptItem, {background->width() / 2, acceptItem->height() / 2 + 10});
    MenuItem* link = MenuItem::create(makeLabel("Privacy Policy", kTextPixels, kLinkBlue, kFont),
                                      privacyPolicyLinkCallback);
    menu->add(link, link->at(0.6f, 0.8f));
}

void BramblePrivacyPolicyX::setPrivacyText()
{
    const float wide = background->width();
    const float high = background->height();
    ScrollView* view = ScrollView::create({0.94f * wide, 0.4f * high}, ScrollView::Direction::Vertical);
    background->add(view, acceptItem->at(0.1f, 1.9f));
    // The content is 0.9 of the background's height and the view 0.4, which leaves half a
    // background's height to scroll.
    view->content()->setSize({0.94f * wide, 0.9f * high});

    const TextBox box{{0.9f * wide, high}, Align::Left, VerticalAlign::Top};
    // Rounded down to a whole size: at a content scale of 1.5, 20 / 1.5 gives 13.
    const float fontSize = std::floor(kTextPixels / director().contentScale());
    view->content()->add(Label::create(privacyText(), kFont, fontSize, kBlack, box), box.size.at(0.5f, 0.4f));
    view->setOffset({0, view->minOffset().y});
}

void BramblePrivacyPolicyX::privacyPolicyLinkCallback()
{
    // The full address is needed here; only the text on the panel has the scheme cut off.
    openURL(setting(kPageSetting));
}

void BramblePrivacyPolicyX::okayBtnCallback()
{
    // Stored and flushed before the slide starts, so the answer doesn't depend on the animation
    // reaching its end.
    userDefaults().setBool(kAcceptedKey, true);
    userDefaults().flush();
    removeFromParentWithAnimation();
}

} // namespace lolly
