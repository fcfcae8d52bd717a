/*
 * Keeps the icon in step with the promotion's switch, the application state and the unclaimed
 * rewards. OnStart connects to these sources, and their callbacks recompute the visibility, reload
 * the picture or refresh the badge. Visibility is worked out from the switch and the stored state
 * together, so a change in either runs the same method. The connections and the picture request
 * end in OnDestroy, the other subscriptions through the base class's DisposeOnDestroy.
 */
#include "liveops/views/bingohall/BingoHallIconView.h"

#include <optional>
#include <string>
#include <utility>

#include "framework/logging/Log.h"
#include "liveops/views/SlotRoomState.h"
#include "platform/engine/graphics/Texture.h"

namespace Tovak::Views {

void BingoHallIconView::Init(Di::Optional<Application::ILobbyViewModel> lobbyViewModel,
                             Di::Optional<Application::IBingoHallViewModel> bingoHallViewModel,
                             Di::Optional<Application::ILiveOpsPopUps> overlayPopUpViewModel,
                             Di::Optional<Framework::IApplicationService> applicationService,
                             Di::Optional<Framework::IImageViewModel> imageViewModel) {
    lobbyViewModel_ = std::move(lobbyViewModel);
    bingoHallViewModel_ = std::move(bingoHallViewModel);
    overlayPopUpViewModel_ = std::move(overlayPopUpViewModel);
    applicationService_ = std::move(applicationService);
    imageViewModel_ = std::move(imageViewModel);
}

void BingoHallIconView::OnStart() {
    Framework::ADisposableView::OnStart();
    // The callbacks connected below use the hall service without a null check, so without it none
    // is connected and the icon is hidden.
    if (!bingoHallViewModel_) {
        Object().SetActive(false);
        return;
    }
    if (lobbyViewModel_) {
        connections_->push_back(lobbyViewModel_->PlayGameAllowed().Connect([this](bool allowed) {
            if (_openButton) {
                _openButton->SetInteractable(allowed);
            }
        }));
    }
    if (_openButton) {
        DisposeOnDestroy().Add(_openButton->OnClickAsObservable().Subscribe([this] { OnOpenPopUpClick(); }));
    }
    if (applicationService_) {
        // Read at the start so that the visibility does not rest on the Lobby default until a
        // change arrives.
        state_ = applicationService_->State();
        connections_->push_back(
            applicationService_->OnStateChanged().Connect([this](Framework::ApplicationState state) {
                // HostGameMode is not stored, so the icon goes on following the state before it:
                // Lobby followed by HostGameMode leaves state_ at Lobby.
                if (state != Framework::ApplicationState::HostGameMode) {
                    state_ = state;
                    SetBingoHallButtonState();
                }
            }));
    }
    connections_->push_back(bingoHallViewModel_->UnclaimedRewardsUpdated().Connect([this] { SetBadge(); }));
    if (bingoHallViewModel_->Enabled().Value()) {
        SetData();
    }
    // Switched off, the icon loads nothing: its picture is fetched once the promotion is on.
    DisposeOnDestroy().Add(bingoHallViewModel_->Enabled().Subscribe([this](bool enabled) {
        SetBingoHallButtonState();
        if (enabled) {
            SetData();
        }
    }));
}

void BingoHallIconView::OnDestroy() {
    connections_->clear();
    iconRequest_->Dispose();
    Framework::ADisposableView::OnDestroy();
}

void BingoHallIconView::SetBingoHallButtonState() {
    // Both conditions must hold. Without an application service state_ keeps its default, Lobby,
    // and InSlotRoom gets a null pointer.
    Object().SetActive(bingoHallViewModel_->Enabled().Value() &&
                       !InSlotRoom(state_, applicationService_.get()));
}

void BingoHallIconView::SetData() {
    LoadIconImage();
    if (_animator) {
        _animator->SetInteger("state", 1);
    }
    SetBadge();
}

void BingoHallIconView::LoadIconImage() {
    const std::optional<std::string> url = bingoHallViewModel_->IconUrl();
    // Without a URL or an image service the marker and the current picture stay as they are.
    if (!url || url->empty() || !imageViewModel_) {
        return;
    }
    if (_loadingMarker) {
        _loadingMarker->SetActive(true);
    }
    // The next line starts the new request before its Set can drop the old one, so the old one is
    // ended here; otherwise both would be live for a moment and the older picture could still
    // land.
    iconRequest_->Set(Rx::Disposable());
    iconRequest_->Set(imageViewModel_->RequestTexture2D(*url, [this](std::shared_ptr<Engine::Texture> icon) {
        // A failed load keeps the marker.
        if (icon == nullptr) {
            return;
        }
        if (_loadingMarker) {
            _loadingMarker->SetActive(false);
        }
        if (_iconImage) {
            _iconImage->SetTexture(std::move(icon));
        }
    }));
}

void BingoHallIconView::SetBadge() {
    if (_badge) {
        _badge->SetCounter(bingoHallViewModel_->UnclaimedRewards());
    }
}

void BingoHallIconView::OnOpenPopUpClick() {
    // The agent's pop-up needs both the agent flag and the pop-up service; an agent without that
    // service gets the same pop-up as a player.
    Rx::Observable<Rx::Unit> opening = bingoHallViewModel_->IsAgent() && overlayPopUpViewModel_
                                           ? overlayPopUpViewModel_->ShowBingoHallAgentPopUp()
                                           : bingoHallViewModel_->ShowPopUp();
    DisposeOnDestroy().Add(opening.Subscribe(
        [](const Rx::Unit&) {},
        [](std::exception_ptr error) { Framework::Log::Error("The bingo hall did not open", error); }));
}

}  // namespace Tovak::Views
