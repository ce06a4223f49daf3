/*
 * Runs the app's life cycle and answers questions about its window. launch() measures the frame
 * once, before startApp(), so the app can already ask about its shape while it starts.
 */
#include "LoomApp.h"

#include "LoomProfile.h"
#include "audio/Audio.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "scene/Director.h"

#include <algorithm>
#include <cmath>

namespace lolly {

LoomApp::~LoomApp()
{
    audio().stopAll();
    LoomProfile::forgetProfiles();
    logLine("LoomApp exited cleanly");
}

void LoomApp::launch()
{
    launchTime = getCurrentTimeInSeconds();
    logLine("LoomApp launched");

    const Size frame = director().frameSize();
    longSidePixels = std::max(frame.width, frame.height);
    shortSidePixels = std::min(frame.width, frame.height);
    hd = longSidePixels >= 960;
    // 1280x720 is HD but no tablet; 1024x600 is both, by its long side alone.
    tablet = longSidePixels == 1024 || shortSidePixels >= 768;
    logLine("LoomApp window is {:.0f}x{:.0f} pixels, HD {}, tablet {}", longSidePixels, shortSidePixels,
            hd ? "yes" : "no", tablet ? "yes" : "no");

    startApp();
    logLine("LoomApp launch took {:.2f} seconds", getCurrentTimeInSeconds() - launchTime);
}

void LoomApp::onBackground()
{
    // Frames stop before pauseApp(), and start again before resumeApp().
    director().stopFrames();
    pauseApp();
}

void LoomApp::onForeground()
{
    ++foregrounds;
    director().startFrames();
    resumeApp();
}

bool LoomApp::hasAspect(float longSide, float shortSide)
{
    // 1280x720 gives 1.778, so 16 by 9 fits, while 3 by 2, at 1.5, does not.
    return std::abs(longSidePixels / shortSidePixels - longSide / shortSide) < 0.05f;
}

bool LoomApp::isRetina()
{
    return director().contentScale() > 1;
}

float LoomApp::scale(float length)
{
    // On an HD frame whose content scale is 1, a length of 10 becomes 20; with a larger scale it
    // stays 10.
    return isHD() && !isRetina() ? 2 * length : length;
}

Point LoomApp::centralize(Point offset)
{
    return Point{scale(offset.x), scale(offset.y)} + director().windowSize().center();
}

double LoomApp::getCurrentTimeInSeconds()
{
    return static_cast<double>(wallMicroseconds()) / 1e6;
}

void LoomApp::runScene(Scene* scene)
{
    director().replaceScene(scene);
}

} // namespace lolly
