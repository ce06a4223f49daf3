// The host knows these methods by exactly these names, odd spellings included.
#include "bridges/HostMethods.h"

#include "bridges/HostCalls.h"

namespace lolly {

// Each C string becomes a std::string in the argument list, here and in the functions below, so it
// must not be null and needs to live only until the call returns.
void GA_initServicesJNI(const char* trackingId)
{
    callHost(kAdsHandlerClass, "GAStartServices", {trackingId});
}

void GA_sendScreenMeasurementJNI(const char* screen)
{
    callHost(kAdsHandlerClass, "GASendScreenMeasure", {screen});
}

// Three strings give a signature with three String parameters, which the host receives in the
// order category, action, label.
void GA_sendEventJNI(const char* category, const char* action, const char* label)
{
    callHost(kAdsHandlerClass, "GASendEvent", {category, action, label});
}

void signInJni()
{
    callHost(kGameServicesClass, "signIn");
}

// The Java boolean arrives as an int, and callHost() turns a missing result into 0, so a host
// without the method reads as false.
bool showScoresJni()
{
    return callHost(kGameServicesClass, "showScores", {}, HostResult::Boolean) == 1;
}

// The score stays an int, so the host method is looked up with "(Ljava/lang/String;I)V".
void postScoreJni(const char* board, int score)
{
    callHost(kGameServicesClass, "postScore", {board, score});
}

// The signature is two strings and an I. The seconds are passed on as given, with no check of
// their range.
void BN_setupLocalNotificationsJNI(const char* title, const char* message, int seconds)
{
    callHost(kAdsHandlerClass, "BN_setupLocalNotifications", {title, message, seconds});
}

void rateAppJNI(const char* text)
{
    callHost(kAdsHandlerClass, "rateApp", {text});
}

void saveScreenshotToGalleryJNI(const char* album)
{
    callHost(kAdsHandlerClass, "saveScreenshotToGallery", {album});
}

void FB_postStoryjni(const char* text)
{
    callHost(kAdsHandlerClass, "postFBStory", {text});
}

void ac_initializeJNI(const char* appId)
{
    callHost(kAdsHandlerClass, "adcolonyInitialize", {appId});
}

// No arguments and no result make the signature "()V".
void AM_presentInterstialJNI()
{
    callHost(kAdsHandlerClass, "adMobPresentInterstaial");
}

void AM_initBannerJNI(const char* unitId)
{
    callHost(kAdsHandlerClass, "adMobInitializeBanner", {unitId});
}

void AM_hideBannerJNI()
{
    callHost(kAdsHandlerClass, "adMobHideBanner");
}

void startAirpushSmartAdsJNI()
{
    callHost(kAdsHandlerClass, "startAirPushSmartAds");
}

void initializeAdsJNI()
{
    callHost(kAdsHandlerClass, "flurryAdsInitializeAds");
}

void fetchAdsForSpaceJNI(const char* space)
{
    callHost(kAdsHandlerClass, "flurryAdsFetchAdsForSpace", {space});
}

void displayAdsForSpaceJNI(const char* space)
{
    callHost(kAdsHandlerClass, "flurryAdsDisplayAdsForSpace", {space});
}

void startSessionJNI(const char* key)
{
    callHost(kAdsHandlerClass, "flurryStartSession", {key});
}

void logEventJNI(const char* name)
{
    callHost(kAdsHandlerClass, "flurryLogEvent", {name});
}

// The id goes as an I, unlike the slot in IM_initInterstitialJNI().
void HZ_InitInterstitialJNI(const char* tag, int id)
{
    callHost(kAdsHandlerClass, "initHZInterstitial", {tag, id});
}

void HZ_ShowInterstitialJNI(const char* tag)
{
    callHost(kAdsHandlerClass, "showHZInterstitial", {tag});
}

void HZ_InitIncentiveAdJNI()
{
    callHost(kAdsHandlerClass, "initHZIncentivizedAd");
}

void HZ_ShowIncentiveAdJNI()
{
    callHost(kAdsHandlerClass, "showHZIncentivizedAd");
}

void IM_initInterstitialJNI(const char* appId, int slot)
{
    callHost(kAdsHandlerClass, "IM_InitInterstitial", {appId, std::int64_t{slot}});
}

void startAdsJNI(const char* section)
{
    callHost(kAdsHandlerClass, "startLeadBoltServices", {section});
}

void hideBannerAdsJNI()
{
    callHost(kAdsHandlerClass, "hideLeadBoltBannerAd");
}

void PH_InitalizeJNI(const char* placement)
{
    callHost(kAdsHandlerClass, "initializePHInterstial", {placement});
}

void SA_initInterstialJNI()
{
    callHost(kAdsHandlerClass, "initStartAppInterstitial");
}

void SA_presentInterstialJNI()
{
    callHost(kAdsHandlerClass, "showStartAppInterstitial");
}

// Goes to the host's Tapjoy class; the other calls here go to the ads handler or the game
// services.
void requestTapjoyConnectJNI(const char* appId, const char* secret)
{
    callHost(kTapjoyClass, "requestTapjoy", {appId, secret});
}

void initializeJNI(const char* appId)
{
    callHost(kAdsHandlerClass, "initializeVungle", {appId});
}

void playVideoAdJNI()
{
    callHost(kAdsHandlerClass, "playVungleAd");
}

// The result type is None, so the caller learns nothing here about whether the video was played.
void playIncentivizedVungleAdJNI()
{
    callHost(kAdsHandlerClass, "playIncentivizedVungleAd");
}

} // namespace lolly
