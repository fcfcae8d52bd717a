#pragma once

#include <string>

#include "room/views/chat/ChatItemModel.h"

namespace Tovak::HostApplication::Views {

// A player-events line with the colour of its badge and name tag: #RRGGBB, #RRGGBBAA or a colour name.
class RecognizeItemModel final : public Application::Views::ChatItemModel {
public:
    RecognizeItemModel(Application::ChatMessagePtr message, std::string htmlColor)
        : ChatItemModel(std::move(message)), color(std::move(htmlColor)) {}

    std::string color;
};

}  // namespace Tovak::HostApplication::Views
