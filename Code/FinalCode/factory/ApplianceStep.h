// A step in which one press of a button starts an appliance, which then hums for ten seconds.
#pragma once

#include "factory/FactoryStep.h"

namespace lolly {

class ApplianceStep : public FactoryStep {
public:
    ApplianceStep(const Plan& plan, const char* hum) : FactoryStep(plan), hum(hum) {}

protected:
    static constexpr float kRunSeconds = 10;

    /// Stands the appliance on its shelf. `place` is in fractions of the background and `buttonPlace` in
    /// fractions of the appliance.
    Sprite* addAppliance(const std::string& picture, Point place, Point buttonPlace);
    void onPress(Point finger) override;
    /// Shows the work going on, over kRunSeconds.
    virtual void onSwitchedOn() = 0;
    virtual void stopSounds() { stopLoop(); }

private:
    void goToNextScene() override;

    const char* hum;
    Sprite* appliance = nullptr;
    Sprite* button = nullptr;
};

} // namespace lolly
