// A step in which a tool is moved over a mixture: every move turns it a little, and every so many turns
// bring its next picture.
#pragma once

#include "factory/FactoryStep.h"

namespace lolly {

class TurningStep : public FactoryStep {
public:
    struct Stages {
        int first;
        /// One more round of turning after this stage ends the step.
        int last;
        float percentEach;
    };

    TurningStep(const Plan& plan, const Stages& stages)
        : FactoryStep(plan), stages(stages), mixtureStage(stages.first)
    {
    }

protected:
    void onRelease() override;

    /// Brings the tool in between two places, given as fractions of the background, then shows the hint.
    void setSpoon(const std::string& picture, Point from, Point to);
    /// Counts one move. The stars at the end burst at `center`, in the background's space.
    void turn(Sprite* turned, Point center);
    virtual void handRoundAnimation() = 0;
    virtual void showStage(int stage) = 0;

    /// Null once it has left.
    Sprite* tool = nullptr;

private:
    void finish(Point center);
    void removeSpoon();

    Stages stages;
    int mixtureStage;
    int turnedDegrees = 0;
};

} // namespace lolly
