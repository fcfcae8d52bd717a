/*
 * Answers the cards panel's questions by passing each one to the subsystem that owns the answer.
 * No answer is cached here, so a read reflects what the service reports at that moment. Logic of
 * its own lies in two places: choosing the collectable that belongs to the active live events, and
 * turning a named event with its values into analytics data.
 */
#include "bingo/CardsPanelServices.h"

#include "framework/analytics/AnalyticsEvent.h"
#include "framework/logging/Log.h"
#include "protocol/common/MultiplierConfigItem.pb.h"
#include "protocol/common/TovakEvent.pb.h"

namespace Tovak::BingoClient {

CardsPanelServices::CardsPanelServices(CardsPanelServicesDependencies services)
    : services_(std::move(services)) {}

Rx::Observable<bool> CardsPanelServices::LuckyDaubRoutineInProgress() {
    return services_.LuckyDaub->IsLuckyDaubRoutineInProgress();
}

bool CardsPanelServices::IsLuckyDaubRoutineInProgress() const {
    // Reads the current value of the same observable that LuckyDaubRoutineInProgress hands out, so
    // both follow one source.
    return services_.LuckyDaub->IsLuckyDaubRoutineInProgress().Value();
}

bool CardsPanelServices::IsSwipeLocked() const {
    return services_.Collections->IsSwipeLocked();
}

void CardsPanelServices::AddCellTransformMethod(CellTransformLookup lookup, Core::LivenessToken owner) {
    services_.CellTransforms->AddMethod(std::move(lookup), std::move(owner));
}

Core::Event<const std::string&, int>& CardsPanelServices::EventItemCollected() {
    return services_.Events->OnEventItemCollected();
}

Core::Event<const std::string&, int, int>& CardsPanelServices::GoldenBallPrizeClaimed() {
    return services_.GoldenBallDrop->OnCardPrizeClaimed();
}

// The first active event of a known type decides, in the order the event service lists them: an
// animal quest listed ahead of an item collection gives AnimalQuestItem. Other types are passed
// over, and without a match the answer is None.
Api::ItemId CardsPanelServices::ActiveEventCollectable() const {
    for (const Api::TovakEvent& event : services_.Events->GetActiveEvents()) {
        switch (event.event_type()) {
            case Api::item_collection_event:
            case Api::bingo_quest_event:
                return Api::EventItem;
            case Api::animal_quest_event:
                return Api::AnimalQuestItem;
            default:
                break;
        }
    }
    return Api::ItemId::None;
}

int CardsPanelServices::CardsMultiplier() const {
    return services_.Multipliers->CurrentMultiplier().multiplier();
}

void CardsPanelServices::SendAnalytics(const std::string& eventName,
                                       const std::map<std::string, std::string>& values) {
    const std::optional<Framework::AnalyticsHook> hook = Framework::ParseAnalyticsHook(eventName);
    if (!hook) {
        Framework::Log::Error("[CardsPanelServices] SendAnalytics(): unknown event " + eventName);
        return;
    }
    Framework::AnalyticsData data;
    for (const auto& [key, value] : values) {
        data.Set(key, value);
    }
    Framework::AnalyticsEvent::Send(*hook, std::move(data));
}

}  // namespace Tovak::BingoClient
