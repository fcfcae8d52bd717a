/*
 * Fills the milestone track from a progress response in two passes. SetData writes the texts,
 * requests the icon and labels the items; the routine SetProgressAndClaim then fills the bars and
 * animates the first milestone not yet passed. Later data replaces the icon request and, if it has
 * enough milestones, the routine too. A claim travels the other way, from an item's event through
 * OnClaimMilestone to the service and the pop-up's confirm.
 */
#include "liveops/views/bingohall/BingoHallPopUpView.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "framework/logging/Log.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/ToTask.h"
#include "protocol/api/BingoHallProgressResponse.pb.h"
#include "protocol/common/BingoHallMilestone.pb.h"

namespace Tovak::Views {

void BingoHallPopUpView::OnStart() {
    Application::BingoHallPopUpView::OnStart();
    for (const Engine::Ref<BingoHallTrackItemView>& item : _trackItemViews) {
        if (item) {
            connections_->push_back(
                item->ClaimMilestone().Connect([this](std::int32_t index) { OnClaimMilestone(index); }));
        }
    }
}

void BingoHallPopUpView::OnDestroy() {
    connections_->clear();
    iconRequest_->Dispose();
    Application::BingoHallPopUpView::OnDestroy();
}

void BingoHallPopUpView::SetData(const Api::BingoHallProgressResponse& progress) {
    if (_header && bingoHallViewModel_) {
        _header->SetData(bingoHallViewModel_->LogoUrl());
    }
    if (_roundsText) {
        _roundsText->SetText(fmt::format("Rounds Played: {0}", progress.rounds_played()));
    }
    if (_addressText) {
        _addressText->SetText("Show the code to claim your reward at\n" + progress.address());
    }
    iconRequest_->Set(Rx::Disposable());
    const std::optional<std::string> iconUrl =
        bingoHallViewModel_ ? bingoHallViewModel_->IconUrl() : std::optional<std::string>();
    if (imageViewModel_ && iconUrl && !iconUrl->empty()) {
        iconRequest_->Set(
            imageViewModel_->RequestTexture2D(*iconUrl, [this](std::shared_ptr<Engine::Texture> icon) {
                // The items share one picture, so the pointer is copied into each and not moved. A
                // null picture is passed on too, leaving that case to SetIcon.
                for (const Engine::Ref<BingoHallTrackItemView>& item : _trackItemViews) {
                    if (item) {
                        item->SetIcon(icon);
                    }
                }
            }));
    }
    const int items = static_cast<int>(_trackItemViews.size());
    // Both the loop below and the routine index milestones by item, so a shorter response would be
    // read past its end. Surplus milestones are not shown: with 6 items and 8 milestones the last
    // two are left out.
    if (progress.milestones_size() < items) {
        Framework::Log::Error(
            fmt::format("BingoHall Milestones ({0}) are not defined for TrackItemViews ({1}), ignored",
                        progress.milestones_size(), items));
        return;
    }
    for (int i = 0; i < items; ++i) {
        const Api::BingoHallMilestone& milestone = progress.milestones(i);
        // A milestone of 0 rounds is labelled "Install", one of 25 "25 Rounds".
        const std::string threshold =
            milestone.rounds() == 0 ? std::string("Install") : fmt::format("{0} Rounds", milestone.rounds());
        if (_trackItemViews[i]) {
            _trackItemViews[i]->SetData(i, threshold, milestone.rewards());
        }
    }
    // The earlier routine still writes bars from the response it holds, so it is stopped before
    // another starts on the same items.
    if (routine_ != 0) {
        StopRoutine(routine_);
    }
    // The routine resumes after this call has returned, so it shares ownership of a copy and does
    // not keep a reference to the argument.
    auto held = std::make_shared<const Api::BingoHallProgressResponse>(progress);
    routine_ = StartRoutine([this, held] { return SetProgressAndClaim(held); });
}

Tasks::Task<> BingoHallPopUpView::SetProgressAndClaim(
    std::shared_ptr<const Api::BingoHallProgressResponse> progress) {
    const int items = static_cast<int>(_trackItemViews.size());
    const int played = progress->rounds_played();
    int current = 0;
    // Stops at the first milestone neither claimed nor passed. The comparison with the rounds
    // played is strict: at 10 played, an unclaimed milestone of 5 fills at once, while one of 10
    // ends the loop and has its bar animated to full.
    for (; current < items; ++current) {
        const Api::BingoHallMilestone& milestone = progress->milestones(current);
        BingoHallTrackItemView* item = _trackItemViews[current].Get();
        if (milestone.claimed()) {
            if (item != nullptr) {
                item->SetProgress(1, milestone.used());
            }
        } else if (milestone.rounds() < played) {
            if (item != nullptr) {
                item->SetProgress(1, false);
            }
        } else {
            break;
        }
    }
    if (current >= items) {
        co_return;
    }
    co_await Tasks::Delay(Core::TimeSpan::FromSeconds(AnimateProgressDelay));
    // The current stretch begins at the milestone before it, or at 0 for the first.
    const int previous = current == 0 ? 0 : progress->milestones(current - 1).rounds();
    const int target = progress->milestones(current).rounds();
    // An unreached install milestone keeps an empty bar.
    if (target <= 0) {
        co_return;
    }
    // With the previous milestone at 10, the target at 30 and 25 played, this is (25 - 10) / (30 -
    // 10) = 0.75. A claimed milestone above the rounds played makes it negative: 8 played gives
    // -0.1, which the clamp below turns into 0.
    const float fraction = static_cast<float>(played - previous) / static_cast<float>(target - previous);
    BingoHallTrackItemView* item = _trackItemViews[current].Get();
    if (item == nullptr) {
        co_return;
    }
    // A bar fills from 0 to 1: a stretch not yet entered stays empty.
    co_await Tasks::ToTask(item->AnimateProgress(std::clamp(fraction, 0.0f, 1.0f), AnimateProgressDuration));
    // With rising thresholds this holds only when the rounds played equal the target, as a lower
    // target was passed in the loop. The item then gets the same final call as the milestones
    // filled at once.
    if (fraction >= 1) {
        item->SetProgress(1, false);
    }
}

void BingoHallPopUpView::OnClaimMilestone(std::int32_t milestoneIndex) {
    Framework::Log::Warn(fmt::format("OnClaimMilestone(): {0}", milestoneIndex));
    if (bingoHallViewModel_) {
        // Confirm takes no index, so the service has to hold it before the confirm runs.
        bingoHallViewModel_->SetMilestoneIndex(milestoneIndex);
    }
    Confirm();
}

}  // namespace Tovak::Views
