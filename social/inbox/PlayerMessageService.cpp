/*
 * Queues messages and turns the queue, on request, into one observable that shows them in order.
 * Initialize empties the queue and fetches the unread messages, which enter through
 * ReceiveNewMessage like any other. ShowAllMessages takes everything queued at that moment, so a
 * message that arrives later waits for the next call.
 */
#include "social/inbox/PlayerMessageService.h"

#include <utility>
#include <vector>

#include "net/IApplicationApiService.h"
#include "protocol/api/UnreadPlayerMessagesResponse.pb.h"
#include "protocol/common/PlayerMessageData.pb.h"
#include "social/contracts/popups/ISocialPopUps.h"
#include "social/inbox/UnreadPlayerMessages.h"

namespace Tovak::Application {

PlayerMessageService::PlayerMessageService(std::shared_ptr<Net::IApplicationApiService> api,
                                           std::shared_ptr<Framework::IPlayerService> player,
                                           std::shared_ptr<ISocialPopUps> popUps)
    : api_(std::move(api)), player_(std::move(player)), popUps_(std::move(popUps)) {}

// Defined here because destroying the list needs the complete PlayerMessageData, which the header
// only declares.
PlayerMessageService::~PlayerMessageService() = default;

void PlayerMessageService::Initialize() {
    ADisposableService::Initialize();
    // Without this, a second Initialize would queue the fetched messages behind those left from
    // the first.
    receivedMessages_.clear();
    const Core::LivenessToken alive = alive_.Token();
    DisposeWithService->Add(FetchUnreadPlayerMessages(
        *api_, *player_, [this, alive](const Api::UnreadPlayerMessagesResponse& reply) {
            if (alive.IsAlive()) {
                for (const Api::PlayerMessageData& message : reply.messages()) {
                    ReceiveNewMessage(message);
                }
            }
        }));
}

std::size_t PlayerMessageService::QueuedCount() const {
    return receivedMessages_.size();
}

void PlayerMessageService::ReceiveNewMessage(const Api::PlayerMessageData& message) {
    // Stores a copy and does not compare ids, so a message received twice is shown twice.
    receivedMessages_.push_back(message);
}

Rx::Observable<Rx::Unit> PlayerMessageService::ShowAllMessages() {
    // The leading unit gives an empty queue something to emit; two messages make a chain of three.
    std::vector<Rx::Observable<Rx::Unit>> chain{Rx::Observable<>::ReturnUnit()};
    for (; !receivedMessages_.empty(); receivedMessages_.pop_front()) {
        // Each pop-up is asked for only once the one before it has been handled.
        chain.push_back(Rx::Observable<>::Defer(
            [popUps = popUps_, message = std::move(receivedMessages_.front())]() -> Rx::Observable<Rx::Unit> {
                // The lambda holds the pop-ups and its message but not the service, so the chain
                // does not depend on the queue once it is built.
                return popUps->ShowPlayerMessagePopup(message, nullptr);
            }));
    }
    return Rx::Observable<>::Concat(std::move(chain));
}

}  // namespace Tovak::Application
