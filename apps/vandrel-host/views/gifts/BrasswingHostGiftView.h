#pragma once

#include "room/views/gifts/GiftView.h"

namespace Tovak::HostApplication::Views {

// The partner room's host gift view: the room's gift animations without their sender captions.
class BrasswingHostGiftView final : public Application::Views::GiftView {
public:
    using Level = Di::Level<BrasswingHostGiftView, Application::Views::GiftView>;

    void GetGiftAnimation(const std::shared_ptr<Api::GiftNotification>& gift, AnimationReady ready) override;
};

}  // namespace Tovak::HostApplication::Views
