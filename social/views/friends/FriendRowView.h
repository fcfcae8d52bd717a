#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/views/ADisposableView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/Observable.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Api {
class Friend;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Animator;
class Button;
class Image;
class Label;
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// What a friend request's row and a suggestion's row share: the other player's avatar and name, a positive
// and a negative button that, pressed, play the tap sound, turn both off and raise the row's event with its
// player id, and the leave animation (the animator's "state" set, the row gone 0.25 s later).
class FriendRowView : public Framework::ADisposableView {
public:
    static constexpr double HideAnimationDuration = 0.25;
    static constexpr const char* State = "state";
    // Takes the callback that receives the sprite; returns the load's handle.
    using ImageLoader =
        std::function<Rx::Disposable(std::function<void(std::shared_ptr<Engine::Sprite>)> onSprite)>;

    Engine::Ref<Engine::Image> _avatar;
    Engine::Ref<Engine::Label> _name;
    std::string PlayerId;

    using Level = Di::Level<FriendRowView, Framework::ADisposableView>;
    using References = Engine::References<&FriendRowView::_avatar, &FriendRowView::_name>;

    // The record's id, and its name as typed (its markup escaped), cut to the name's width.
    void SetData(const Api::Friend& record);
    // Cancels the load before; an absent loader only clears it.
    void SetTexture(ImageLoader loader);

protected:
    FriendRowView() = default;

    void OnStart() override;
    void OnDestroy() override;
    void WireButtons(Engine::Button* positive, Engine::Button* negative,
                     std::function<void(const std::string&)> onPositive,
                     std::function<void(const std::string&)> onNegative);
    // Sets "state", deactivates the row after HideAnimationDuration, and completes then.
    Rx::Observable<Rx::Unit> Leave(int state);

private:
    void Press(std::function<void(const std::string&)>& raise);

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Button> _positive;
    Engine::Ref<Engine::Button> _negative;
    Engine::NotCopied<Rx::SerialDisposable> _imageLoading;
};

// A friend request: accept or decline.
class FriendRequestItemView final : public FriendRowView {
public:
    Engine::NotCopied<Core::Event<const std::string&>> AcceptFriendClicked;
    Engine::NotCopied<Core::Event<const std::string&>> DeclineFriendClicked;
    Engine::Ref<Engine::Button> _acceptButton;
    Engine::Ref<Engine::Button> _declineButton;

    using Level = Di::Level<FriendRequestItemView, FriendRowView>;
    using References =
        Engine::References<&FriendRequestItemView::_acceptButton, &FriendRequestItemView::_declineButton>;

    Rx::Observable<Rx::Unit> Accepted() { return Leave(2); }
    Rx::Observable<Rx::Unit> Denied() { return Leave(1); }

protected:
    void OnStart() override;
};

// A suggested friend: add or hide.
class SuggestedFriendItemView final : public FriendRowView {
public:
    Engine::NotCopied<Core::Event<const std::string&>> AddFriendClicked;
    Engine::NotCopied<Core::Event<const std::string&>> HideFriendClicked;
    Engine::Ref<Engine::Button> _addButton;
    Engine::Ref<Engine::Button> _hideButton;

    using Level = Di::Level<SuggestedFriendItemView, FriendRowView>;
    using References =
        Engine::References<&SuggestedFriendItemView::_addButton, &SuggestedFriendItemView::_hideButton>;

    Rx::Observable<Rx::Unit> Added() { return Leave(2); }
    Rx::Observable<Rx::Unit> Denied() { return Leave(1); }

protected:
    void OnStart() override;
};

}  // namespace Tovak::Application
