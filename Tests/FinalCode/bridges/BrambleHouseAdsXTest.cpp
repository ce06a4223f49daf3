/*
 * Checks the game's own adverts on a launched screen: the interstitial, which covers the screen
 * and swallows taps, and the banner, which outlives screen changes. A button placed underneath
 * counts the taps that get through, and links are read from the recorded host calls.
 */
#include "bridges/BrambleHouseAdsX.h"

#include "core/Skyloft.h"
#include "screens/Widgets.h"
#include "support/GameTest.h"

namespace lolly {
namespace {

using namespace testing;

constexpr char kBanner[] = "BrambleHouseAds/Bramble_House_Banner_Portrait.png";
constexpr char kAdvert[] = "BrambleHouseAds/Bramble_House_Interstitial_Portrait.png";
constexpr char kCross[] = "BrambleHouseAds/Bramble_House_interstitial_close.png";
constexpr char kButtonBelow[] = "Dailog/button_ok.png";
constexpr char kStoreLink[] = "market://search?q=pub:Bramble Soft";

class HouseAdverts : public GameTest {
protected:
    void SetUp() override
    {
        Layer& below = launchPlain();
        below.add(Menu::create({makeButton(kButtonBelow, {100, 100}, [this] { ++tapsBelow; })}));
    }

    static BrambleHouseAdsX& adverts() { return BrambleHouseAdsX::sharedBrambleHouseAdsX(); }

    void showInterstitial()
    {
        adverts().BHA_showHouseInterstitialAd();
        // Lets the advert come fully into place before a test taps it.
        wait(1.1);
    }

    void changeScreen()
    {
        // The old screen goes without the advert having been closed, and the button below goes
        // with it.
        LoomApp::runScene(Scene::create(Layer::create()));
        wait(0.1);
    }

    int tapsBelow = 0;
};

TEST_F(HouseAdverts, TheInterstitialKeepsTapsFromTheScreenUntilItsCrossIsTapped)
{
    showInterstitial();
    // A second request while one is showing must not stack another on top.
    showInterstitial();
    EXPECT_THAT(seen(kAdvert), SizeIs(1));
    EXPECT_THAT(centerOf(kAdvert), IsNear({640, 360}));
    tapOn(kButtonBelow);
    EXPECT_EQ(tapsBelow, 0);

    tapOn(kCross);
    EXPECT_FALSE(sees(kAdvert));
    EXPECT_THAT(recorded.callsOf("openURL"), IsEmpty());
    // Shows that closing the advert also lifts the block on taps, not just the picture.
    tapOn(kButtonBelow);
    EXPECT_EQ(tapsBelow, 1);
}

TEST_F(HouseAdverts, TheInterstitialLeadsToTheStoreEvenAfterOneWasLeftOnAnotherScreen)
{
    showInterstitial();
    changeScreen();
    // The first advert vanished with its screen and was never closed, so the service must not take
    // it for still showing.
    showInterstitial();
    tapOn("BrambleHouseAds/Googleplay.png");
    EXPECT_THAT(recorded.callsOf("openURL"), ElementsAre(kStoreLink));
    EXPECT_FALSE(sees(kAdvert));
}

TEST_F(HouseAdverts, TheBannerStaysAtTheTopOfEveryScreenUntilItIsHidden)
{
    // Hiding before anything was shown must do no harm.
    adverts().BHA_hideHouseBannerAd();
    adverts().BHA_showHouseBannerAd();
    runFrame();
    adverts().BHA_showHouseBannerAd();
    runFrame();
    EXPECT_THAT(seen(kBanner), SizeIs(1));

    Skyloft::setPuffyDirector();
    changeScreen();
    // Positions count from the top here, so a centre at half its height puts the banner flush with
    // the upper edge.
    EXPECT_THAT(centerOf(kBanner), IsNear({640, boxOf(kBanner).size.height / 2}));
    tapOn(kBanner);
    EXPECT_THAT(recorded.callsOf("openURL"), ElementsAre(kStoreLink));

    adverts().BHA_hideHouseBannerAd();
    runFrame();
    EXPECT_FALSE(sees(kBanner));
}

} // namespace

} // namespace lolly
