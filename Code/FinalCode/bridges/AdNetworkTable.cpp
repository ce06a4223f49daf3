/*
 * Ties each network code to the functions that request and show its interstitials, and to those
 * that show and hide its banner. Small functions add the settings, tags and locations that a
 * bridge call needs, so that the dispatcher can run an action knowing nothing but the placement.
 * Interstitial rows live in one table, built at the first lookup, while a banner row is made
 * afresh for each call. A network without interstitials still has a row, for its display name.
 */
#include "bridges/AdNetworkTable.h"

#include "bridges/BrambleAdServiceX.h"
#include "bridges/BrambleHouseAdsX.h"
#include "bridges/networks/AdColonyX.h"
#include "bridges/networks/AdMobX.h"
#include "bridges/networks/Airpush.h"
#include "bridges/networks/ChartboostWrapper.h"
#include "bridges/networks/FlurryX.h"
#include "bridges/networks/HeyZapX.h"
#include "bridges/networks/InMobiX.h"
#include "bridges/networks/LeadboltX.h"
#include "bridges/networks/PlayHavenX.h"
#include "bridges/networks/StartAppX.h"
#include "bridges/networks/VungleX.h"
#include "core/Settings.h"

namespace lolly {
namespace {

using Placement = const std::string&;

// Heyzap is asked for an advert and told to show it under this same tag.
constexpr char kMenuTag[] = "main_menu";
constexpr char kFlurrySpace[] = "VIDEO_AD_SPACE";

// Fills an action that has no work to do. Unlike a null one it can be called, so the dispatcher
// still writes its line in the log.
void nothing() {}

// The host has no call for these.
constexpr auto BAS_PH_ShowInterstitial = nothing;
constexpr auto BAS_IM_ShowInterstitial = nothing;
constexpr auto BAS_AC_PlayVideoAd = nothing;
constexpr auto BAS_AM_InitInterstitial = nothing;
constexpr auto BAS_MG_StartInterstitial = nothing;
constexpr auto BAS_AL_showInterstitial = nothing;

// These pass nothing on.
constexpr auto BAS_HZ_InitIncentiveAd = HeyZapX::HZ_InitIncentiveAd;
constexpr auto BAS_HZ_ShowIncentiveAd = HeyZapX::HZ_ShowIncentiveAd;
constexpr auto BAS_AM_ShowInterstitial = AdMobX::AM_presentInterstial;
constexpr auto BAS_AM_HideBanner = AdMobX::AM_hideBanner;
constexpr auto BAS_LB_HideBanner = LeadboltX::hideBannerAds;
constexpr auto BAS_VG_PlayVideoAd = VungleX::playVideoAd;
constexpr auto BAS_VG_PlayIncentiveVideoAd = VungleX::playIncentivizedVungleAd;
constexpr auto BAS_AP_StartInterstitial = Airpush::startAirpushSmartAds;
constexpr auto BAS_SA_InitInterstitial = StartAppX::SA_initInterstial;
constexpr auto BAS_SA_ShowInterstitial = StartAppX::SA_presentInterstial;

void BAS_HA_ShowHouseAdInterstitial()
{
    BrambleHouseAdsX::sharedBrambleHouseAdsX().BHA_showHouseInterstitialAd();
}

void BAS_PH_InitInterstitial()
{
    PlayHavenX::PH_Initalize(setting("PlayHavenToken"), setting("PlayHavenSecret"), kMenuTag);
}

void BAS_IM_InitInterstitial()
{
    InMobiX::IM_initInterstitial(setting("InMobiAppId"), numberSetting("InMobiInterstitialSlot"));
}

void BAS_HZ_InitInterstitial()
{
    HeyZapX::HZ_InitInterstitial(kMenuTag, numberSetting("HeyzapId"));
}

void BAS_HZ_ShowInterstitial()
{
    HeyZapX::HZ_ShowInterstitial(kMenuTag);
}

// Caching and showing both take the location from here, so the advert that is shown is the one
// that was cached. "game_start" has its own location, and any other placement gets "cb_end_loop".
const char* chartboostLocation(Placement placement)
{
    return placement == kPlacementGameStart ? "cb_rev_loop" : "cb_end_loop";
}

void BAS_CB_Init()
{
    // The id and signature are set before the session that uses them starts.
    ChartboostWrapper::setAppId(setting("ChartboostAppId"));
    ChartboostWrapper::setAppSignature(setting("ChartboostAppSignature"));
    ChartboostWrapper::startSession();
}

void BAS_CB_InitInterstitial(Placement placement)
{
    // Runs at each request, so the session is started before the caching without a separate step
    // at launch.
    BAS_CB_Init();
    ChartboostWrapper::cacheInterstitial(chartboostLocation(placement));
}

void BAS_CB_ShowInterstitial(Placement placement)
{
    ChartboostWrapper::showInterstitial(chartboostLocation(placement));
}

void BAS_AC_Init()
{
    AdColonyX::initialize(setting("AdColonyAppId"), "end_loop");
}

void BAS_VG_Init()
{
    VungleX::initialize(setting("VungleAppId"));
}

void BAS_FR_InitInterstitial()
{
    FlurryX::initializeAds();
    // The space fetched here must be the one displayed later, hence the shared constant.
    FlurryX::fetchAdsForSpace(kFlurrySpace);
}

void BAS_FR_ShowInterstitial()
{
    FlurryX::displayAdsForSpace(kFlurrySpace);
}

void BAS_LB_InitBanner()
{
    LeadboltX::startAds(setting("LeadboltBannerSection"));
}

void BAS_AM_InitBanner()
{
    AdMobX::AM_initBanner(setting("AdMobBannerUnitId"), 0);
}

// Makes one action out of two functions and chooses between them when it runs: "game_incentive"
// calls the second, any other placement the first. The pointers are captured by value, so the
// action outlives this call. Neither is checked, so both must be non-null.
AdNetworkRow::Action plainOrIncentive(void (*plain)(), void (*incentive)())
{
    return [=](Placement placement) { placement == kPlacementGameIncentive ? incentive() : plain(); };
}

} // namespace

// The reference is to static data and stays valid, so callers may keep it. A code that is not in
// the table, such as 99, gets `unknown`: it has a name to print, but its null `logName` makes the
// dispatcher skip the request and the show.
const AdNetworkRow& networkRow(AdNetwork network)
{
    static const AdNetworkRow unknown{"No Ad Network found"};
    // A row with a `logName` must fill in both actions, because the dispatcher takes that name as
    // leave to run them. Rows with a display name alone, such as Leadbolt's, are passed over for
    // interstitials.
    static const std::map<AdNetwork, AdNetworkRow> rows = {
        {AdNetwork::HouseAds, {"House Ads", "BrambleHouseAd", nothing, BAS_HA_ShowHouseAdInterstitial}},
        {AdNetwork::IAd, {"iAds"}},
        {AdNetwork::Leadbolt, {"Leadbolt"}},
        {AdNetwork::PlayHaven, {"PlayHaven", "PlayHaven", BAS_PH_InitInterstitial, BAS_PH_ShowInterstitial}},
        {AdNetwork::InMobi, {"InMobi", "InMobi", BAS_IM_InitInterstitial, BAS_IM_ShowInterstitial}},
        {AdNetwork::Heyzap,
         {"Heyzap", "Heyzap", plainOrIncentive(BAS_HZ_InitInterstitial, BAS_HZ_InitIncentiveAd),
          plainOrIncentive(BAS_HZ_ShowInterstitial, BAS_HZ_ShowIncentiveAd)}},
        {AdNetwork::Chartboost,
         {"Chartboost", "Chartboost", BAS_CB_InitInterstitial, BAS_CB_ShowInterstitial}},
        {AdNetwork::AdColony, {"AdColony", "AdColony", BAS_AC_Init, BAS_AC_PlayVideoAd}},
        {AdNetwork::AdMob, {"AdMob", "AdMob", BAS_AM_InitInterstitial, BAS_AM_ShowInterstitial}},
        {AdNetwork::Vungle,
         {"Vungle", "Vungle", BAS_VG_Init,
          plainOrIncentive(BAS_VG_PlayVideoAd, BAS_VG_PlayIncentiveVideoAd)}},
        {AdNetwork::MobiGirl, {"MobiGirl", "MobiGirl", nothing, BAS_MG_StartInterstitial}},
        {AdNetwork::Airpush, {"Airpush", "Airpush", BAS_AP_StartInterstitial, nothing}},
        {AdNetwork::AppLovin, {"AppLovin", "AppLovin", nothing, BAS_AL_showInterstitial}},
        {AdNetwork::Flurry, {"Flurry", "Flurry", BAS_FR_InitInterstitial, BAS_FR_ShowInterstitial}},
        {AdNetwork::StartApp, {"StartApp", "StartApp", BAS_SA_InitInterstitial, BAS_SA_ShowInterstitial}},
    };
    const auto found = rows.find(network);
    return found == rows.end() ? unknown : found->second;
}

BannerRow bannerRow(AdNetwork network)
{
    // Null and `nothing` differ here: the dispatcher logs and calls `nothing`, but returns without
    // a word on null.
    switch (network) {
    case AdNetwork::Leadbolt:
        return {BAS_LB_InitBanner, BAS_LB_HideBanner};
    case AdNetwork::AdMob:
        return {BAS_AM_InitBanner, BAS_AM_HideBanner};
    case AdNetwork::HouseAds:
    case AdNetwork::IAd:
    case AdNetwork::InMobi:
        return {nothing, nothing};
    case AdNetwork::MobiGirl:
        // Showing is logged, while `hide` keeps its null default and leaves no line.
        return {.show = nothing};
    // Takes in the networks that have no banner as well as codes that the enum does not list.
    default:
        return {};
    }
}

} // namespace lolly
