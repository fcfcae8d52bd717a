#include "liveops/contracts/testing/FakeLiveOpsServices.h"

#include <fmt/format.h>

#include "protocol/common.pb.h"

namespace Tovak::Application {

FakeEventService::FakeEventService() = default;
FakeEventService::~FakeEventService() = default;

std::vector<Api::TovakEvent> FakeEventService::GetActiveEvents() {
    return activeEvents;
}

void FakeEventService::CollectEventItem(const std::string& cardId, int cellIndex) {
    calls->push_back(fmt::format("CollectEventItem({}, {})", cardId, cellIndex));
}

void FakeEventService::TrackPlayerEvent(Api::PlayerEvent playerEvent) {
    calls->push_back(fmt::format("TrackPlayerEvent({})", static_cast<int>(playerEvent)));
}

Rx::Observable<Rx::Unit> FakeEventService::RefreshActiveEvents() {
    calls->emplace_back("RefreshActiveEvents");
    return Rx::Observable<>::ReturnUnit();
}

Rx::Observable<Rx::Unit> FakeEventService::ShowAllNeededEventPopUps() {
    calls->emplace_back("ShowAllNeededEventPopUps");
    return Rx::Observable<>::ReturnUnit();
}

void FakeGoldenBallDropViewModel::ClaimCardPrize(const std::string& cardId, const Api::CellPrize& prize) {
    calls->push_back(fmt::format("ClaimCardPrize({}, {})", cardId, prize.cell_index()));
}

Rx::Observable<Rx::Unit> FakePullTabPartyViewModel::ShowPopUp() {
    calls->emplace_back("ShowPopUp");
    return Rx::Observable<>::ReturnUnit();
}

}  // namespace Tovak::Application
