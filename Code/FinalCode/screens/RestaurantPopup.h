// Closes a piece of play. A success sums up what was earned and offers three lucky boxes, one of
// which must be opened; a failure has only an OK button.
#pragma once

#include "core/TransferObject.h"
#include "screens/Popup.h"

#include <vector>

namespace lolly {

enum RestaurantPopupKind { kPopupRestaurantRound = 10, kPopupFactoryBatch, kPopupMissionReward };

class RestaurantPopup : public Popup {
public:
    static RestaurantPopup* create(bool success, RestaurantPopupKind kind, Handler onClose)
    {
        return create(success, kind, Reward{}, std::move(onClose));
    }
    /// The opener has granted the reward's coins and candies. Its XP come out of the lucky box.
    static RestaurantPopup* create(bool success, RestaurantPopupKind kind, const Reward& reward,
                                   Handler onClose)
    {
        return make<RestaurantPopup>(success, kind, reward, std::move(onClose));
    }
    RestaurantPopup(bool success, RestaurantPopupKind kind, const Reward& reward, Handler onClose);

    /// Adds the popup at the middle of `parent`, where it grows steadily from a quarter of its size.
    void openOn(Node* parent, int z) { growOn(parent, z, 0.25f, 0.75f, {}); }

private:
    void setContent(bool success);
    void addHappinessBar();
    void addCandiesLabel();
    void addAmount(const std::string& icon, float iconX, int amount, float amountX);
    void addLuckyRewards();
    void rewardButtonCallback(MenuItem& box);
    void generateReward(const MenuItem& box);

    RestaurantPopupKind kind;
    Reward reward;
    Menu* rewardsMenu = nullptr;
    std::vector<MenuItem*> rewardBoxes;
};

} // namespace lolly
