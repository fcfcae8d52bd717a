/*
 * Presents an unclaimed reward and chooses what follows once its close animation is over. SetData
 * stores the milestone index in the service, Confirm records a press by the player, and
 * OnCloseAnimationFinished uses both: after a press it opens the claim for that index, otherwise
 * it fetches the progress. The second pop-up only passes the logo to its header.
 */
#include "liveops/views/bingohall/BingoHallRewardPopUpViews.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "framework/logging/Log.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/ui/RichText.h"
#include "platform/rx/Exceptions.h"
#include "protocol/common/BingoHallUnclaimedRewardData.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Views {

void BingoHallRewardPopUpView::SetData(const Api::BingoHallUnclaimedRewardData& data) {
    Framework::Log::Warn(fmt::format("BingoHallRewardPopUpView::SetData(): {0}", data.milestone_index()));
    const std::string name = bingoHallViewModel_ ? bingoHallViewModel_->Name() : std::string();
    if (bingoHallViewModel_) {
        // The close reads the index back from the service, not from this view, so it has to be
        // stored before the player can confirm.
        bingoHallViewModel_->SetMilestoneIndex(data.milestone_index());
    }
    if (_header && bingoHallViewModel_) {
        _header->SetData(bingoHallViewModel_->LogoUrl());
    }
    if (_rewardText) {
        _rewardText->SetText(data.rewards());
    }
    if (_rewardsText) {
        _rewardsText->SetText(data.rewards() + " Reward");
    }
    // Ended even if no new request follows, so the picture of an earlier reward cannot arrive over
    // this one.
    imageRequest_->Set(Rx::Disposable());
    const std::optional<std::string> iconUrl =
        bingoHallViewModel_ ? bingoHallViewModel_->IconUrl() : std::optional<std::string>();
    if (ImageViewModel && iconUrl && !iconUrl->empty()) {
        imageRequest_->Set(
            ImageViewModel->RequestTexture2D(*iconUrl, [this](std::shared_ptr<Engine::Texture> icon) {
                // A null picture leaves the current one in place.
                if (_rewardImage && icon != nullptr) {
                    _rewardImage->SetTexture(std::move(icon));
                }
            }));
    }
    if (_titleText) {
        _titleText->SetText(data.milestone_type() == Api::rounds_played ? "Keep winning, here's your reward:"
                                                                        : "You joined " + name + " and won:");
    }
    if (_infoText) {
        // The hall's name is the server's text: escaped, it cannot open a tag of its own.
        _infoText->SetText("You can show the code at the\n<color=yellow>" + Engine::RichText::Escape(name) +
                           "</color> to redeem your prize!");
    }
}

void BingoHallRewardPopUpView::Confirm() {
    // The player's press, not the confirm the pop-up gives itself once it has collected.
    if (!IsCollecting() && !HasCollected()) {
        // Set before the base class's Confirm, so that the flag is already in place if that call
        // leads on to the close.
        confirmed_ = true;
    }
    Application::BingoHallRewardPopUpView::Confirm();
}

void BingoHallRewardPopUpView::OnCloseAnimationFinished() {
    Application::BingoHallRewardPopUpView::OnCloseAnimationFinished();
    // Without the hall service there is neither a claim to open nor progress to fetch, so the
    // close ends here.
    if (!bingoHallViewModel_) {
        return;
    }
    // The chains are the service's and touch nothing of this pop-up, which goes now: they run on.
    if (confirmed_) {
        (void)bingoHallViewModel_->ShowRewardClaimPopUp(bingoHallViewModel_->MilestoneIndex()).Subscribe();
    } else {
        (void)bingoHallViewModel_->FetchBingoHallProgress().Subscribe(
            [](const Rx::Unit&) {},
            [](std::exception_ptr error) {
                // The pop-up has already closed by now, so a failed fetch is logged and changes
                // nothing on screen.
                Framework::Log::Error(fmt::format("EX: {0}", Rx::ErrorMessage(error)));
            });
    }
}

void BingoHallRewardPopUpView::OnDestroy() {
    // The picture callback captures this view, so its request ends here; the chains started at the
    // close capture nothing of it and are not held.
    imageRequest_->Dispose();
    Application::BingoHallRewardPopUpView::OnDestroy();
}

void BingoHallRewardClaimedPopUpView::SetData() {
    if (_header && bingoHallViewModel_) {
        _header->SetData(bingoHallViewModel_->LogoUrl());
    }
}

}  // namespace Tovak::Views
