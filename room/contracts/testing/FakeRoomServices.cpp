/*
 * Answers lookups from the lists a test fills and writes commands as text lines in calls. Lookups
 * scan from the front, so list order decides between several matches, and a miss comes back as an
 * empty optional or a null pointer. Rooms and games are returned as copies, while hosts are shared
 * and gifts are pointed at inside the list. Lookups leave no line in calls.
 */
#include "room/contracts/testing/FakeRoomServices.h"

#include <functional>

#include "framework/time/DateTimeUtils.h"
#include "protocol/api/GiftNotification.pb.h"
#include "protocol/common/GiftItem.pb.h"
#include "protocol/common/HostsConfig.pb.h"
#include "protocol/common/RoundBreak.pb.h"

namespace Tovak::Application {

namespace {

std::string Iso(Core::DateTime date) {
    return Framework::DateTimeUtils::GetIsoFromDateTime(date);
}

}  // namespace

namespace {

// Takes the first room that match accepts and copies it, so later changes to rooms do not reach
// the caller. With rooms A, B and C where B and C match, it returns B.
std::optional<ShowRoomViewModel> FirstRoom(const std::vector<ShowRoomViewModel>& rooms,
                                           const std::function<bool(const ShowRoomViewModel&)>& match) {
    for (const ShowRoomViewModel& room : rooms) {
        if (match(room)) {
            return room;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<ShowRoomViewModel> FakeShowViewModel::MainGame() const {
    return FirstRoom(rooms, [](const ShowRoomViewModel& room) { return room.Immortal; });
}

std::optional<ShowRoomViewModel> FakeShowViewModel::NewbieGame() const {
    return FirstRoom(rooms, [](const ShowRoomViewModel& room) { return room.IsNewbie; });
}

std::optional<ShowRoomViewModel> FakeShowViewModel::GetRoom(const std::string& roomId) const {
    return FirstRoom(rooms, [&](const ShowRoomViewModel& room) { return room.GameId == roomId; });
}

std::shared_ptr<IHostViewModel> FakeShowViewModel::GetHostById(const std::string& hostId) const {
    if (hosts) {
        for (const auto& host : *hosts) {
            // Entries may be null, so each is checked before its Id is read.
            if (host && host->Id() == hostId) {
                return host;
            }
        }
    }
    return nullptr;
}

Rx::Observable<Rx::Unit> FakeShowViewModel::JoinMainRoom() {
    calls->emplace_back("JoinMainRoom");
    return Rx::Observable<>::ReturnUnit();
}

void FakeShowViewModel::SetHintRoomCloseActive(bool active) {
    calls->push_back(std::string("SetHintRoomCloseActive(") + (active ? "true" : "false") + ")");
}

Rx::Observable<Rx::Unit> FakeShowApiService::FetchTalkingPointsConfig(const std::string& roomId) {
    calls->push_back("FetchTalkingPointsConfig(" + roomId + ")");
    return Rx::Observable<>::ReturnUnit();
}

// Scans showGames anew on each call, so a test can change the list between calls; with no Immortal
// game the answer is nullopt.
std::optional<Framework::ShowGameModel> FakeShowApiService::MainGame() const {
    for (const Framework::ShowGameModel& room : showGames) {
        if (room.Immortal) {
            return room;
        }
    }
    return std::nullopt;
}

std::optional<Framework::ShowGameModel> FakeShowApiService::NewbieGame() const {
    for (const Framework::ShowGameModel& room : showGames) {
        if (room.IsNewbie) {
            return room;
        }
    }
    return std::nullopt;
}

void FakeVideoBreakViewModel::UpdateRoundBreakState(const Api::RoundBreak&, Core::DateTime roundStartTime) {
    calls->push_back("UpdateRoundBreakState(" + Iso(roundStartTime) + ")");
}

void FakeVideoBreakViewModel::ScheduleFailsafe(Core::DateTime roundStartTime, bool reset) {
    calls->push_back("ScheduleFailsafe(" + Iso(roundStartTime) + ", " + (reset ? "true" : "false") + ")");
}

void FakeVideoBreakViewModel::TryFinishVideoBrake() {
    calls->emplace_back("TryFinishVideoBrake");
}

void FakeVideoViewModel::JoinChannel(const std::string& channelId, const std::string& token,
                                     std::uint32_t uid) {
    calls->push_back("JoinChannel(" + channelId + ", " + token + ", " + std::to_string(uid) + ")");
}

void FakeVideoViewModel::MuteStream(bool mute) {
    calls->push_back(std::string("MuteStream(") + (mute ? "true" : "false") + ")");
}

// Constructor and destructor are defined here because creating and destroying the gifts vector
// needs the complete GiftItem, which this file includes.
FakeGiftService::FakeGiftService() = default;
FakeGiftService::~FakeGiftService() = default;

void FakeGiftService::PanelStateChanged(bool active) {
    isPanelOpen = active;
    calls->push_back(std::string("PanelStateChanged(") + (active ? "true" : "false") + ")");
}

// The pointer leads into the gifts vector, which owns the item: it dangles once the test replaces
// the list or makes it reallocate. Null means no list or no such id.
const Api::GiftItem* FakeGiftService::GetGift(Api::ItemId giftId) const {
    if (!gifts) {
        return nullptr;
    }
    for (const Api::GiftItem& gift : *gifts) {
        if (gift.gift_id() == giftId) {
            return &gift;
        }
    }
    return nullptr;
}

void FakeGiftService::SendGift(Api::ItemId giftId, bool isFreeGift, const std::string& name) {
    // ItemId_Name gives an empty string for a number the enum lacks, so such an id would read
    // "SendGift(, false, name)". The gift need not be in gifts.
    calls->push_back("SendGift(" + Api::ItemId_Name(giftId) + ", " + (isFreeGift ? "true" : "false") + ", " + name +
                     ")");
}

}  // namespace Tovak::Application
