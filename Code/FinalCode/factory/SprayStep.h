// A step in which a spray can is swept over the candy. Each move of the finger while the two touch is one
// contact, however far it goes.
#pragma once

#include "factory/FactoryStep.h"

#include <optional>

namespace lolly {

class SprayStep : public FactoryStep {
public:
    using FactoryStep::FactoryStep;

protected:
    static constexpr int kContactsNeeded = 400;

    /// Brings in the can that is to be swept over `sprayed`. Without a colour its mist keeps its own.
    void setSpray(const std::string& picture, Sprite* sprayed, std::optional<Color> color = {});
    void onPress(Point finger) override;
    void onDrag(Point finger) override;
    void onRelease() override;
    /// Takes the contacts so far, this one included.
    virtual void onContact(int) {}
    virtual void finish();

private:
    Sprite* spray = nullptr;
    Sprite* target = nullptr;
    std::optional<Color> mistColor;
    /// Null unless the can is held.
    ParticleSystem* sprayParticles = nullptr;
    int sprayContacts = 0;
};

} // namespace lolly
