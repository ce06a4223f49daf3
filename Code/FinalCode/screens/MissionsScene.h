// The missions board: a scrolling list with a row for each category, whose button either leads to
// where the mission is played or claims its reward.
#pragma once

#include "core/TransferObject.h"
#include "screens/BaseScene.h"

namespace engine {
class ScrollView;
}

namespace lolly {

class MissionsScene : public Screen<MissionsScene, BaseScene> {
protected:
    void init() override;

private:
    void setContent();
    void setScrollView();
    void populateScrollView();
    void addRow(const UITO& row, Point position);
    void claimButtonCallback(const UITO& row);
    void goButtonCallback(const UITO& row);
    void crossButtonClicked();
    void recallMissionScene();
    void disableTouches();

    Menu* crossMenu = nullptr;
    /// Holds each row's one button.
    Menu* rowMenu = nullptr;
    ScrollView* scrollView = nullptr;
};

} // namespace lolly
