#include "mocks/scenes/goldenball/AMockGoldenBallDropService.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "framework/logging/Log.h"
#include "platform/core/Random.h"
#include "protocol/api/GoldenBallEventResponse.pb.h"
#include "protocol/common/GoldenBallBumper.pb.h"
#include "protocol/common/GoldenBallMilestone.pb.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Mock {
namespace {

using Framework::Log;

// A whole number from low to high, both included, from the shared source.
int Draw(int low, int high) {
    return Core::Random::Shared().Next(low, high + 1);
}

void SetItem(Api::RewardItem& item, Api::ItemId id, int amount) {
    item.set_item_id(id);
    item.set_amount(amount);
}

std::unique_ptr<Api::GoldenBallEventResponse> CannedEvent() {
    auto event = std::make_unique<Api::GoldenBallEventResponse>();
    event->set_event_id(AMockGoldenBallDropService::CannedEventId);
    event->set_level_design("main");
    event->set_golden_ball_tokens_balance(Draw(50, 249));
    event->set_points(0);
    Api::GoldenBallGameConfig& config = *event->mutable_game_config();
    for (const int multiplier : {1, 2, 3, 5, 10, 25}) {
        config.add_multipliers(multiplier);
    }
    for (const int points : {1, 2, 3, 4, 3, 2, 1}) {
        config.add_holes_points(points);
    }
    struct BumperRow {
        int required;
        int points;
        Api::ItemId item;
    };
    const BumperRow bumpers[] = {
        {10, 0, Api::Coins}, {25, 5, Api::BingoCredits}, {25, 0, Api::SingleDaubBooster}};
    for (int index = 0; index < 3; ++index) {
        Api::GoldenBallBumper& bumper = *event->add_bumpers();
        bumper.set_index(index);
        bumper.set_required_points(bumpers[index].required);
        bumper.set_points(bumpers[index].points);
        SetItem(*bumper.mutable_payout(), bumpers[index].item, Draw(1, 99));
    }
    const int required[] = {100, 200, 400, 800, 1600};
    for (int index = 0; index < 5; ++index) {
        Api::GoldenBallMilestone& milestone = *event->add_milestones();
        milestone.set_milestone_index(index);
        milestone.set_required_points(required[index]);
        if (index == 4) {
            SetItem(*milestone.add_payout(), Api::Coins, Draw(1, 24));
            SetItem(*milestone.add_payout(), Api::BingoCredits, Draw(1, 24));
            SetItem(*milestone.add_payout(), Api::SingleDaubBooster, Draw(1, 24));
        } else {
            SetItem(*milestone.add_payout(), index % 2 == 0 ? Api::Coins : Api::BingoCredits,
                    Draw(1, index < 2 ? 99 : 24));
        }
    }
    return event;
}

// The candidates in a fresh random order.
void Shuffle(std::vector<Application::IGoldenBallDropViewModel::Bumper>& candidates) {
    Core::Random random;
    std::shuffle(candidates.begin(), candidates.end(), random);
}

}  // namespace

AMockGoldenBallDropService::AMockGoldenBallDropService() = default;
AMockGoldenBallDropService::~AMockGoldenBallDropService() = default;

void AMockGoldenBallDropService::Initialize() {
    AService::Initialize();
    DisposeWithService->Add(Rx::Observable<>::NextFrame()
                                .ContinueWith([this](Rx::Unit) { return GetEventConfig(); })
                                .Subscribe());
}

Rx::Observable<Rx::Unit> AMockGoldenBallDropService::GetEventConfig() {
    _eventStatus = CannedEvent();
    bumpers_.clear();
    for (const Api::GoldenBallBumper& bumper : _eventStatus->bumpers()) {
        bumpers_.push_back(std::make_shared<Api::GoldenBallBumper>(bumper));
    }
    _activeBumpers.clear();
    eventConfigChanged_.Raise();
    return Rx::Observable<>::ReturnUnit();
}

Rx::Observable<Rx::Unit> AMockGoldenBallDropService::ShowPopUp() {
    return Rx::Observable<>::ReturnUnit();
}

void AMockGoldenBallDropService::ClosePopUp() {
    onGameClosed_.Raise();
}

AMockGoldenBallDropService::Bumper AMockGoldenBallDropService::GetBumper() {
    if (bumpers_.empty()) {
        Log::Error("GoldenBallDropView requests 1 bumper, but model has 0");
    }
    std::vector<Bumper> free;
    std::copy_if(bumpers_.begin(), bumpers_.end(), std::back_inserter(free),
                 [](const Bumper& bumper) { return bumper->points() == 0; });
    if (free.empty()) {
        return nullptr;
    }
    Shuffle(free);
    return free.front();
}

std::vector<AMockGoldenBallDropService::Bumper> AMockGoldenBallDropService::GetBumpers(int count) {
    const auto held = static_cast<int>(bumpers_.size());
    if (held < count) {
        Log::Error(
            fmt::format("GoldenBallDropView requests {0} bumpers, but model has only {1}", count, held));
    }
    std::vector<Bumper> charged;
    std::vector<Bumper> free;
    for (const Bumper& bumper : bumpers_) {
        (bumper->points() > 0 ? charged : free).push_back(bumper);
    }
    std::sort(charged.begin(), charged.end(),
              [](const Bumper& a, const Bumper& b) { return a->index() < b->index(); });
    if (static_cast<int>(charged.size()) >= count) {
        charged.resize(static_cast<std::size_t>(std::max(count, 0)));
        return charged;
    }
    Shuffle(free);
    const auto wanted = static_cast<std::size_t>(count) - charged.size();
    for (std::size_t at = 0; at < free.size() && at < wanted; ++at) {
        charged.push_back(free[at]);
    }
    return charged;
}

}  // namespace Tovak::Mock
