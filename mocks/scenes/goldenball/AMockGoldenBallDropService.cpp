/*
 * Serves a canned golden ball event with no back end: a new event is made one frame after the
 * service starts, its bumpers are copied into a list, and a change signal tells listeners about
 * it. GetBumper and GetBumpers then pick from that list, treating a bumper with points as charged
 * and one with none as free.
 */
#include "mocks/scenes/goldenball/AMockGoldenBallDropService.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "framework/logging/Log.h"
#include "liveops/contracts/GoldenBallCannedEvent.h"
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
    // Next leaves out its upper bound, hence the added one: Draw(50, 249) becomes Next(50, 250)
    // and can give 249.
    return Core::Random::Shared().Next(low, high + 1);
}

std::unique_ptr<Api::GoldenBallEventResponse> CannedEvent() {
    auto event = std::make_unique<Api::GoldenBallEventResponse>();
    event->set_event_id(AMockGoldenBallDropService::CannedEventId);
    event->set_golden_ball_tokens_balance(Draw(50, 249));
    event->set_points(0);
    Application::GoldenBallCannedEvent::Fill(*event, Draw);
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
    // Until that next frame the list is empty, and a GetBumper call logs an error and returns
    // null. Adding the subscription to DisposeWithService cancels it if the service goes first.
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
    // Raised after both lists are reset, so a listener that asks for bumpers at once gets the new
    // event's.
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

// Charged bumpers come first in index order, then free ones at random. Asked for 5 with 2 charged,
// it adds up to 3 free; asked for 2 with charged indexes 1, 4 and 7, it returns 1 and 4. When the
// model holds too few, that is logged and the shorter list returned.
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
    // The subtraction cannot wrap: a negative count, or one the charged bumpers cover, has already
    // returned above.
    const auto wanted = static_cast<std::size_t>(count) - charged.size();
    for (std::size_t at = 0; at < free.size() && at < wanted; ++at) {
        charged.push_back(free[at]);
    }
    return charged;
}

}  // namespace Tovak::Mock
