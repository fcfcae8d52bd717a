/*
 * Passes each pushed operators' message on to the inbox, through one event subscription that
 * Initialize makes and the service's disposal ends.
 */
#include "social/inbox/PlayerMessageGameService.h"

#include <utility>

#include "framework/contracts/IApplicationService.h"
#include "net/IPlayerMessageApiService.h"
#include "protocol/common/PlayerMessageData.pb.h"
#include "social/contracts/IInboxService.h"

namespace Tovak::Application {

PlayerMessageGameService::PlayerMessageGameService(
    std::shared_ptr<Net::IPlayerMessageApiService> messageApi, std::shared_ptr<IInboxService> inbox,
    std::shared_ptr<Framework::IApplicationService> application)
    : messageApi_(std::move(messageApi)), inbox_(std::move(inbox)), application_(std::move(application)) {}

void PlayerMessageGameService::Initialize() {
    ADisposableService::Initialize();
    // The state is read once, here, so a later change of mode neither starts nor stops the
    // hand-over.
    if (application_->State() == Framework::ApplicationState::HostGameMode) {
        return;
    }
    DisposeWithService->Add(Rx::Observable<>::FromEvent(messageApi_->PlayerMessageReceived())
                                .Subscribe([this](const std::shared_ptr<Api::PlayerMessageData>& pushed) {
                                    // The event delivers a shared pointer while the inbox takes a
                                    // reference, so a null one has to be dropped before it is
                                    // dereferenced.
                                    if (pushed != nullptr) {
                                        inbox_->ReceiveNewMessage(*pushed);
                                    }
                                }));
}

}  // namespace Tovak::Application
