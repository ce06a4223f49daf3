// The host's classes, and the one way in which the bridges call their static methods.
#pragma once

#include "Loom++.h"
#include "app/Host.h"

namespace lolly {

inline constexpr char kAdsHandlerClass[] = "com/bramblesoft/AdNetworks/AdsHandler";
inline constexpr char kChartboostClass[] = "com/bramblesoft/AdNetworks/ChartboostHandler";
inline constexpr char kTapjoyClass[] = "com/bramblesoft/AdNetworks/TapjoyHandler";
inline constexpr char kGameServicesClass[] = "com/android/googleplayservices/GameCenter";
inline constexpr char kActivityClass[] = "com/bramblesoft/lollyvale/GameActivity";

/// By its letter in a signature.
enum class HostResult : char { None = 'V', Boolean = 'Z', Int = 'I' };

/// The signature follows from the arguments' types. A method that the host lacks gives 0.
int callHost(const char* classPath, const char* method, std::vector<HostArgument> arguments = {},
             HostResult result = HostResult::None);

/// Asks the host to open a web or store link.
void openURL(const std::string& link);

} // namespace lolly
