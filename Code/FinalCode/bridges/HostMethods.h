// The host's methods as C functions, one each. Game code reaches them through the bridge classes.
#pragma once

namespace lolly {

extern "C" {

// C linkage allows no overloads, and the namespace doesn't keep such names apart, so each name
// here has to be unique among the C functions of the whole program.
void GA_initServicesJNI(const char* trackingId);
void GA_sendScreenMeasurementJNI(const char* screen);
void GA_sendEventJNI(const char* category, const char* action, const char* label);

void signInJni();
// True only when the host answers 1.
bool showScoresJni();
void postScoreJni(const char* board, int score);

void BN_setupLocalNotificationsJNI(const char* title, const char* message, int seconds);

void rateAppJNI(const char* text);

void saveScreenshotToGalleryJNI(const char* album);

void FB_postStoryjni(const char* text);

void ac_initializeJNI(const char* appId);

void AM_presentInterstialJNI();
void AM_initBannerJNI(const char* unitId);
void AM_hideBannerJNI();

void startAirpushSmartAdsJNI();

// This function and the four after it are for Flurry, which their names don't say.
void initializeAdsJNI();
void fetchAdsForSpaceJNI(const char* space);
void displayAdsForSpaceJNI(const char* space);
void startSessionJNI(const char* key);
void logEventJNI(const char* name);

void HZ_InitInterstitialJNI(const char* tag, int id);
void HZ_ShowInterstitialJNI(const char* tag);
void HZ_InitIncentiveAdJNI();
void HZ_ShowIncentiveAdJNI();

// The host takes the slot as a 64-bit long, though it is an int here.
void IM_initInterstitialJNI(const char* appId, int slot);

// This one and the next are for Leadbolt.
void startAdsJNI(const char* section);
void hideBannerAdsJNI();

void PH_InitalizeJNI(const char* placement);

void SA_initInterstialJNI();
void SA_presentInterstialJNI();

void requestTapjoyConnectJNI(const char* appId, const char* secret);

// This one and the next are for Vungle.
void initializeJNI(const char* appId);
void playVideoAdJNI();
void playIncentivizedVungleAdJNI();

} // extern "C"

} // namespace lolly
