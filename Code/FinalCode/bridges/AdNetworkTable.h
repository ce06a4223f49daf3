// What the advert dispatcher calls each network, and what it does to request and show its adverts.
#pragma once

#include "Loom++.h"
#include "base/Callback.h"
#include "bridges/AdNetwork.h"

namespace lolly {

struct AdNetworkRow {
    /// May take the placement.
    using Action = Callback<const std::string&>;

    const char* displayName;
    /// Null for a network that has no interstitials.
    const char* logName = nullptr;
    Action request;
    Action show;
};

struct BannerRow {
    /// Null where there is not even a line for the log.
    using Action = void (*)();

    Action show = nullptr;
    Action hide = nullptr;
};

/// An unknown code has a row that does nothing.
const AdNetworkRow& networkRow(AdNetwork network);
BannerRow bannerRow(AdNetwork network);

} // namespace lolly
