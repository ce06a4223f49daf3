// A spare step that no flow opens: the finished candy is sprayed until it shines.
#pragma once

#include "factory/SprayStep.h"

namespace lolly {

class PolishScene : public Screen<PolishScene, SprayStep> {
public:
    PolishScene();

protected:
    void setContent() override;
};

} // namespace lolly
