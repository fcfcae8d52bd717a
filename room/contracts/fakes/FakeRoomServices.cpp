/*
 * Turns calls on the room fakes into text lines appended to calls, so a test can compare whole
 * sequences as strings. Times go through Iso, which keeps them in one fixed text form, and flags
 * are spelled true or false. The two methods that return streams append their line first, at the
 * call and not at subscription.
 */
#include "room/contracts/fakes/FakeRoomServices.h"

#include "framework/time/DateTimeUtils.h"

namespace Tovak::Application {

namespace {

std::string Iso(Core::DateTime date) {
    return Framework::DateTimeUtils::GetIsoFromDateTime(date);
}

}  // namespace

Rx::Observable<Rx::Unit> FakeShowViewModel::JoinMainRoom() {
    calls->emplace_back("JoinMainRoom");
    return Rx::Observable<>::ReturnUnit();
}

void FakeShowViewModel::SetHintRoomCloseActive(bool active) {
    // The std::string around the first literal is needed: two character pointers cannot be added
    // with +.
    calls->push_back(std::string("SetHintRoomCloseActive(") + (active ? "true" : "false") + ")");
}

Rx::Observable<Rx::Unit> FakeShowApiService::FetchTalkingPointsConfig(const std::string& roomId) {
    calls->push_back("FetchTalkingPointsConfig(" + roomId + ")");
    return Rx::Observable<>::ReturnUnit();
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

}  // namespace Tovak::Application
