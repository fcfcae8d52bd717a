/*
 * Keeps a state of Off, Active or Seen for each step that introduces an unlocked feature, and
 * stores the table between sessions. Initialize loads the table, works out which steps wait for
 * others, and evaluates the steps at the current level and again at each level change.
 * SetStepState records what a screen reports, raises the change and releases the steps that
 * waited. With the feature disabled, Initialize marks the whole table Seen in memory, and neither
 * Dispose nor ForceSave writes it, so the stored progress stays as it was.
 */
#include "onboarding/unlocks/FeaturesUnlockService.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/logging/Log.h"
#include "framework/storage/IFileStorage.h"
#include "protocol/common/FeatureUnlockItem.pb.h"

namespace Tovak::Application {

namespace {

using Framework::AnalyticsHook;
using Framework::FeaturesUnlockSteps;
using States = FeatureUnlockStepStates;

// Every step with the name it is stored under and the analytics event sent when a screen sets it Seen.
struct StepRow {
    FeaturesUnlockSteps step;
    // This is the key in the stored table. Renaming one makes LoadTable ignore what was saved
    // under the old name, and the step starts at Off again.
    std::string_view name;
    std::optional<AnalyticsHook> seen;
};

// The size is written out, so it must change together with the rows. With too few rows the rest
// would be value-initialised, with an empty name; too many do not compile.
constexpr std::array<StepRow, 18> StepRows{{
    {FeaturesUnlockSteps::Cards2, "Cards2", std::nullopt},
    {FeaturesUnlockSteps::Cards34, "Cards34", AnalyticsHook::cards_3_4_pack_unlocked},
    {FeaturesUnlockSteps::ChatEnterMessage, "ChatEnterMessage", AnalyticsHook::chat_unlock_step_1},
    {FeaturesUnlockSteps::ChatViewHistory, "ChatViewHistory", AnalyticsHook::chat_unlock_step_2},
    {FeaturesUnlockSteps::GiftsButtons, "GiftsButtons", AnalyticsHook::gifts_unlock_step_1},
    {FeaturesUnlockSteps::GiftsChooseWindow, "GiftsChooseWindow", AnalyticsHook::gifts_unlock_step_2},
    {FeaturesUnlockSteps::EventsShow, "EventsShow", AnalyticsHook::ingame_events_unlocked_step_1},
    {FeaturesUnlockSteps::EventsIconAppear, "EventsIconAppear", std::nullopt},
    {FeaturesUnlockSteps::EventsIconHint, "EventsIconHint", AnalyticsHook::ingame_events_unlocked_step_2},
    {FeaturesUnlockSteps::MultiplierAppear, "MultiplierAppear", std::nullopt},
    {FeaturesUnlockSteps::SlotsUnlock, "SlotsUnlock", AnalyticsHook::slots_room_unlocked_step_1},
    {FeaturesUnlockSteps::SlotsScroll, "SlotsScroll", std::nullopt},
    {FeaturesUnlockSteps::SlotsSelect, "SlotsSelect", AnalyticsHook::slots_room_unlocked_step_2},
    {FeaturesUnlockSteps::LeaguesShowIcon, "LeaguesShowIcon", std::nullopt},
    {FeaturesUnlockSteps::LeaguesHighlightIcon, "LeaguesHighlightIcon",
     AnalyticsHook::leagues_events_unlock_step_1},
    {FeaturesUnlockSteps::LeaguesPopupInfo, "LeaguesPopupInfo", AnalyticsHook::leagues_unlocked_step_2},
    {FeaturesUnlockSteps::LeaguesPopupPoints, "LeaguesPopupPoints", std::nullopt},
    {FeaturesUnlockSteps::LeaguesPopupReward, "LeaguesPopupReward", AnalyticsHook::leagues_unlocked_step_4},
}};

// Gives null for a step without a row, which both callers check. The pointer refers to the
// constant table and stays valid.
const StepRow* RowOf(FeaturesUnlockSteps step) {
    const auto found = std::find_if(StepRows.begin(), StepRows.end(),
                                    [step](const StepRow& row) { return row.step == step; });
    return found == StepRows.end() ? nullptr : &*found;
}

// A feature's steps in the order they are evaluated and their events raised.
std::vector<FeaturesUnlockSteps> CastFeatureIntoSteps(Api::Feature feature) {
    // Order matters: StepStateLevelCheck goes through the list from the front, raises events in
    // that order and stops at the first blocked step.
    switch (feature) {
        case Api::feature_chat:
            return {FeaturesUnlockSteps::ChatEnterMessage, FeaturesUnlockSteps::ChatViewHistory};
        case Api::feature_four_cards:
            // Cards2 belongs to no feature, so a level change never moves it; only the stored
            // table, SetStepState or the disabled mode gives it a state.
            return {FeaturesUnlockSteps::Cards34};
        case Api::feature_gifts:
            return {FeaturesUnlockSteps::GiftsButtons, FeaturesUnlockSteps::GiftsChooseWindow};
        case Api::feature_events:
            return {FeaturesUnlockSteps::EventsIconHint, FeaturesUnlockSteps::EventsIconAppear,
                    FeaturesUnlockSteps::EventsShow};
        case Api::feature_multiplier:
            return {FeaturesUnlockSteps::MultiplierAppear};
        case Api::feature_slots:
            return {FeaturesUnlockSteps::SlotsScroll, FeaturesUnlockSteps::SlotsSelect,
                    FeaturesUnlockSteps::SlotsUnlock};
        case Api::feature_leagues:
            return {FeaturesUnlockSteps::LeaguesHighlightIcon, FeaturesUnlockSteps::LeaguesPopupReward,
                    FeaturesUnlockSteps::LeaguesPopupPoints, FeaturesUnlockSteps::LeaguesPopupInfo,
                    FeaturesUnlockSteps::LeaguesShowIcon};
        default:
            // A feature without steps blocks nothing and is not tracked.
            return {};
    }
}

const std::vector<Api::FeatureUnlockItem>& ConfiguredItems() {
    // Static because the function returns a reference. A configuration without a list thus reads
    // as one without features.
    static const std::vector<Api::FeatureUnlockItem> none;
    const auto& items = Framework::Config::FeaturesUnlocks();
    return items ? *items : none;
}

}  // namespace

FeaturesUnlockService::FeaturesUnlockService(std::shared_ptr<Framework::IFileStorage> storage,
                                             std::shared_ptr<Framework::IInventoryViewModel> inventory)
    : storage_(std::move(storage)), inventory_(std::move(inventory)) {}

void FeaturesUnlockService::Initialize() {
    ADisposableService::Initialize();
    LoadTable();
    enabled_ = Framework::Config::FeaturesUnlockEnabled();
    if (!enabled_) {
        // Replaces what LoadTable just read. No level subscription is made in this mode, so the
        // steps keep Seen until someone sets them otherwise.
        stepStates_.clear();
        for (const StepRow& row : StepRows) {
            stepStates_[row.step] = States::Seen;
        }
        return;
    }
    animationsNow_ = 0;
    isAnimationNow_.SetValue(false);
    // Differs from any level of 0 or more, so the evaluation below is not skipped as unchanged.
    prevCachedLevel_ = -1;
    // Has to come before the first evaluation: without priorities Blocked returns false, and steps
    // that should wait would be released at once.
    FillPriorities();
    UpdateLevelStates();
    // The first value finds the level unchanged.
    DisposeWithService->Add(inventory_->Level().Subscribe([this](int) { UpdateLevelStates(); }));
}

void FeaturesUnlockService::Dispose() {
    if (enabled_) {
        Store();
    }
    ADisposableService::Dispose();
}

void FeaturesUnlockService::LoadTable() {
    stepStates_.clear();
    const std::optional<std::map<std::string, int>> stored =
        storage_->Load<std::map<std::string, int>>(FeaturesUnlockStepListKey);
    // Nothing stored leaves the table empty, and CheckStep reads an absent step as Off.
    if (!stored) {
        return;
    }
    for (const auto& [name, state] : *stored) {
        const auto row = std::find_if(StepRows.begin(), StepRows.end(),
                                      [&name](const StepRow& candidate) { return candidate.name == name; });
        // Only the bad entry is skipped and the others still load. The range check also keeps the
        // cast below to values between 0 and Seen.
        if (row == StepRows.end() || state < 0 || state > static_cast<int>(States::Seen)) {
            Framework::Log::Warn("Features unlock: ignored the stored step " + name + " = " +
                                 std::to_string(state));
            continue;
        }
        stepStates_[row->step] = static_cast<States>(state);
    }
}

// Writes the steps that have an entry, by name and with the state as a number. The names keep a
// save independent of the numbering of the steps, but not of the numbering of the states.
void FeaturesUnlockService::Store() {
    std::map<std::string, int> table;
    for (const auto& [step, state] : stepStates_) {
        if (const StepRow* row = RowOf(step)) {
            table[std::string(row->name)] = static_cast<int>(state);
        }
    }
    storage_->Store(FeaturesUnlockStepListKey, table);
}

// A step waits for the steps of every other feature configured at its level with a lower priority number;
// of two with one number the later item waits for the earlier, and a feature listed twice never waits for
// itself (either would otherwise keep both locked for good).
void FeaturesUnlockService::FillPriorities() {
    // Starts an empty map, so a second call does not append to the first result. From here on
    // priorities_ has a value, even when no step has to wait.
    priorities_.emplace();
    const std::vector<Api::FeatureUnlockItem>& items = ConfiguredItems();
    for (std::size_t a = 0; a < items.size(); ++a) {
        for (std::size_t b = 0; b < items.size(); ++b) {
            const Api::FeatureUnlockItem& waiting = items[a];
            const Api::FeatureUnlockItem& first = items[b];
            // Say chat has priority 2 and gifts 1, both at level 5. With chat waiting, 2 < 1 is
            // false and the blockers are added; with gifts waiting, 1 < 2 skips the pair. If both
            // had 1, only the item with the larger index would wait.
            if (a == b || waiting.feature() == first.feature() ||
                waiting.unlock_level() != first.unlock_level() || waiting.priority() < first.priority() ||
                (waiting.priority() == first.priority() && a < b)) {
                continue;
            }
            const Steps blockers = CastFeatureIntoSteps(first.feature());
            for (FeaturesUnlockSteps step : CastFeatureIntoSteps(waiting.feature())) {
                Steps& list = (*priorities_)[step];
                // Appends, because a third feature at the same level adds its steps to the same
                // list. A repeated blocker does not change the outcome of the checks.
                list.insert(list.end(), blockers.begin(), blockers.end());
            }
        }
    }
}

void FeaturesUnlockService::UpdateLevelStates() {
    const int level = inventory_->Level().Value();
    if (level == prevCachedLevel_) {
        return;
    }
    // Set before any event is raised, so a handler that leads back here at the same level returns
    // at once.
    prevCachedLevel_ = level;
    // A pass that turned a blocker Seen runs again, so that what it blocked is decided now too.
    bool turnedSeen = true;
    // Suppose chat waits for gifts and is evaluated first. The first pass finds chat blocked and
    // turns gifts Seen, and the second decides chat. The loop ends because the check reports only
    // steps that were not Seen before and never takes one out of Seen.
    while (turnedSeen) {
        turnedSeen = false;
        for (int value = Api::Feature_MIN; value <= Api::Feature_MAX; ++value) {
            const auto feature = static_cast<Api::Feature>(value);
            const std::vector<Api::FeatureUnlockItem>& items = ConfiguredItems();
            // If a feature is listed twice, the first item's level counts.
            const auto item = std::find_if(items.begin(), items.end(), [feature](const auto& candidate) {
                return candidate.feature() == feature;
            });
            if (item != items.end()) {
                // The call stands left of the || on purpose: the other way round, one true result
                // would skip the check for the remaining features.
                turnedSeen = StepStateLevelCheck(item->unlock_level(), CastFeatureIntoSteps(feature)) || turnedSeen;
            }
        }
    }
}

bool FeaturesUnlockService::StepStateLevelCheck(int targetLevel, const Steps& steps) {
    const int level = inventory_->Level().Value();
    bool turnedSeen = false;
    for (FeaturesUnlockSteps step : steps) {
        States& state = Touch(step);
        // Steps due at level 1 or lower are marked Seen without an event, and even while updates
        // are postponed.
        if (targetLevel < 2) {
            state = States::Seen;
            continue;
        }
        if (isPostponed_) {
            continue;
        }
        if (Blocked(step)) {
            // FillPriorities gives all steps of a feature the same blockers, so the remaining ones
            // have to wait as well.
            break;
        }
        // With a target of 5: at level 4 an Off step stays Off, at 5 it becomes Active and raises
        // that event, and from Off at level 6 it passes through Active to Seen but raises only the
        // Seen event. An unchanged state raises nothing.
        const States before = state;
        if (state == States::Off && level >= targetLevel) {
            state = States::Active;
        }
        if (level > targetLevel) {
            state = States::Seen;
            if (before != States::Seen) {
                turnedSeen = true;
                onChangeToSeen_.Raise(step);
            }
        } else if (state != before) {
            onChangeToActive_.Raise(step);
        }
    }
    return turnedSeen;
}

// A step without an entry waits for nothing. The blockers are read through CheckStep, which adds
// no entries to the table.
bool FeaturesUnlockService::Blocked(FeaturesUnlockSteps step) const {
    if (!priorities_) {
        return false;
    }
    const auto found = priorities_->find(step);
    return found != priorities_->end() &&
           std::any_of(found->second.begin(), found->second.end(),
                       [this](FeaturesUnlockSteps blocker) { return CheckStep(blocker) != States::Seen; });
}

void FeaturesUnlockService::SetStepState(FeaturesUnlockSteps step, FeatureUnlockStepStates state) {
    States& current = Touch(step);
    if (current == state) {
        return;
    }
    // Written before the events, so a handler that asks for this step gets the new state. Going
    // back to Off is recorded but raises nothing.
    current = state;
    if (state == States::Seen) {
        onChangeToSeen_.Raise(step);
        // Initialize leaves the priorities unbuilt when the feature is disabled, and the next call
        // dereferences them.
        if (!priorities_) {
            FillPriorities();
        }
        UpdatePrioritiesActives(step);
        // Sent only on this path; steps that a level change turns Seen send no analytics.
        if (const StepRow* row = RowOf(step); row != nullptr && row->seen) {
            Framework::AnalyticsEvent::Send(*row->seen);
        }
    } else if (state == States::Active) {
        onChangeToActive_.Raise(step);
    }
}

void FeaturesUnlockService::UpdatePrioritiesActives(FeaturesUnlockSteps seen) {
    // Copied: a handler may call back into the service.
    const std::map<FeaturesUnlockSteps, Steps> priorities = *priorities_;
    for (const auto& [waiting, blockers] : priorities) {
        if (std::find(blockers.begin(), blockers.end(), seen) == blockers.end()) {
            continue;
        }
        // A step that waits for both gifts steps stays put when GiftsButtons is Seen and is
        // released once GiftsChooseWindow is Seen too.
        const bool othersSeen = std::all_of(blockers.begin(), blockers.end(), [&](FeaturesUnlockSteps blocker) {
            return blocker == seen || CheckStep(blocker) == States::Seen;
        });
        if (othersSeen) {
            Touch(waiting) = States::Active;
            onChangeToActive_.Raise(waiting);
        }
    }
}

FeatureUnlockStepStates FeaturesUnlockService::CheckStep(FeaturesUnlockSteps step) const {
    const auto found = stepStates_.find(step);
    return found == stepStates_.end() ? States::Off : found->second;
}

// Unlike CheckStep, this adds an Off entry for an unknown step, which a later Store then writes.
// An existing state is left alone.
FeatureUnlockStepStates& FeaturesUnlockService::Touch(FeaturesUnlockSteps step) {
    return stepStates_.try_emplace(step, States::Off).first->second;
}

void FeaturesUnlockService::AnimationStart() {
    // Counted because animations may overlap: after two starts and one finish the count is 1 and
    // the flag stays true.
    ++animationsNow_;
    isAnimationNow_.SetValue(true);
}

void FeaturesUnlockService::AnimationFinish() {
    // Held at 0 so that an extra finish does no lasting harm; at -1 the next start would only
    // bring the count back to 0.
    animationsNow_ = std::max(0, animationsNow_ - 1);
    isAnimationNow_.SetValue(animationsNow_ > 0);
}

void FeaturesUnlockService::TryToUpdateLevelStates() {
    isPostponed_ = false;
    // Makes the level look changed, so that the steps skipped while postponed are evaluated now. A
    // level of 0 would still count as unchanged.
    prevCachedLevel_ = 0;
    UpdateLevelStates();
}

void FeaturesUnlockService::ForceSave() {
    // In disabled mode the table in memory is no record of progress, and storing it would
    // overwrite the real one.
    if (enabled_) {
        Store();
    }
}

}  // namespace Tovak::Application
