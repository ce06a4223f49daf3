// The statistics popup: how many of each candy are stored, delivered and wanted when it opens.
#pragma once

#include "screens/Popup.h"

namespace lolly {

class StatsLayer : public Popup {
public:
    static StatsLayer* create(Handler onClose) { return make<StatsLayer>(std::move(onClose)); }
    explicit StatsLayer(Handler onClose);
};

} // namespace lolly
