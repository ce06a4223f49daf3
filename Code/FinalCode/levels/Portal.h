// A doorway to the portal whose "SelfID" on the map is its "ExitID". The player does the travelling.
#pragma once

#include "levels/Solid.h"

namespace lolly {

class Portal : public Solid {
public:
    std::string className() const override { return "Portal"; }
    void setProperties(const Value& properties) override;

    bool leadsTo(const Portal& other) const { return exitId && exitId == other.selfId; }
    void playPortalAnimation();
    void playEnterParticle() { playParticle("Character/particlePortalEnter.plist"); }
    void playExitParticle() { playParticle("Character/particlePortalExit.plist"); }
    void portalActivated() const { playSound("open"); }

    /// Null for a portal that leads nowhere.
    Portal* linkedPortal = nullptr;

private:
    void addSprite() override;
    void playParticle(const std::string& path);

    std::optional<std::string> selfId;
    std::optional<std::string> exitId;
};

} // namespace lolly
