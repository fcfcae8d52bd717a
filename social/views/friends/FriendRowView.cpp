/*
 * Carries the behaviour shared by request rows and suggestion rows. Data and picture come in
 * through SetData and SetTexture, and taps go out as events with the row's PlayerId. Each
 * subclass's OnStart runs the base OnStart first, then hands its two buttons and event raisers to
 * WireButtons, which sends every click through Press. Leave starts the exit animation at once, but
 * the row is deactivated inside the returned observable, so a caller has to subscribe for that to
 * happen.
 */
#include "social/views/friends/FriendRowView.h"

#include <utility>

#include "framework/ui/FittedName.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/Friend.pb.h"

namespace Tovak::Application {

// PlayerId is stored even when the row has no label, because Press reads it at the time of the
// tap. A label without a rect transform is fitted to a width of 0.
void FriendRowView::SetData(const Api::Friend& record) {
    PlayerId = record.player_id();
    if (_name) {
        const Engine::RectTransform* rect = _name->GetRectTransform();
        // FittedName escapes the name's markup.
        _name->SetText(
            Framework::FittedName(*_name, record.display_name(), rect != nullptr ? rect->Rect().width : 0));
    }
}

void FriendRowView::SetTexture(ImageLoader loader) {
    // Emptying the slot first drops the load in progress, so a picture for an earlier player
    // cannot arrive after the row has moved on, even when there is no new loader.
    _imageLoading->Set(Rx::Disposable());
    if (!loader) {
        return;
    }
    // The callback holds a Ref instead of the row and looks the image up when the sprite arrives.
    // If the image is gone or the sprite is null, nothing changes and the placeholder stays.
    Engine::Ref<Engine::Image> avatar = _avatar;
    _imageLoading->Set(loader([avatar](std::shared_ptr<Engine::Sprite> sprite) {
        if (Engine::Image* image = avatar.Get(); image != nullptr && sprite != nullptr) {
            image->SetSprite(std::move(sprite));
            image->SetColor(Engine::Color::White());
            // The placeholder drawn over the disc goes once the picture is there.
            for (Engine::SceneObject* child : image->Object().Children()) {
                child->SetActive(false);
            }
        }
    }));
}

void FriendRowView::OnStart() {
    Framework::ADisposableView::OnStart();
    _animator = Object().GetComponent<Engine::Animator>();
}

void FriendRowView::OnDestroy() {
    _imageLoading->Dispose();
    Framework::ADisposableView::OnDestroy();
}

// A null button is skipped. The subscriptions last until the view is destroyed and a second call
// would add to them, so each row calls this once, from OnStart.
void FriendRowView::WireButtons(Engine::Button* positive, Engine::Button* negative,
                                std::function<void(const std::string&)> onPositive,
                                std::function<void(const std::string&)> onNegative) {
    _positive = positive;
    _negative = negative;
    if (positive != nullptr) {
        DisposeOnDestroy().Add(positive->OnClickAsObservable().Subscribe(
            [this, raise = std::move(onPositive)](const Rx::Unit&) mutable { Press(raise); }));
    }
    if (negative != nullptr) {
        DisposeOnDestroy().Add(negative->OnClickAsObservable().Subscribe(
            [this, raise = std::move(onNegative)](const Rx::Unit&) mutable { Press(raise); }));
    }
}

void FriendRowView::Press(std::function<void(const std::string&)>& raise) {
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    // Both buttons go off before the event is raised, so a handler already finds them off and a
    // second tap cannot send another answer. Nothing in this class turns them on again.
    for (Engine::Button* button : {_positive.Get(), _negative.Get()}) {
        if (button != nullptr) {
            button->SetInteractable(false);
        }
    }
    raise(PlayerId);
}

// Accepted and Added pass 2, and both Denied methods pass 1. Without an animator the row still
// goes after the same delay.
Rx::Observable<Rx::Unit> FriendRowView::Leave(int state) {
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetInteger(State, state);
    }
    // The row may be destroyed while the timer runs. The Ref then yields null, the deactivation is
    // skipped and the subscriber still gets its value.
    Engine::Ref<Engine::SceneObject> row = &Object();
    return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(HideAnimationDuration))
        .Select([row](std::int64_t) {
            if (Engine::SceneObject* object = row.Get()) {
                object->SetActive(false);
            }
            return Rx::Unit();
        });
}

void FriendRequestItemView::OnStart() {
    FriendRowView::OnStart();
    WireButtons(
        _acceptButton.Get(), _declineButton.Get(),
        [this](const std::string& id) { AcceptFriendClicked->Raise(id); },
        [this](const std::string& id) { DeclineFriendClicked->Raise(id); });
}

void SuggestedFriendItemView::OnStart() {
    FriendRowView::OnStart();
    WireButtons(
        _addButton.Get(), _hideButton.Get(), [this](const std::string& id) { AddFriendClicked->Raise(id); },
        [this](const std::string& id) { HideFriendClicked->Raise(id); });
}

}  // namespace Tovak::Application
