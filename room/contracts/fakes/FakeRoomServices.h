/*
 * Gives tests in-memory versions of the room's show, show API, video break and gift interfaces.
 * The test sets public fields, hands the fake to the code under test, then reads the lines in
 * calls; queries such as ShowGames and IsPanelOpen just return the fields and leave no line. Three
 * of the fakes start with a list of their own, and pointing several at one CallLines shows the
 * order of calls across them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "room/contracts/IGiftService.h"
#include "room/contracts/IShowApiService.h"
#include "room/contracts/IShowViewModel.h"
#include "room/contracts/IVideoBreakViewModel.h"

namespace Tovak::Application {

using CallLines = std::shared_ptr<std::vector<std::string>>;

// Each records its calls as lines ("JoinMainRoom", "SetHintRoomCloseActive(true)",
// "FetchTalkingPointsConfig(room-1)", "UpdateRoundBreakState(2024-01-01T00:00:30.000Z)",
// "ScheduleFailsafe(2024-01-01T00:00:30.000Z, false)", "TryFinishVideoBrake") in calls, which a test may
// share with other fakes. Streams complete at once.
class FakeShowViewModel final : public IShowViewModel {
public:
    Rx::Observable<Rx::Unit> JoinMainRoom() override;
    void SetHintRoomCloseActive(bool active) override;
    Core::Event<>& ShowUpdated() override { return showUpdated; }

    Core::Event<> showUpdated;
    // Must stay non-null, as the methods write through it unchecked. Assign a common list before
    // the first call: lines already written stay in the old one.
    CallLines calls = std::make_shared<std::vector<std::string>>();
};

class FakeShowApiService final : public IShowApiService {
public:
    Rx::Observable<Rx::Unit> FetchTalkingPointsConfig(const std::string& roomId) override;
    Rx::Observable<Rx::Unit> GetListOfGames() override {
        calls->emplace_back("GetListOfGames");
        return Rx::Observable<>::ReturnUnit();
    }
    std::vector<Framework::ShowGameModel> ShowGames() const override { return showGames; }

    std::vector<Framework::ShowGameModel> showGames;

    CallLines calls = std::make_shared<std::vector<std::string>>();
};

class FakeVideoBreakViewModel final : public IVideoBreakViewModel {
public:
    void UpdateRoundBreakState(const Api::RoundBreak& roundBreak, Core::DateTime roundStartTime) override;
    void ScheduleFailsafe(Core::DateTime roundStartTime, bool reset) override;
    void TryFinishVideoBrake() override;

    CallLines calls = std::make_shared<std::vector<std::string>>();
};

class FakeGiftService final : public IGiftService {
public:
    bool IsPanelOpen() const override { return isPanelOpen; }

    bool isPanelOpen = false;
};

}  // namespace Tovak::Application
