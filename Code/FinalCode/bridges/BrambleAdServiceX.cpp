/*
 * Runs the advert calls of the network that each placement, or the banner, currently stands at,
 * and logs them. A request or a show finds the chain, takes its current network and calls the
 * action in that network's row. A failure moves the chain on and tries again at once, and a banner
 * that loads late can move its chain back. BAS_Initialize has to come first, because `showAds`
 * starts false and gates interstitials and banners alike.
 */
#include "bridges/BrambleAdServiceX.h"

#include "base/Log.h"
#include "bridges/AdNetworkTable.h"
#include "bridges/GoogleAnalyticsX.h"
#include "bridges/networks/ChartboostWrapper.h"
#include "core/GameManager.h"

#include <algorithm>

namespace lolly {
namespace {

// Adverts at the end of a game are counted as "CrossPromotion" and the others as "Monetization".
// AdMob served at "game_start" sends "Monetization", "Ad_Served" and "Interstitial_Served_AdMob".
void reportInterstitial(const std::string& placement, const std::string& outcome, AdNetwork network)
{
    GoogleAnalyticsX::GA_sendEvent(
        placement == kPlacementGameEnd ? "CrossPromotion" : "Monetization", "Ad_" + outcome,
        "Interstitial_" + outcome + "_" + BrambleAdServiceX::getNetworkName(network));
}

void logInterstitial(const char* method, const char* network, const std::string& placement)
{
    logLine("Bramble Ad Services | Ad Type: Interstistial | Method: {} | Network: {} | Placement: {}", method,
            network, placement);
}

void runBannerAction(const char* method, const char* network, BannerRow::Action action)
{
    if (!action)
        return;
    logLine("Bramble Ad Services | Ad Type: Banner | Method: {} | Network: {}", method, network);
    action();
}

} // namespace

BrambleAdServiceX& BrambleAdServiceX::sharedBrambleAdServiceX()
{
    static BrambleAdServiceX instance;
    return instance;
}

void BrambleAdServiceX::BAS_Initialize()
{
    // Read just here, so a later change of `isAdsOff` has no effect until this runs again.
    showAds = !gameManager().isAdsOff;
    setNetworks(kPlacementGameStart, {AdNetwork::AdMob});
    setNetworks(kPlacementGameEnd, {AdNetwork::Chartboost});
    setNetworks(kPlacementGameIncentive, {AdNetwork::Heyzap});
    setBannerNetworks({AdNetwork::AdMob});
}

void BrambleAdServiceX::setNetworks(const std::string& placement, Networks networks)
{
    // Assigning a whole Chain, and not its list alone, is what puts the index back to 0.
    networksByPlacement[placement] = {std::move(networks)};
}

void BrambleAdServiceX::setBannerNetworks(Networks networks)
{
    bannerNetworks = {std::move(networks)};
}

// Looks up with `find`, so that asking for an unknown placement does not add an empty chain. The
// pointer leads into the map and stays valid while other placements are added.
BrambleAdServiceX::Chain* BrambleAdServiceX::chainOf(const std::string& placement)
{
    const auto found = networksByPlacement.find(placement);
    return showAds && found != networksByPlacement.end() ? &found->second : nullptr;
}

// Does not ask `canServe`, as showing does. A chain that is used up stands at the house adverts,
// whose request does nothing beyond the report and the log line.
void BrambleAdServiceX::BAS_InitInterstitial(const std::string& placement)
{
    const Chain* chain = chainOf(placement);
    if (!chain)
        return;
    const AdNetwork network = chain->current();
    reportInterstitial(placement, "Requested", network);
    if (const AdNetworkRow& row = networkRow(network); row.logName) {
        logInterstitial("Init", row.logName, placement);
        row.request(placement);
    }
}

void BrambleAdServiceX::BAS_ShowInterstitial(const std::string& placement)
{
    const Chain* chain = chainOf(placement);
    if (!chain || !chain->canServe())
        return;
    const AdNetwork network = chain->current();
    reportInterstitial(placement, "Served", network);
    if (const AdNetworkRow& row = networkRow(network); row.logName) {
        logInterstitial("Show", row.logName, placement);
        row.show(placement);
    }
}

void BrambleAdServiceX::BAS_InterstitialFailedToLoad(AdNetwork network, const std::string& placement)
{
    if (!showAds)
        return;
    logInterstitial("Failed to Load", networkRow(network).displayName, placement);
    Chain* chain = chainOf(placement);
    // Only a failure of the network that the chain stands at counts. With Chartboost then Heyzap,
    // the first Chartboost failure moves the index to 1 and requests Heyzap; a second one from
    // Chartboost is logged and dropped, so Heyzap is not skipped.
    if (!chain || !chain->canServe() || chain->current() != network)
        return;
    // A chain that is used up gets this far only if its list names the house adverts and they
    // failed. Its index then stays at the end.
    if (!chain->isUsedUp()) {
        reportInterstitial(placement, "Failed", network);
        ++chain->index;
    }
    BAS_InitInterstitial(placement);
}

void BrambleAdServiceX::BAS_ShowBanner()
{
    const AdNetwork network = bannerNetworks.current();
    if (servesBanners())
        runBannerAction("Show", networkRow(network).displayName, bannerRow(network).show);
}

void BrambleAdServiceX::BAS_HideBanner()
{
    const AdNetwork network = bannerNetworks.current();
    if (servesBanners())
        runBannerAction("Hide", networkRow(network).displayName, bannerRow(network).hide);
}

void BrambleAdServiceX::BAS_BannerFailedToLoad(AdNetwork)
{
    if (!servesBanners())
        return;
    if (!bannerNetworks.isUsedUp())
        ++bannerNetworks.index;
    // Tests `servesBanners` again, since the step may have used up the list. With AdMob alone, one
    // failure leads to the house adverts, which are not listed, and nothing is shown.
    BAS_ShowBanner();
}

// Goes back to a preferred network that loads after it was passed over. With Leadbolt then AdMob
// and the index at 1, Leadbolt's 0 is lower and takes over, while AdMob's own 1 changes nothing.
void BrambleAdServiceX::BAS_BannerLoaded(AdNetwork network)
{
    const int index = indexOfNetworkInList(network, bannerNetworks.networks);
    if (!servesBanners() || index < 0 || index >= bannerNetworks.index)
        return;
    // Hiding acts on the current network, so it must come before the index changes.
    BAS_HideBanner();
    bannerNetworks.index = index;
    BAS_ShowBanner();
}

void BrambleAdServiceX::BAS_CB_InitMoreApps()
{
    ChartboostWrapper::cacheMoreApps();
}

void BrambleAdServiceX::BAS_CB_ShowMoreApps()
{
    ChartboostWrapper::showMoreApps();
}

void BrambleAdServiceX::BAS_RewardUser()
{
    logLine("Reward Called!");
    showMessageBox("Character Unlocked", "Success !!");
}

void BrambleAdServiceX::BAS_showNativeMessageBox(const std::optional<std::string>& title,
                                                 const std::optional<std::string>& message)
{
    // A missing title or message suppresses the box, but an empty string counts as present.
    if (title && message)
        showMessageBox(*title, *message);
}

std::string BrambleAdServiceX::getNetworkName(AdNetwork network)
{
    return networkRow(network).displayName;
}

bool BrambleAdServiceX::isNetworkAvailable(AdNetwork network, const Networks& list)
{
    return indexOfNetworkInList(network, list) >= 0;
}

int BrambleAdServiceX::indexOfNetworkInList(AdNetwork network, const Networks& list)
{
    const auto found = std::ranges::find(list, network);
    // For a network listed twice this is the first position.
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

} // namespace lolly
