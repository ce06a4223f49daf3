// The candy line's fourth step: ten candies tumble in a drum and grow as they are sprayed with their coat.
#pragma once

#include "factory/SprayStep.h"

namespace lolly {

class BallMakingScene : public Screen<BallMakingScene, SprayStep> {
public:
    BallMakingScene();

protected:
    void setContent() override;
    void onContact(int contacts) override;
    void finish() override;

private:
    void setCandies(Sprite* spinnerBase);
    void showNextFrame();

    std::vector<Sprite*> candies;
    int frameNumber = 1;
};

} // namespace lolly
