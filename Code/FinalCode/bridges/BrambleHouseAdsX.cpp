/*
 * Puts the publisher's banner and interstitial on the running scene and takes them down again. A
 * task that runs at each frame keeps the banner on whatever scene is current, while the
 * interstitial is a dimming layer with a menu above it that slides in. The Refs held here show
 * what is up, so the show and hide calls can be repeated.
 */
#include "bridges/BrambleHouseAdsX.h"

#include "bridges/HostCalls.h"

namespace lolly {
namespace {

constexpr bool kIsPortrait = true;
constexpr bool kIsBannerAtTop = true;
constexpr char kPublisherLink[] = "market://search?q=pub:Bramble Soft";

std::string advertPicture(const char* kind)
{
    return fmt::format("BrambleHouseAds/Bramble_House_{}_{}.png", kind,
                       kIsPortrait ? "Portrait" : "Landscape");
}

// The dimming layer claims each touch at -10,000, and lower numbers are served first. A menu at
// -10,001 gets its taps before they are swallowed.
Menu* menuAheadOfDimming(MenuItem* item)
{
    Menu* menu = Menu::create({item});
    menu->claimTouches(BrambleHouseAdsBGX::kPriority - 1);
    return menu;
}

// Accepts a null Ref, and clears the one it is given, so a second call does nothing and the node
// is not kept alive from here.
template <class T>
void takeDown(Ref<T>& node)
{
    if (node)
        node->removeFromParent();
    node = nullptr;
}

} // namespace

BrambleHouseAdsX& BrambleHouseAdsX::sharedBrambleHouseAdsX()
{
    // Never freed: its nodes must not be destroyed after the engine.
    static const auto* instance = new Ref(make<BrambleHouseAdsX>());
    return **instance;
}

void BrambleHouseAdsX::BHA_showHouseBannerAd()
{
    director().setNotificationNode(this);
    schedule("banner", kFrameSeconds, [this] { keepBannerOnScreen(); });
}

void BrambleHouseAdsX::BHA_hideHouseBannerAd()
{
    director().setNotificationNode(nullptr);
    takeDown(bannerMenu);
}

void BrambleHouseAdsX::keepBannerOnScreen()
{
    Scene* scene = director().runningScene();
    // A banner whose parent is another scene was left behind by a change of screen, and falls
    // through to be replaced.
    if (!scene || (bannerMenu && bannerMenu->parent() == scene))
        return;
    // Made anew for each screen, because the levels have a design resolution of their own.
    takeDown(bannerMenu);
    MenuItem* banner = MenuItem::create(advertPicture("Banner"), BHA_BannerClicked);
    const Size window = director().windowSize();
    // The position is that of the banner's centre, so half its height brings it flush with the
    // edge: in a window 800 high, a banner of 100 is centred at 750.
    const float inset = banner->height() / 2;
    banner->setPosition({window.width / 2, kIsBannerAtTop ? window.height - inset : inset});
    bannerMenu = scene->add(Menu::create({banner}));
}

void BrambleHouseAdsX::BHA_showHouseInterstitialAd()
{
    Scene* scene = director().runningScene();
    // One that has left the stage with its screen is down.
    if (!scene || (interstitialMenu && interstitialMenu->isOnStage()))
        return;
    backgroundLayer = scene->add(BrambleHouseAdsBGX::create());
    // Starts one window height up, out of sight, and at z 1 to be drawn over the dimming. The ease
    // carries it slightly past its place before it settles.
    interstitialMenu =
        scene->add(menuAheadOfDimming(makeInterstitial()), {0, director().windowSize().height}, 1);
    interstitialMenu->run(moveTo(1, {0, 0}).eased(ease::backOut));
}

// The cross and the badge are children of the advert, so they slide and scale along with it.
MenuItem* BrambleHouseAdsX::makeInterstitial()
{
    MenuItem* advert = MenuItem::create(advertPicture("Interstitial"), [this] { BHA_InterstitialClicked(); });
    advert->setPosition(director().windowSize().center());
    advert->setScale(kIsPortrait ? 1 : 0.9f, kIsPortrait ? 0.8f : 1);

    MenuItem* cross = MenuItem::create("BrambleHouseAds/Bramble_House_interstitial_close.png",
                                       [this] { BHA_CrossClicked(); });
    // Centres the cross 0.6 of its own size in from the corner: one 50 wide lies 30 from the edge,
    // which leaves a gap of 5.
    cross->setPosition(advert->at(1, 1) - cross->at(0.6f, 0.6f));
    advert->add(menuAheadOfDimming(cross));

    Sprite* badge = Sprite::create("BrambleHouseAds/Googleplay.png");
    advert->add(badge, kIsPortrait ? Point{1.85f * badge->width(), 0.32f * advert->height()}
                                   : badge->at(0.8f, 2.3f));
    return advert;
}

void BrambleHouseAdsX::BHA_hideHouseInterstitialAd()
{
    takeDown(backgroundLayer);
    takeDown(interstitialMenu);
}

void BrambleHouseAdsX::BHA_InterstitialClicked()
{
    BHA_GotoStore();
    BHA_hideHouseInterstitialAd();
}

void BrambleHouseAdsX::BHA_GotoStore()
{
    openURL(kPublisherLink);
}

} // namespace lolly
