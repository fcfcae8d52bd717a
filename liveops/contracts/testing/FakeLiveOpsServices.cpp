/*
 * Implements the recording and answering of the live-ops service fakes. A command appends its line
 * to `calls` at the moment it is called, not when the returned stream is subscribed, so a stream
 * nobody subscribes to still leaves its record. The answer is then built from the public fields as
 * they stand at that moment. Plain lookups, such as those for active events, pending stages and
 * progress, leave no record.
 */
#include "liveops/contracts/testing/FakeLiveOpsServices.h"

#include <fmt/format.h>

#include <algorithm>

#include "protocol/common/CellPrize.pb.h"
#include "protocol/common/EventCompletedNotification.pb.h"
#include "protocol/common/GoldenBallBumper.pb.h"
#include "protocol/common/GoldenBallMilestone.pb.h"
#include "protocol/common/TovakEvent.pb.h"

namespace Tovak::Application {

// Constructor and destructor are defined here because both need the complete TovakEvent to handle
// the `activeEvents` vector, and the header only forward-declares that type.
FakeEventService::FakeEventService() = default;
FakeEventService::~FakeEventService() = default;

std::vector<Api::TovakEvent> FakeEventService::GetActiveEvents() {
    // The caller gets a copy, so a RemoveEvent during its loop over the result does not disturb
    // that loop.
    return activeEvents;
}

void FakeEventService::CollectEventItem(const std::string& cardId, int cellIndex) {
    calls->push_back(fmt::format("CollectEventItem({}, {})", cardId, cellIndex));
}

void FakeEventService::TrackPlayerEvent(Api::PlayerEvent playerEvent) {
    // The enum is logged by its number, so a test expects "TrackPlayerEvent(4)" and not the
    // enumerator's name.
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

std::optional<Api::TovakEvent> FakeEventService::GetActiveEvent(const std::string& eventId) {
    // The returned temporary lives until the loop ends, and the match is copied into the result
    // before that. With duplicate ids the first event wins.
    for (const Api::TovakEvent& event : GetActiveEvents()) {
        if (event.event_id() == eventId) {
            return event;
        }
    }
    return std::nullopt;
}

int FakeEventService::GetPendingEventRewardsCount(const std::string& eventId) {
    // Looking up with find rather than operator[] keeps a query from adding an entry for an
    // unknown id.
    const auto found = pendingStages.find(eventId);
    return found == pendingStages.end() ? 0 : found->second;
}

void FakeEventService::DecreasePendingStages(const std::string& eventId) {
    calls->push_back("DecreasePendingStages(" + eventId + ")");
    // The count stops at zero and an unknown id gains no entry, though the call is recorded either
    // way. A count of 2 goes to 1, then 0, and stays 0.
    if (auto found = pendingStages.find(eventId); found != pendingStages.end() && found->second > 0) {
        --found->second;
    }
}

void FakeEventService::RemoveEvent(const std::string& eventId) {
    calls->push_back("RemoveEvent(" + eventId + ")");
    // Removes every event with this id, but leaves its entries in `pendingStages`, `lastProgress`
    // and `stages`, and raises no event.
    std::erase_if(activeEvents,
                  [&eventId](const Api::TovakEvent& event) { return event.event_id() == eventId; });
}

Rx::Observable<Rx::Unit> FakeEventService::ShowEventPopup(const std::string& eventId) {
    calls->push_back("ShowEventPopup(" + eventId + ")");
    // The reply stays set after use, so later calls get the same stream until the test changes it.
    return showEventPopupReply.value_or(Rx::Observable<>::ReturnUnit());
}

Rx::Observable<Rx::Unit> FakeEventService::RefreshEventData(const std::string& eventId) {
    calls->push_back("RefreshEventData(" + eventId + ")");
    return Rx::Observable<>::ReturnUnit();
}

Rx::Observable<Api::StagedEventData> FakeEventService::GetEventDataForStage(const std::string& eventId,
                                                                            int stageIndex) {
    calls->push_back(fmt::format("GetEventDataForStage({}, {})", eventId, stageIndex));
    // Stage 2 of event e-1 is looked up as "e-1/2". An entry holding a null pointer counts as no
    // entry, and a found record is copied into the stream.
    const auto found = stages.find(eventId + "/" + std::to_string(stageIndex));
    return Rx::Observable<>::Return(found == stages.end() || found->second == nullptr ? Api::StagedEventData()
                                                                                      : *found->second);
}

void FakeEventService::CompleteEventProgress(const Api::EventCompletedNotification& notification) {
    // Only the id is recorded; `activeEvents` and the cached counts stay as the test left them.
    calls->push_back("CompleteEventProgress(" + notification.event_id() + ")");
}

Rx::Observable<Rx::Unit> FakeEventService::ShowActiveEvents() {
    calls->emplace_back("ShowActiveEvents");
    return Rx::Observable<>::ReturnUnit();
}

bool FakeEventService::AreAllResourcesLoaded(const std::string& eventId) {
    // An id counts as loaded unless it is listed, so an event the fake has never heard of also
    // answers true.
    return std::find(resourcesLoading.begin(), resourcesLoading.end(), eventId) == resourcesLoading.end();
}

void FakeEventService::TrackOpenedPopup(const std::string& eventId) {
    calls->push_back("TrackOpenedPopup(" + eventId + ")");
    // Raised after the line is recorded, so a handler that looks at `calls` already finds it
    // there. TrackClosedPopup has no matching event.
    popUpOpened.Raise();
}

void FakeEventService::TrackClosedPopup(const std::string& eventId) {
    calls->push_back("TrackClosedPopup(" + eventId + ")");
}

int FakeEventService::GetLastProgress(const std::string& eventId) {
    const auto found = lastProgress.find(eventId);
    return found == lastProgress.end() ? 0 : found->second;
}

void FakeEventService::UpdateEventsIcons() {
    calls->emplace_back("UpdateEventsIcons");
    iconsRefreshed.Raise();
}

FakeGoldenBallDropViewModel::FakeGoldenBallDropViewModel() = default;
FakeGoldenBallDropViewModel::~FakeGoldenBallDropViewModel() = default;

std::vector<Api::GoldenBallMilestone> FakeGoldenBallDropViewModel::Milestones() const {
    return {};
}

int FakeGoldenBallDropViewModel::TriggerBumper(Api::GoldenBallBumper& bumper) {
    // Only the index is read; the bumper comes back unchanged although it is passed by mutable
    // reference, and the result is 0 for each hit.
    calls->push_back(fmt::format("TriggerBumper({})", bumper.index()));
    return 0;
}

void FakeGoldenBallDropViewModel::TriggerHit(int tubeIndex, int basketIndex, int points, int bumpersHits) {
    calls->push_back(fmt::format("TriggerHit({}, {}, {}, {})", tubeIndex, basketIndex, points, bumpersHits));
}

void FakeGoldenBallDropViewModel::ClaimCardPrize(const std::string& cardId, const Api::CellPrize& prize) {
    // The prize is logged by its cell index alone. `onCardPrizeClaimed` is not raised here; a test
    // that needs it raises it.
    calls->push_back(fmt::format("ClaimCardPrize({}, {})", cardId, prize.cell_index()));
}

Rx::Observable<Rx::Unit> FakePullTabPartyViewModel::ShowPopUp() {
    calls->emplace_back("ShowPopUp");
    return Rx::Observable<>::ReturnUnit();
}

Rx::Observable<Rx::Unit> FakePullTabPartyViewModel::CollectMilestoneRewardByIndex(int milestoneIndex) {
    calls->push_back(fmt::format("CollectMilestoneRewardByIndex({})", milestoneIndex));
    return Rx::Observable<>::ReturnUnit();
}

Rx::Observable<Rx::Unit> FakePullTabPartyViewModel::CollectPendingRewards() {
    calls->emplace_back("CollectPendingRewards");
    return Rx::Observable<>::ReturnUnit();
}

Rx::Observable<IPullTabPartyViewModel::PurchaseReply> FakePullTabPartyViewModel::PurchaseCard(
    Api::PullTabCardRarity cardType, int quantity) {
    calls->push_back(fmt::format("PurchaseCard({}, {})", static_cast<int>(cardType), quantity));
    // `purchaseAnswer` takes precedence, which lets a test supply a pending or failing stream.
    // Without it, a set `purchaseReply` arrives at once; with neither, the stream completes
    // without a value.
    if (purchaseAnswer) {
        return *purchaseAnswer;
    }
    return purchaseReply ? Rx::Observable<>::Return(purchaseReply) : Rx::Observable<>::Empty<PurchaseReply>();
}

Rx::Observable<IPullTabPartyViewModel::RevealReply> FakePullTabPartyViewModel::RevealOnboardingRow(
    const std::string& cardId, int rowIndex) {
    calls->push_back(fmt::format("RevealOnboardingRow({}, {})", cardId, rowIndex));
    // `answerRevealNextFrame` has no effect on onboarding rows; their reply comes during the
    // subscription.
    return revealReply ? Rx::Observable<>::Return(revealReply) : Rx::Observable<>::Empty<RevealReply>();
}

Rx::Observable<IPullTabPartyViewModel::RevealReply> FakePullTabPartyViewModel::RevealRow(
    const std::string& cardId, int rowIndex) {
    calls->push_back(fmt::format("RevealRow({}, {})", cardId, rowIndex));
    // Checked before the delay, so without a reply the stream completes at once even when
    // `answerRevealNextFrame` is set.
    if (!revealReply) {
        return Rx::Observable<>::Empty<RevealReply>();
    }
    return answerRevealNextFrame ? Rx::Observable<>::Return(revealReply).DelayFrame(1)
                                 : Rx::Observable<>::Return(revealReply);
}

}  // namespace Tovak::Application
