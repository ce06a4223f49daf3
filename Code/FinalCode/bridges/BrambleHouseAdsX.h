// The publisher's own adverts, which need no network: a banner that follows the player from screen
// to screen, and an interstitial. Both lead to the store's list of the publisher's games.
#pragma once

#include "Engine.h"
#include "bridges/BrambleHouseAdsBGX.h"

namespace lolly {

class BrambleHouseAdsX : public Node {
public:
    static BrambleHouseAdsX& sharedBrambleHouseAdsX();

    /// Showing what is up, or hiding what is down, does nothing.
    void BHA_showHouseBannerAd();
    void BHA_hideHouseBannerAd();
    void BHA_showHouseInterstitialAd();
    void BHA_hideHouseInterstitialAd();

    static void BHA_GotoStore();

private:
    void keepBannerOnScreen();
    MenuItem* makeInterstitial();

    static void BHA_BannerClicked() { BHA_GotoStore(); }
    void BHA_InterstitialClicked();
    void BHA_CrossClicked() { BHA_hideHouseInterstitialAd(); }

    Ref<Menu> bannerMenu;
    Ref<Menu> interstitialMenu;
    Ref<BrambleHouseAdsBGX> backgroundLayer;
};

} // namespace lolly
