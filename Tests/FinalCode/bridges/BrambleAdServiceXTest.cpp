/*
 * Checks how the advert service picks a network for each placement and what it sends to it. Calls
 * to the host are recorded instead of carried out, and the tests compare them with the reported
 * events and log lines. Each placement has its own list of networks and its own place in it; a
 * failure of the network in use moves that place on, and the house adverts come last. Because
 * takeNetworkCalls() clears the whole record, events and log lines have to be checked before it.
 */
#include "bridges/BrambleAdServiceX.h"

#include "core/GameManager.h"
#include "support/GameTest.h"

namespace lolly {
namespace {

using namespace testing;
using enum AdNetwork;

class Adverts : public GameTest {
protected:
    void SetUp() override
    {
        launchPlain();
        // Drops what the launch itself recorded, so the tests start from an empty record.
        recorded.clear();
    }

    /// What has gone to the networks since the last time: "method(argument|argument)".
    std::string takeNetworkCalls()
    {
        std::string calls;
        for (const HostCall& call : recorded.hostCalls)
            if (call.method != "GASendEvent")
                calls += fmt::format("{}{}({})", calls.empty() ? "" : " ", call.method,
                                     recorded.callsOf(call.method).at(0));
        // Clears events and log lines too, so that the next step can be checked on its own.
        recorded.clear();
        return calls;
    }

    BrambleAdServiceX& adverts = BrambleAdServiceX::sharedBrambleAdServiceX();
};

TEST_F(Adverts, EachNetworkIsAskedInItsOwnWay)
{
    // What one network should receive for one placement. An empty request or show means that no
    // call to the host is expected, though the event and the log line still are.
    struct Row {
        AdNetwork network;
        std::string placement;
        std::string name;
        std::string request;
        std::string show;
    };
    // The session is opened again by each request for this network, so both of its rows start with
    // these calls.
    const std::string session = "setAppId(8e4a0f6d2c91b7e35a48d1f0) "
                                "setAppSignature(7f1e3d5c9a0b2846e6c4a8f0d3b5197e2c6a8d40) startSession() ";
    const Row rows[] = {
        {PlayHaven, "game_start", "PlayHaven", "initializePHInterstial(main_menu)", ""},
        {InMobi, "game_start", "InMobi", "IM_InitInterstitial(e7f3c1a9d4b2608e5c7a1f3b9d0e6c42|580273946)",
         ""},
        {Heyzap, "game_start", "Heyzap", "initHZInterstitial(main_menu|412096573)",
         "showHZInterstitial(main_menu)"},
        {Heyzap, "game_incentive", "Heyzap", "initHZIncentivizedAd()", "showHZIncentivizedAd()"},
        {Chartboost, "game_start", "Chartboost", session + "cacheInterstitial(cb_rev_loop)",
         "showInterstitial(cb_rev_loop)"},
        {Chartboost, "game_mid", "Chartboost", session + "cacheInterstitial(cb_end_loop)",
         "showInterstitial(cb_end_loop)"},
        {AdColony, "game_start", "AdColony", "adcolonyInitialize(a0c8e6b4d2f1379)", ""},
        {AdMob, "game_start", "AdMob", "", "adMobPresentInterstaial()"},
        {Vungle, "game_start", "Vungle", "initializeVungle(9d1b7f3a5c0e2846)", "playVungleAd()"},
        {Vungle, "game_incentive", "Vungle", "initializeVungle(9d1b7f3a5c0e2846)",
         "playIncentivizedVungleAd()"},
        {MobiGirl, "game_start", "MobiGirl", "", ""},
        {Airpush, "game_start", "Airpush", "startAirPushSmartAds()", ""},
        {AppLovin, "game_start", "AppLovin", "", ""},
        {Flurry, "game_start", "Flurry", "flurryAdsInitializeAds() flurryAdsFetchAdsForSpace(VIDEO_AD_SPACE)",
         "flurryAdsDisplayAdsForSpace(VIDEO_AD_SPACE)"},
        {StartApp, "game_start", "StartApp", "initStartAppInterstitial()", "showStartAppInterstitial()"}};

    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto logLineOf = [&](const std::string& method) {
            return "Bramble Ad Services | Ad Type: Interstistial | Method: " + method +
                   " | Network: " + row.name + " | Placement: " + row.placement;
        };
        // A list of one network makes it the one in use, so the rows do not depend on each other.
        adverts.setNetworks(row.placement, {row.network});
        adverts.BAS_InitInterstitial(row.placement);
        EXPECT_THAT(events(), ElementsAre("Monetization|Ad_Requested|Interstitial_Requested_" + row.name));
        EXPECT_THAT(recorded.logLines, ElementsAre(logLineOf("Init")));
        EXPECT_EQ(takeNetworkCalls(), row.request);

        adverts.BAS_ShowInterstitial(row.placement);
        EXPECT_THAT(events(), ElementsAre("Monetization|Ad_Served|Interstitial_Served_" + row.name));
        EXPECT_THAT(recorded.logLines, ElementsAre(logLineOf("Show")));
        EXPECT_EQ(takeNetworkCalls(), row.show);
    }
}

TEST_F(Adverts, AFailureOfTheNetworkInUseMovesOnUntilTheListIsUsedUp)
{
    adverts.setNetworks("game_end", {AdMob, StartApp});
    // StartApp is on the list but not in use yet, so its failure is logged and changes nothing. A
    // value outside the enumeration is logged as not found.
    adverts.BAS_InterstitialFailedToLoad(StartApp, "game_end");
    adverts.BAS_InterstitialFailedToLoad(AdNetwork{77}, "game_end");
    EXPECT_THAT(recorded.logLines, ElementsAre(HasSubstr("Failed to Load | Network: StartApp"),
                                               HasSubstr("No Ad Network found")));
    EXPECT_THAT(recorded.hostCalls, IsEmpty());

    adverts.BAS_InterstitialFailedToLoad(AdMob, "game_end");
    // AdMob is no longer in use after its first failure, so this late repeat is ignored and
    // StartApp keeps its turn.
    adverts.BAS_InterstitialFailedToLoad(AdMob, "game_end");
    adverts.BAS_InterstitialFailedToLoad(StartApp, "game_end");
    // The house adverts stepped in when the list was used up. Once they fail too, nothing remains,
    // and the show that follows reports no event and makes no call.
    adverts.BAS_InterstitialFailedToLoad(HouseAds, "game_end");
    adverts.BAS_ShowInterstitial("game_end");
    // This placement reports under "CrossPromotion", where the others tested here use
    // "Monetization".
    EXPECT_THAT(events(), ElementsAre("CrossPromotion|Ad_Failed|Interstitial_Failed_AdMob",
                                      "CrossPromotion|Ad_Requested|Interstitial_Requested_StartApp",
                                      "CrossPromotion|Ad_Failed|Interstitial_Failed_StartApp",
                                      "CrossPromotion|Ad_Requested|Interstitial_Requested_House Ads"));
    EXPECT_EQ(takeNetworkCalls(), "initStartAppInterstitial()");

    // This placement was not touched above and still serves from AdMob.
    adverts.BAS_ShowInterstitial("game_start");
    EXPECT_EQ(takeNetworkCalls(), "adMobPresentInterstaial()") << "other placements keep their place";
}

TEST_F(Adverts, AListWithTheHouseAdvertsFallsBackOnThemForGood)
{
    adverts.setNetworks("game_start", {HouseAds, AdMob});
    // The house adverts fail first and the turn passes to AdMob. When that fails as well, the
    // house adverts are shown after all, as they are on the list.
    adverts.BAS_InterstitialFailedToLoad(HouseAds, "game_start");
    adverts.BAS_InterstitialFailedToLoad(AdMob, "game_start");
    adverts.BAS_ShowInterstitial("game_start");
    waitFor("BrambleHouseAds/Bramble_House_Interstitial_Portrait.png", 1);
    EXPECT_EQ(events().back(), "Monetization|Ad_Served|Interstitial_Served_House Ads");
}

TEST_F(Adverts, AnyBannerFailureMovesOnAndAPreferredNetworkTakesTheBannerBack)
{
    adverts.setBannerNetworks({AdMob, Leadbolt});
    adverts.BAS_ShowBanner();
    EXPECT_THAT(recorded.logLines,
                ElementsAre("Bramble Ad Services | Ad Type: Banner | Method: Show | Network: AdMob"));
    EXPECT_EQ(takeNetworkCalls(), "adMobInitializeBanner(c7d90fa3e6b48f2)");

    // Unlike with interstitials, the failure need not come from the network in use: Vungle is not
    // even on the list, yet the banner moves on to Leadbolt.
    adverts.BAS_BannerFailedToLoad(Vungle);
    adverts.BAS_BannerLoaded(Leadbolt);
    // Neither message changes anything: Leadbolt is already in use and Vungle is not on the list.
    adverts.BAS_BannerLoaded(Vungle);
    EXPECT_EQ(takeNetworkCalls(), "startLeadBoltServices(640375918)");
    // AdMob stands before Leadbolt on the list, so its late success hides the Leadbolt banner and
    // starts AdMob again. Hiding then goes to AdMob alone.
    adverts.BAS_BannerLoaded(AdMob);
    adverts.BAS_HideBanner();
    EXPECT_EQ(takeNetworkCalls(),
              "hideLeadBoltBannerAd() adMobInitializeBanner(c7d90fa3e6b48f2) adMobHideBanner()");

    adverts.setBannerNetworks({AdMob});
    // The only network has failed, so the list is used up. Neither a late success nor a new show
    // brings it back.
    adverts.BAS_BannerFailedToLoad(AdMob);
    adverts.BAS_BannerLoaded(AdMob);
    adverts.BAS_ShowBanner();
    EXPECT_EQ(takeNetworkCalls(), "");
}

TEST_F(Adverts, NothingIsServedWithoutAListOrWithAdvertsOffButMoreGamesStillOpens)
{
    // This placement was given no list, so adverts are still on here and yet nothing happens.
    adverts.BAS_InitInterstitial("game_mid");
    adverts.BAS_ShowInterstitial("game_mid");

    gameManager().isAdsOff = true;
    adverts.BAS_Initialize();
    adverts.BAS_InitInterstitial("game_end");
    adverts.BAS_ShowInterstitial("game_end");
    adverts.BAS_InterstitialFailedToLoad(Chartboost, "game_end");
    adverts.BAS_ShowBanner();
    // Opens a page the player asked for, so it is not held back by the switch.
    adverts.BAS_CB_ShowMoreApps();
    EXPECT_THAT(events(), IsEmpty());
    EXPECT_THAT(recorded.logLines, IsEmpty());
    EXPECT_EQ(takeNetworkCalls(), "showMoreApps()");
}

} // namespace

} // namespace lolly
