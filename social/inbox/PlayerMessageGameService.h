#pragma once

#include <memory>

#include "framework/ADisposableService.h"
#include "platform/di/Declarations.h"

namespace Tovak::Framework {
class IApplicationService;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IPlayerMessageApiService;
}  // namespace Tovak::Net

namespace Tovak::Application {

class IInboxService;

// A room scene's hand-over of the operators' messages the room delivers to the session's inbox, for as long
// as the scene lives; in host game mode it does nothing.
class PlayerMessageGameService final : public Framework::ADisposableService {
public:
    using Interfaces = Di::Interfaces<>;
    using Dependencies =
        Di::Dependencies<Net::IPlayerMessageApiService, IInboxService, Framework::IApplicationService>;

    PlayerMessageGameService(std::shared_ptr<Net::IPlayerMessageApiService> messageApi,
                             std::shared_ptr<IInboxService> inbox,
                             std::shared_ptr<Framework::IApplicationService> application);

    void Initialize() override;

private:
    std::shared_ptr<Net::IPlayerMessageApiService> messageApi_;
    std::shared_ptr<IInboxService> inbox_;
    std::shared_ptr<Framework::IApplicationService> application_;
};

}  // namespace Tovak::Application
