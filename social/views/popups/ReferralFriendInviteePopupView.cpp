/*
 * Fills in the invitee greeting and wires its log-in buttons. OnStart connects the buttons to the
 * menu view model; SetData puts in the inviter's name and asks for the avatar. The picture comes
 * later through a callback, and its request sits in a serial handle, so a new SetData or OnDestroy
 * drops it.
 */
#include "social/views/popups/ReferralFriendInviteePopupView.h"

#include <utility>

#include "framework/popups/PopUpTextView.h"
#include "framework/ui/FittedName.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Application::Views {

void ReferralFriendInviteePopupView::Init(std::shared_ptr<IFriendInviteViewModel> friendInviteViewModel,
                                          std::shared_ptr<Framework::IImageViewModel> imageViewModel,
                                          std::shared_ptr<IMenuViewModel> menuViewModel) {
    _friendInviteViewModel = std::move(friendInviteViewModel);
    _imageViewModel = std::move(imageViewModel);
    _menuViewModel = std::move(menuViewModel);
}

void ReferralFriendInviteePopupView::OnStart() {
    Application::ReferralFriendInviteePopupView::OnStart();
    if (_facebookButton) {
        _connections->push_back(_facebookButton->OnClick().Connect([this] {
            if (_menuViewModel != nullptr) {
                _menuViewModel->LinkFacebook();
            }
        }));
    }
    if (_googleButton) {
        _connections->push_back(_googleButton->OnClick().Connect([this] {
            if (_menuViewModel != nullptr) {
                _menuViewModel->LogInWithGoogle();
            }
        }));
    }
    if (_appleButton) {
        // Hidden and given no handler here, unlike the two buttons above.
        _appleButton->Object().SetActive(false);
    }
}

void ReferralFriendInviteePopupView::OnDestroy() {
    // The click handlers capture this, so they are disconnected before the base class is torn
    // down.
    _connections->clear();
    _inviterImageHandle->Set(Rx::Disposable());
    Application::ReferralFriendInviteePopupView::OnDestroy();
}

void ReferralFriendInviteePopupView::SetData(bool /*isPlayerLoggedIn*/, const std::string& playerName,
                                             const std::string& avatarUrl) {
    // The start button shows and the log-in buttons hide whether or not the player is logged in.
    if (_generalButton) {
        _generalButton->Object().SetActive(true);
    }
    if (_loginButtons) {
        _loginButtons->SetActive(false);
    }
    if (_inviterName) {
        const Engine::RectTransform* rect = _inviterName->GetRectTransform();
        // FittedName escapes the name's markup and cuts it to its box.
        _inviterName->SetText(
            Framework::FittedName(*_inviterName, playerName, rect != nullptr ? rect->Rect().width : 0));
    }
    // Dropped before the early return, so a call without an address also stops an earlier call's
    // picture from arriving late.
    _inviterImageHandle->Set(Rx::Disposable());
    if (avatarUrl.empty() || _imageViewModel == nullptr) {
        return;
    }
    // The callback holds a Ref instead of this and looks the image up on arrival; if the image is
    // gone or no sprite came, nothing changes.
    Engine::Ref<Engine::Image> avatar = _inviterAvatar;
    _inviterImageHandle->Set(
        _imageViewModel->RequestSprite(avatarUrl, [avatar](std::shared_ptr<Engine::Sprite> sprite) {
            if (Engine::Image* image = avatar.Get(); image != nullptr && sprite != nullptr) {
                image->SetSprite(std::move(sprite));
                image->SetColor(Engine::Color::White());
            }
        }));
}

}  // namespace Tovak::Application::Views
