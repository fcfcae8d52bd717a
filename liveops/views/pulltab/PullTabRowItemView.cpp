#include "liveops/views/pulltab/PullTabRowItemView.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "liveops/contracts/IPullTabPartyViewModel.h"
#include "liveops/views/pulltab/PullTabBoneController.h"
#include "liveops/views/pulltab/PullTabPartyPopupView.h"
#include "protocol/api/PullTabRowRevealResponse.pb.h"
#include "protocol/common/PullTabCard.pb.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Views {
namespace {

std::vector<Api::RewardItem> SymbolsOf(const Api::PullTabRow& row) {
    return {row.symbols().begin(), row.symbols().end()};
}

}  // namespace

PullTabRowItemView* PullTabRowItemView::activeDraggingRow_ = nullptr;

PullTabRowItemView::PullTabRowItemView(std::shared_ptr<Application::IPullTabPartyViewModel> viewModel,
                                       std::unique_ptr<PullTabDragHandler> dragHandler,
                                       PullTabBoneController& rotator)
    : viewModel_(std::move(viewModel)), dragHandler_(std::move(dragHandler)), rotator_(rotator) {
    began_ = dragHandler_->DragBegan().Connect([this](const DragBeginData& data) { OnDragBegan(data); });
    progressed_ = dragHandler_->DragProgressed().Connect(
        [this](const DragProgressData& data) { OnDragProgressed(data); });
    ended_ = dragHandler_->DragEnded().Connect([this](const DragEndData& data) { OnDragEnded(data); });
}

PullTabRowItemView::~PullTabRowItemView() {
    ReleaseActiveDrag();
    rowRevealSubscription_.Dispose();
    userRevealSubscription_.Dispose();
    alive_.Kill();
    cardCompletedWithWin_.OnCompleted();
}

float PullTabRowItemView::Progress() const {
    return rotator_.Config().Progress;
}

void PullTabRowItemView::SetRotatorProgress(float progress) {
    rotator_.SetProgress(progress);
}

void PullTabRowItemView::Bind(const std::string& cardId, const Api::PullTabRow& row) {
    userRevealSubscription_.Dispose();
    userRevealSubscription_ = Rx::Disposable();
    revealRegistered_ = false;
    cardId_ = cardId;
    currentRow_ = row;
    UpdateState();
}

void PullTabRowItemView::UpdateState() {
    canReveal_ = !currentRow_.is_open();
    dragHandler_->SetEnabled(canReveal_);
    rowRevealSubscription_.Dispose();
    const Core::LivenessToken alive = alive_.Token();
    rowRevealSubscription_ = Rx::Observable<>::NextFrame().Subscribe([this, alive](const Rx::Unit&) {
        if (!alive.IsAlive()) {
            return;
        }
        const bool won = currentRow_.is_open() && viewModel_->IsWinningCombination(SymbolsOf(currentRow_));
        showsCompletedWin_ = won;
        if (won) {
            completeVfx_.ShowCompletedState();
        } else {
            completeVfx_.ResetState();
        }
        SetRotatorProgress(currentRow_.is_open() ? 1.0F : 0.0F);
    });
}

void PullTabRowItemView::RestartTimeout() {
    dragTimeoutDisposable_.Dispose();
    const Core::LivenessToken alive = alive_.Token();
    dragTimeoutDisposable_ =
        Rx::Observable<>::Timer(DragTimeoutDuration).Subscribe([this, alive](std::int64_t) {
            if (!alive.IsAlive() || activeDraggingRow_ != this) {
                return;
            }
            dragHandler_->CancelActiveDrag();
            SetRotatorProgress(0);
            ReleaseActiveDrag();
        });
}

void PullTabRowItemView::ReleaseActiveDrag() {
    if (activeDraggingRow_ == this) {
        activeDraggingRow_ = nullptr;
    }
    dragTimeoutDisposable_.Dispose();
    dragTimeoutDisposable_ = Rx::Disposable();
}

void PullTabRowItemView::OnDisabled() {
    if (activeDraggingRow_ == this) {
        dragHandler_->CancelActiveDrag();
    }
    ReleaseActiveDrag();
}

void PullTabRowItemView::OnDragBegan(const DragBeginData&) {
    if (!canReveal_ || (activeDraggingRow_ != nullptr && activeDraggingRow_ != this)) {
        dragHandler_->CancelActiveDrag();
        return;
    }
    activeDraggingRow_ = this;
    RestartTimeout();
}

void PullTabRowItemView::OnDragProgressed(const DragProgressData& data) {
    if (!canReveal_ || activeDraggingRow_ != this) {
        return;
    }
    RestartTimeout();
    rotator_.SetProgress(data.Progress);
}

void PullTabRowItemView::OnDragEnded(const DragEndData& data) {
    ReleaseActiveDrag();
    if (!canReveal_) {
        return;
    }
    if (data.FinalProgress < 0.5F) {
        SetRotatorProgress(0);
        return;
    }
    SetRotatorProgress(1);
    dragHandler_->SetEnabled(false);
    canReveal_ = false;
    const bool practice = cardId_ == viewModel_->OnboardingCardId();
    auto reveal = practice ? viewModel_->RevealOnboardingRow(cardId_, currentRow_.row_index())
                           : viewModel_->RevealRow(cardId_, currentRow_.row_index());
    const Core::LivenessToken alive = alive_.Token();
    auto answered = std::make_shared<bool>(false);
    revealRegistered_ = false;
    Rx::Disposable subscription = reveal.Subscribe(
        [this, alive, answered](const Application::IPullTabPartyViewModel::RevealReply& reply) {
            if (alive.IsAlive() && reply != nullptr) {
                *answered = true;
                OnRowRevealComplete(*reply);
            }
        },
        [this, alive](std::exception_ptr) {
            if (alive.IsAlive()) {
                OnRevealUnanswered();
            }
        },
        [this, alive, answered] {
            if (alive.IsAlive() && !*answered) {
                OnRevealUnanswered();
            }
        });
    // A reply given during the subscription (the practice card's) found no registered request.
    if (!*answered) {
        userRevealSubscription_ = std::move(subscription);
        revealRegistered_ = true;
    }
}

void PullTabRowItemView::OnRevealUnanswered() {
    revealRegistered_ = false;
    if (currentRow_.is_open()) {
        return;
    }
    canReveal_ = true;
    dragHandler_->SetEnabled(true);
    SetRotatorProgress(0);
}

void PullTabRowItemView::OnRowRevealComplete(const Api::PullTabRowRevealResponse& response) {
    // An empty payout is no win: only a first item that is something counts.
    const bool won = !response.payout().empty() && response.payout(0).item_id() != Api::None;
    currentRow_.set_is_open(true);
    if (response.has_row()) {
        *currentRow_.mutable_symbols() = response.row().symbols();
    }
    if (revealRegistered_ && won) {
        ++completeAnimationsPlayed_;
        showsCompletedWin_ = true;
        completeVfx_.Play();
        const bool jackpot =
            std::any_of(currentRow_.symbols().begin(), currentRow_.symbols().end(),
                        [](const Api::RewardItem& symbol) { return symbol.item_id() == Api::Jackpot; });
        if (jackpot && popup_ != nullptr) {
            popup_->ShowRewardPopup({response.payout().begin(), response.payout().end()}, std::nullopt);
        }
    }
    revealRegistered_ = false;
    revealed_.OnNext(currentRow_);
    CheckCardCompleted(won);
}

void PullTabRowItemView::CheckCardCompleted(bool won) {
    // The service drops a card from its active cards once all its rows are open.
    if (viewModel_->ActiveCards().Find(cardId_) == nullptr) {
        cardCompletedWithWin_.OnNext(won);
    }
}

}  // namespace Tovak::Views
