// The framework's application base: the launch, the device's classes and the frame loop's life cycle.
#pragma once

#include "Loom++.h"
#include "app/Application.h"
#include "base/Geometry.h"

namespace engine {
class Scene;
}

namespace lolly {

class LoomApp : public Application {
public:
    ~LoomApp() override;

    void onLaunch() override { launch(); }
    void onBackground() override;
    void onForeground() override;

    /// The device's classes are measured once, at launch.
    static bool isHD() { return hd; }
    static bool isTablet() { return tablet; }
    static bool is16x9() { return hasAspect(16, 9); }
    static bool is4x3() { return hasAspect(4, 3); }
    static bool is5x3() { return hasAspect(5, 3); }
    static bool is3x2() { return hasAspect(3, 2); }
    static bool is8x3() { return hasAspect(8, 3); }
    /// A point is more than one picture pixel under the director's present set-up.
    static bool isRetina();

    /// Doubles a length on an HD device that is not drawn at a retina scale.
    static float scale(float length);
    /// A scaled offset from the middle of the window.
    static Point centralize(Point offset);
    /// The wall clock.
    static double getCurrentTimeInSeconds();
    /// How often the game has come back from the background.
    static int foregroundCount() { return foregrounds; }
    /// Shows a scene without a transition.
    static void runScene(Scene* scene);

protected:
    virtual void startApp() {}
    virtual void stopApp() {}
    virtual void pauseApp() {}
    virtual void resumeApp() {}
    virtual void foregroundApp() {}
    virtual void backgroundApp() {}
    virtual bool initInstance() { return true; }

private:
    void launch();
    static bool hasAspect(float longSide, float shortSide);

    static inline float longSidePixels = 480;
    static inline float shortSidePixels = 320;
    static inline bool hd = false;
    static inline bool tablet = false;
    static inline double launchTime = 0;
    static inline int foregrounds = 0;
};

} // namespace lolly
