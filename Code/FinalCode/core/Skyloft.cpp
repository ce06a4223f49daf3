#include "core/Skyloft.h"

namespace lolly {

void Skyloft::onLaunch()
{
    LoomApp::onLaunch();
}

} // namespace lolly
