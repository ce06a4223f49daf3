// The advert networks, by the codes that the host's callbacks use.
#pragma once

namespace lolly {

/// The host may report a code that is none of these.
enum class AdNetwork : int {
    /// Also what a list that is used up stands at.
    HouseAds = -1,
    IAd = 1,
    Leadbolt,
    PlayHaven,
    InMobi,
    Heyzap,
    Chartboost,
    AdColony,
    AdMob,
    Vungle,
    MobiGirl,
    Airpush,
    AppLovin,
    Flurry,
    StartApp,
};

} // namespace lolly
