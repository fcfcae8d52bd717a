/*
 * Sorts a won round's lines into slots and plays them out one after another, with the summed
 * payout and, at the end, the collect button. SetRoundReward has to come before Open, which fills
 * the line lists; OnStart then makes sure of a pool and starts PopulateAsync, which reads those
 * lists. Speeding up cancels that task, which then draws the finished state through FinishAtOnce.
 * rows_ grows in line order, so row i, line i and slot i belong together.
 */
#include "economy/views/round/RoundRewardPopupView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "economy/views/round/RoundRewardPopUpMonoInstaller.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/logging/Log.h"
#include "framework/popups/PopUpTextView.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/OperationCanceledException.h"
#include "platform/tasks/Try.h"
#include "platform/tasks/WhenAll.h"
#include "protocol/common/RoundReward.pb.h"

namespace Tovak::Application::Views {
namespace {

constexpr float PrizeFlightDuration = 0.25f;
constexpr int CountUpDelayMs = 250;

Tasks::Task<> Wait(double seconds, Tasks::CancellationToken token) {
    return Tasks::Delay(Core::TimeSpan::FromSeconds(seconds), token);
}

// The composed payout's order; the currencies and the experience are divided, the rest summed.
constexpr Api::ItemId ComposedOrder[] = {
    Api::Coins,           Api::BingoCredits,   Api::Xp,        Api::LeaguePoints, Api::MomentsPackCommon,
    Api::MomentsPackGold, Api::MomentsPackAce, Api::EggsPlain, Api::EggsSilver,   Api::EggsGold,
    Api::PartnersTokens,  Api::PullTokens,
};

// Rounds up, so a positive amount never starts at 0: 10 by 4 gives 3, and 1 by 4 gives 1.
int DividedUp(std::int64_t sum, int divisor) {
    return static_cast<int>(std::ceil(static_cast<float>(sum) / static_cast<float>(divisor)));
}

}  // namespace

RoundRewardPopupView::RoundRewardPopupView() = default;

RoundRewardPopupView::RoundRewardPopupView(const RoundRewardPopupView& other) = default;

RoundRewardPopupView::~RoundRewardPopupView() = default;

const Api::RoundReward& RoundRewardPopupView::Reward() const {
    // Without a reward the empty default message stands in: no lines, a multiplier of 0 and no
    // league points.
    return roundReward_ != nullptr ? *roundReward_ : Api::RoundReward::default_instance();
}

// A multiplier of 0, as in an unset message, becomes 1 so that it can be divided by.
int RoundRewardPopupView::Divisor() const {
    return Reward().multiplier() < 1 ? 1 : Reward().multiplier();
}

void RoundRewardPopupView::SetRoundReward(const Api::RoundReward& roundReward) {
    roundReward_ = std::make_shared<const Api::RoundReward>(roundReward);
}

void RoundRewardPopupView::Open() {
    Application::RoundRewardPopupView::Open();
    ClearRewards();
    for (const Api::RoundRewardItem& line : Reward().round_reward_items()) {
        switch (line.type()) {
            case Api::RoundRewardType::jackpot:
                roundJackpotRewardItems_.push_back(line);
                break;
            case Api::RoundRewardType::multiplier:
                // Skipped lines get no row of their own, but their payout still counts in the
                // summed one.
                roundSkippedRewardItems_.push_back(line);
                if (RoundRewardBigWinView* bigWin = _bigWin.Get()) {
                    bigWin->SetMultiplier(Reward().multiplier());
                }
                break;
            case Api::RoundRewardType::moments_pack:
                if (Framework::Config::MomentsEnabled()) {
                    roundSkippedRewardItems_.push_back(line);
                }
                break;
            case Api::RoundRewardType::eggs:
                roundSkippedRewardItems_.push_back(line);
                break;
            default:
                // Lines beyond the slots are logged and dropped, which keeps each line's index
                // valid for _rewardContainers.
                if (static_cast<int>(roundRewardItems_.size()) < SlotCount()) {
                    roundRewardItems_.push_back(line);
                } else {
                    Framework::Log::Error("Too many rewards for the reward containers");
                }
                break;
        }
    }
    // Adds a place's jackpot payout to that place's own line, so that GetComposedPayout counts
    // both: 500 coins with a 200 coin jackpot make 700. The lines are copies, so the round reward
    // itself stays unchanged.
    for (Api::RoundRewardItem& line : roundRewardItems_) {
        auto jackpot =
            std::find_if(roundJackpotRewardItems_.begin(), roundJackpotRewardItems_.end(),
                         [&line](const Api::RoundRewardItem& j) { return j.place() == line.place(); });
        if (jackpot != roundJackpotRewardItems_.end()) {
            for (const Api::RewardItem& item : jackpot->payout()) {
                *line.add_payout() = item;
            }
        }
    }
    // A stable sort, so that lines of equal place keep the order they were received in.
    std::stable_sort(
        roundRewardItems_.begin(), roundRewardItems_.end(),
        [](const Api::RoundRewardItem& a, const Api::RoundRewardItem& b) { return a.place() < b.place(); });
    ActivateContainers();
    if (_iconBuddy) {
        _iconBuddy->SetActive(Reward().has_buddy());
    }
}

void RoundRewardPopupView::ClearRewards() {
    for (const std::shared_ptr<RoundRewardItemView>& row : rows_) {
        if (pool_ != nullptr) {
            pool_->Despawn(row);
        }
    }
    rows_.clear();
    if (RoundRewardBigWinView* bigWin = _bigWin.Get()) {
        bigWin->SetMultiplier(0);
    }
    roundRewardItems_.clear();
    roundJackpotRewardItems_.clear();
    roundSkippedRewardItems_.clear();
    if (_rewardView) {
        _rewardView->Object().SetActive(false);
    }
    SetConfirmActive(false);
}

void RoundRewardPopupView::ActivateContainers() {
    const int lines = static_cast<int>(roundRewardItems_.size());
    for (int i = 0; i < SlotCount(); ++i) {
        if (Engine::Transform* slot = _rewardContainers[static_cast<std::size_t>(i)].Get()) {
            slot->Object().SetActive(i < lines);
        }
    }
    if (_stackContainer) {
        _stackContainer->SetActive(lines > 3);
    }
    if (lines > 4 && SlotCount() >= 4) {
        if (Engine::Transform* fourth = _rewardContainers[3].Get()) {
            Engine::Vector3 position = fourth->LocalPosition();
            position.y += _stackShift;
            fourth->SetLocalPosition(position);
        }
    }
}

void RoundRewardPopupView::SetConfirmActive(bool active) {
    if (Engine::Button* confirm = _confirmButton.Get()) {
        confirm->Object().SetActive(active);
    }
}

// Sums the first lines together with all skipped lines, then writes one entry for every id in
// ComposedOrder, with 0 where nothing was won. League points come from the round reward's own
// field instead of the lines. With divisor 4, 1000 coins become 250 while 3 plain eggs stay 3.
std::vector<Api::RewardItem> RoundRewardPopupView::GetComposedPayout(int lines, int divisor) const {
    std::map<int, std::int64_t> sums;
    auto gather = [&sums](const Api::RoundRewardItem& line) {
        for (const Api::RewardItem& item : line.payout()) {
            sums[item.item_id()] += item.amount();
        }
    };
    const int count = std::min<int>(lines, static_cast<int>(roundRewardItems_.size()));
    for (int i = 0; i < count; ++i) {
        gather(roundRewardItems_[static_cast<std::size_t>(i)]);
    }
    for (const Api::RoundRewardItem& line : roundSkippedRewardItems_) {
        gather(line);
    }
    std::vector<Api::RewardItem> payout;
    for (Api::ItemId id : ComposedOrder) {
        Api::RewardItem entry;
        entry.set_item_id(id);
        switch (id) {
            case Api::Coins:
            case Api::BingoCredits:
            case Api::Xp:
                entry.set_amount(DividedUp(sums[id], divisor));
                break;
            case Api::LeaguePoints:
                entry.set_amount(DividedUp(Reward().league_points(), divisor));
                break;
            default:
                entry.set_amount(static_cast<int>(sums[id]));
                break;
        }
        payout.push_back(entry);
    }
    return payout;
}

void RoundRewardPopupView::OnStart() {
    Application::RoundRewardPopupView::OnStart();
    // Made outside a sub-context, the pop-up binds its own pool of rows from its installer.
    if (pool_ == nullptr) {
        // The installer sits on the pop-up's own object; without one pool_ stays null and the
        // pop-up shows the payout without rows.
        if (auto* installer = Object().GetComponent<RoundRewardPopUpMonoInstaller>()) {
            *ownPool_ = Di::Context::CreateRoot("RoundRewardPopUp");
            (*ownPool_)->Container().Install(*installer);
            (*ownPool_)->Start();
            pool_ = (*ownPool_)->Container().Resolve<RoundRewardItemView::Pool>();
        }
    }
    SetSpeedUpActive(true);
    *population_ = PopulateAsync(CancelOnDestroy());
}

// Spawns the row of a sorted line at the pivot and appends it to rows_. Calls must come in index
// order, once for each line, as FinishAtOnce takes the size of rows_ for the number of lines done.
RoundRewardItemView* RoundRewardPopupView::GetPopulatedRewardItem(int index) {
    if (pool_ == nullptr) {
        return nullptr;
    }
    const Api::RoundRewardItem& line = roundRewardItems_[static_cast<std::size_t>(index)];
    auto jackpot = std::find_if(roundJackpotRewardItems_.begin(), roundJackpotRewardItems_.end(),
                                [&line](const Api::RoundRewardItem& j) { return j.place() == line.place(); });
    std::shared_ptr<RoundRewardItemView> row = pool_->Spawn();
    Engine::Transform& transform = row->Object().Transform();
    if (Engine::Transform* pivot = _rewardSpawnPivot.Get()) {
        transform.SetPosition(pivot->Position());
    }
    // A pooled row may still have the 0.8 scale of its last flight.
    transform.SetLocalScale({1, 1, 1});
    const bool hasJackpot = jackpot != roundJackpotRewardItems_.end();
    // SetData resets the jackpot part, so SetJackpotData has to come second.
    row->SetData(line, hasJackpot);
    if (hasJackpot) {
        row->SetJackpotData(*jackpot, jackpot->animate_jackpot(), Reward().multiplier());
    }
    rows_.push_back(row);
    return row.get();
}

// Sets the sums directly for a multiplier below 2; otherwise it counts from the divided sums to
// the full ones, for example from 250 to 1000 coins at multiplier 4. Without animation the
// multiplier label is set here too; with it, PopulateRewardsAsync sets the label half a second
// later.
void RoundRewardPopupView::ShowPayout(int lines, bool animated) {
    MultiplierRewardView* view = _rewardView.Get();
    if (view == nullptr) {
        return;
    }
    view->Object().SetActive(true);
    const int multiplier = Reward().multiplier();
    if (multiplier < 2) {
        view->SetPayout(GetComposedPayout(lines, Divisor()));
        return;
    }
    view->SetPayoutWithAnimation(GetComposedPayout(lines, multiplier), GetComposedPayout(lines, 1),
                                 CountUpDelayMs);
    for (const std::shared_ptr<RoundRewardItemView>& row : rows_) {
        row->PopulateJackpotMultiplierReward(multiplier);
    }
    if (!animated) {
        view->SetMultiplierData(multiplier);
    }
}

Tasks::Task<> RoundRewardPopupView::PopulateRewardsAsync(int lines, Tasks::CancellationToken token) {
    co_await Wait(0.25, token);
    ShowPayout(lines, true);
    if (Reward().multiplier() >= 2) {
        co_await Wait(0.5, token);
        if (_rewardView) {
            _rewardView->SetMultiplierData(Reward().multiplier());
        }
    }
}

// Each row stands at the pivot for 0.45 seconds and then flies, without a wait for the landing:
// the next row spawns as this one sets off, so five lines take 2.25 seconds.
Tasks::Task<> RoundRewardPopupView::PopulatePrizesAsync(int lines, Tasks::CancellationToken token) {
    for (int i = 0; i < lines; ++i) {
        RoundRewardItemView* row = GetPopulatedRewardItem(i);
        co_await Wait(0.45, token);
        Engine::Transform* slot = _rewardContainers[static_cast<std::size_t>(i)].Get();
        if (row != nullptr && slot != nullptr) {
            row->FlyToTarget(*slot, PrizeFlightDuration);
        }
    }
}

Tasks::Task<> RoundRewardPopupView::PopulateStepsAsync(Tasks::CancellationToken token) {
    if (_rewardView) {
        _rewardView->Object().SetActive(false);
        _rewardView->ResetMultiplier();
    }
    co_await Tasks::Delay(Framework::Config::RoundRewardItemPopulateDelay, token);
    const int lines = std::min(static_cast<int>(roundRewardItems_.size()), SlotCount());
    // The payout and the rows run side by side; the pause afterwards outlasts the last row's
    // flight of 0.25 seconds before COLLECT appears.
    co_await Tasks::WhenAll(PopulateRewardsAsync(lines, token), PopulatePrizesAsync(lines, token));
    co_await Wait(0.75, token);
    SetConfirmActive(true);
}

Tasks::Task<> RoundRewardPopupView::PopulateAsync(Tasks::CancellationToken destroyToken) {
    CancelPopulation();
    *cancelOnDemand_ = std::make_shared<Tasks::CancellationTokenSource>(
        Tasks::CancellationTokenSource::CreateLinkedTokenSource({destroyToken}));
    // The address serves as this run's mark: after the wait, cancelOnDemand_ holds it only if no
    // later run has replaced it, and only then may this run draw the final state or dispose of the
    // source.
    Tasks::CancellationTokenSource* source = cancelOnDemand_->get();
    const Tasks::CancellationToken token = source->Token();
    const Tasks::Outcome<> outcome = co_await Tasks::Try(PopulateStepsAsync(token));
    if (outcome.IsCanceled()) {
        // Cancelled by SpeedUp, the pop-up jumps to its final state; cancelled by its destruction,
        // it must not touch rows or views any more.
        if (!destroying_ && cancelOnDemand_->get() == source) {
            FinishAtOnce();
        }
    } else if (!outcome.Succeeded()) {
        Framework::Log::Error(outcome.Error());
    }
    if (cancelOnDemand_->get() == source) {
        (*cancelOnDemand_)->Dispose();
        cancelOnDemand_->reset();
    }
}

// Reaches the population's end state from any point: lines without a row get one, and every row is
// put on its slot at once. Cancelled with two of five rows spawned, it spawns the other three and
// places all five.
void RoundRewardPopupView::FinishAtOnce() {
    const int lines = std::min(static_cast<int>(roundRewardItems_.size()), SlotCount());
    for (int i = 0; i < lines; ++i) {
        if (i >= static_cast<int>(rows_.size())) {
            GetPopulatedRewardItem(i);
        }
        Engine::Transform* slot = _rewardContainers[static_cast<std::size_t>(i)].Get();
        if (i < static_cast<int>(rows_.size()) && slot != nullptr) {
            rows_[static_cast<std::size_t>(i)]->FlyToTarget(*slot, 0);
        }
    }
    ShowPayout(lines, false);
    SetConfirmActive(true);
}

void RoundRewardPopupView::SpeedUp() {
    if (IsCollecting()) {
        Application::RoundRewardPopupView::SpeedUp();
        return;
    }
    SetSpeedUpActive(false);
    CancelPopulation();
}

void RoundRewardPopupView::CancelPopulation() {
    // The local copy keeps the source alive through Cancel, even if the cancelled task resets
    // cancelOnDemand_ in the meantime.
    if (const std::shared_ptr<Tasks::CancellationTokenSource> source = *cancelOnDemand_) {
        source->Cancel();
    }
}

Rx::Observable<Rx::Unit> RoundRewardPopupView::PlayCollectAnimation() {
    MultiplierRewardView* view = _rewardView.Get();
    // Without a payout view a single unit is returned, so that whoever waits for the animation can
    // go on.
    return view != nullptr ? view->Collect() : Rx::Observable<>::ReturnUnit();
}

void RoundRewardPopupView::Collect() {
    for (const std::shared_ptr<RoundRewardItemView>& row : rows_) {
        // Entry clips jump to their end, so that no row is left half grown during the collection.
        row->SpeedUp();
    }
    if (IsCollecting()) {
        Application::RoundRewardPopupView::Collect();
    } else {
        // The press shows at once: COLLECT goes as the tokens set off, and a tap where it stood falls on the
        // speed-up surface behind it.
        SetConfirmActive(false);
        // The base Collect starts a frame later; the subscription is kept because its callback
        // holds this, and OnDestroy disposes of it.
        collectStart_->Set(Rx::Observable<>::TimerFrame(1).Subscribe(
            [this](std::int64_t) { Application::RoundRewardPopupView::Collect(); }));
    }
    if (Reward().league_points() >= 1) {
        Framework::AnalyticsEvent::Send(
            Framework::AnalyticsHook::score_points_added,
            Framework::AnalyticsData{{"score_points_amount", Reward().league_points()}});
    }
}

void RoundRewardPopupView::OnDestroy() {
    // Set before the rest of the teardown, so that a cancelled PopulateAsync does not call
    // FinishAtOnce on a pop-up that is going away.
    destroying_ = true;
    collectStart_->Dispose();
    Application::RoundRewardPopupView::OnDestroy();
    *population_ = Tasks::Task<>();
    // The pool is let go before the context whose container may have made it.
    pool_.reset();
    ownPool_->reset();
}

}  // namespace Tovak::Application::Views
