// Decides which network serves each advert. Every placement, and the banner, has a list of networks
// in order of preference, and moves down it as the host reports failures.
#pragma once

#include "Loom++.h"
#include "bridges/AdNetwork.h"

#include <map>
#include <optional>
#include <vector>

namespace lolly {

inline constexpr char kPlacementGameStart[] = "game_start";
inline constexpr char kPlacementGameEnd[] = "game_end";
inline constexpr char kPlacementGameIncentive[] = "game_incentive";

class BrambleAdServiceX {
public:
    using Networks = std::vector<AdNetwork>;

    static BrambleAdServiceX& sharedBrambleAdServiceX();
    BrambleAdServiceX(const BrambleAdServiceX&) = delete;
    BrambleAdServiceX& operator=(const BrambleAdServiceX&) = delete;

    /// Sets up the game's lists. Until then no interstitial or banner is served.
    void BAS_Initialize();
    /// Each starts at the head of its new list.
    void setNetworks(const std::string& placement, Networks networks);
    void setBannerNetworks(Networks networks);

    /// A placement that has no list, such as "game_mid", serves nothing.
    void BAS_InitInterstitial(const std::string& placement);
    void BAS_ShowInterstitial(const std::string& placement);
    void BAS_ShowBanner();
    void BAS_HideBanner();
    /// The page of other games. It works with adverts off too.
    void BAS_CB_InitMoreApps();
    void BAS_CB_ShowMoreApps();

    /// The host's callbacks. They take no lock, so they must come on the game's thread.
    void BAS_InterstitialFailedToLoad(AdNetwork network, const std::string& placement);
    void BAS_BannerFailedToLoad(AdNetwork network);
    void BAS_BannerLoaded(AdNetwork network);
    void BAS_RewardUser();
    void BAS_showNativeMessageBox(const std::optional<std::string>& title,
                                  const std::optional<std::string>& message);

    static std::string getNetworkName(AdNetwork network);
    static bool isNetworkAvailable(AdNetwork network, const Networks& list);
    /// -1 when it is not there.
    static int indexOfNetworkInList(AdNetwork network, const Networks& list);

private:
    /// A list, and how far down it the failures have led.
    struct Chain {
        bool isUsedUp() const { return index >= std::ssize(networks); }
        AdNetwork current() const { return isUsedUp() ? AdNetwork::HouseAds : networks[index]; }
        /// One that is used up still serves if it lists the house adverts.
        bool canServe() const { return isNetworkAvailable(current(), networks); }

        Networks networks;
        int index = 0;
    };

    BrambleAdServiceX() = default;
    /// Null when adverts are off or the placement has no list.
    Chain* chainOf(const std::string& placement);
    bool servesBanners() const { return showAds && bannerNetworks.canServe(); }

    bool showAds = false;
    std::map<std::string, Chain> networksByPlacement;
    Chain bannerNetworks;
};

} // namespace lolly
