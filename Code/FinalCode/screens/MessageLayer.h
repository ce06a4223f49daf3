// One line of text with an OK button.
#pragma once

#include "screens/Popup.h"

namespace lolly {

class MessageLayer : public Popup {
public:
    static MessageLayer* create(const std::string& text, Handler onOk)
    {
        return make<MessageLayer>(text, std::move(onOk));
    }
    MessageLayer(const std::string& text, Handler onOk);
};

} // namespace lolly
