/*
 * Replaces the room's server connection with events and streams under the test's control. Incoming
 * traffic is simulated by raising the public event fields, which are the very objects the
 * overrides hand out to subscribers. Outgoing requests are logged in spins and daubs at the moment
 * of the call, whether or not the returned stream is ever subscribed. Replies have to be queued
 * before the request is made, because the stream is chosen during the call.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "platform/rx/Subject.h"
#include "protocol/api/SlotRoomBonusRoundDaubResponse.pb.h"
#include "protocol/api/SlotRoomBonusRoundLeaderboardNotification.pb.h"
#include "protocol/api/SlotRoomBonusRoundNotification.pb.h"
#include "protocol/api/SlotRoomGameSpinResponse.pb.h"
#include "protocol/api/SlotRoomUpdateNotification.pb.h"
#include "protocol/common/SlotRoomState.pb.h"
#include "slots/room/ISlotApiService.h"

namespace Tovak::SlotClient::Testing {

// The room API as the model sees it: events the test raises, requests recorded, and each request answered by
// the stream the test queued (the reply's default instance without one).
class FakeSlotApiService final : public ISlotApiService {
public:
    struct SpinCall {
        // An absent cheatReelStops stays distinct from an empty list, so a test can tell that no
        // stops were asked for.
        int betPerLine;
        std::optional<std::vector<int>> cheatReelStops;
    };
    struct DaubCall {
        std::string bonusRoundId;
        int daubedIndex;
    };

    Core::Event<const std::shared_ptr<Api::SlotRoomState>&>& GameJoined() override { return gameJoined; }
    Core::Event<const std::shared_ptr<Api::SlotRoomUpdateNotification>&>& GameUpdated() override {
        return gameUpdated;
    }
    Core::Event<const std::shared_ptr<Api::SlotRoomBonusRoundNotification>&>& BonusRoundUpdate() override {
        return bonusRoundUpdate;
    }
    Core::Event<const std::shared_ptr<Api::SlotRoomBonusRoundLeaderboardNotification>&>&
    BonusRoundLeaderboardReceived() override {
        return leaderboard;
    }
    Rx::Observable<std::shared_ptr<Api::SlotRoomGameSpinResponse>> Spin(
        int betPerLine, std::optional<std::vector<int>> cheatReelStops) override {
        spins.push_back({betPerLine, std::move(cheatReelStops)});
        if (!spinReplies.empty()) {
            // Copied out before the erase, which destroys or overwrites the front element. Replies
            // go out in the order queued: with two queued, the first two spins take them and a
            // third gets the default response.
            auto reply = spinReplies.front();
            spinReplies.erase(spinReplies.begin());
            return reply;
        }
        return Rx::Observable<>::Return(std::make_shared<Api::SlotRoomGameSpinResponse>());
    }
    Rx::Observable<std::shared_ptr<Api::SlotRoomBonusRoundDaubResponse>> Daub(const std::string& bonusRoundId,
                                                                              int daubedIndex) override {
        daubs.push_back({bonusRoundId, daubedIndex});
        if (daubReply) {
            // Unlike a spin reply, this one is not used up: each later daub gets the same stream
            // until the test resets or replaces it.
            return *daubReply;
        }
        return Rx::Observable<>::Return(std::make_shared<Api::SlotRoomBonusRoundDaubResponse>());
    }

    Core::Event<const std::shared_ptr<Api::SlotRoomState>&> gameJoined;
    Core::Event<const std::shared_ptr<Api::SlotRoomUpdateNotification>&> gameUpdated;
    Core::Event<const std::shared_ptr<Api::SlotRoomBonusRoundNotification>&> bonusRoundUpdate;
    Core::Event<const std::shared_ptr<Api::SlotRoomBonusRoundLeaderboardNotification>&> leaderboard;
    std::vector<SpinCall> spins;
    std::vector<DaubCall> daubs;
    // One entry per expected spin, oldest first. Queue a stream that has not emitted yet to hold a
    // spin open and look at the model while it waits.
    std::vector<Rx::Observable<std::shared_ptr<Api::SlotRoomGameSpinResponse>>> spinReplies;
    std::optional<Rx::Observable<std::shared_ptr<Api::SlotRoomBonusRoundDaubResponse>>> daubReply;
};

}  // namespace Tovak::SlotClient::Testing
