#pragma once

#include <memory>
#include <vector>

#include "framework/avatars/FrameViews.h"
#include "framework/images/IImageHandle.h"
#include "framework/images/IImageViewModel.h"
#include "framework/views/ADisposableView.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Api {
class WheelCashItem;
class WheelPlayerItem;
class WheelRewardItem;
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::Application::Views {

// An item's icon among a prize's icons: shown only for its own item.
class WedgeRewardItemView : public Engine::Component {
public:
    int _itemId = 0;
    using Level = Di::Level<WedgeRewardItemView>;
    Api::ItemId ItemId() const;
};

// Shows exactly the icons of the item.
void ShowItemIcon(const std::vector<Engine::Ref<WedgeRewardItemView>>& icons, Api::ItemId item);
// A reward's amount as a prize reads: the auto-daub hours of an auto-daub booster, else the credit format.
std::string RewardAmountText(Api::ItemId item, int amount);

// A cash wedge: the prize text as the server wrote it.
class WedgeCashView : public Engine::Component {
public:
    Engine::Ref<Engine::AText> _text;
    using Level = Di::Level<WedgeCashView>;
    using References = Engine::References<&WedgeCashView::_text>;
    void SetData(const Api::WheelCashItem& item);
    void SetTextColor(Engine::Color color);
};

// A rewards wedge: the amount and the item's icon.
class WedgeRewardView : public Engine::Component {
public:
    Engine::Ref<Engine::AText> _text;
    std::vector<Engine::Ref<WedgeRewardItemView>> _rewardItemViews;
    using Level = Di::Level<WedgeRewardView>;
    using References = Engine::References<&WedgeRewardView::_text, &WedgeRewardView::_rewardItemViews>;
    void SetData(const Api::WheelRewardItem& item);
    void SetTextColor(Engine::Color color);
};

// A players wedge: the player's face in its frame, name and level. The face loads from its picture handle,
// which the wedge holds until the next face or its end; a picture that gives nothing shows the default face.
class WedgePlayerView : public Framework::FrameSpriteRendererView {
public:
    Engine::Ref<Engine::AText> _text;
    Engine::Ref<Engine::AText> _level;
    Engine::Ref<Engine::SpriteRenderer> _faceImage;
    Engine::Ref<Engine::SceneObject> _loading;
    using Level = Di::Level<WedgePlayerView, Framework::FrameSpriteRendererView>;
    using References = Engine::References<&WedgePlayerView::_text, &WedgePlayerView::_level,
                                          &WedgePlayerView::_faceImage, &WedgePlayerView::_loading>;
    void SetData(const Api::WheelPlayerItem& item);
    void SetFaceImage(std::shared_ptr<Framework::IImageHandle> handle);
    void SetTextColor(Engine::Color color);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Engine::Sprite> _defaultFaceImage;
    std::shared_ptr<Framework::IImageHandle> _faceImageHandle;
    Engine::NotCopied<Rx::SerialDisposable> _faceImageLoading;
};

// One wedge of the prize wheel: one of its three contents, one of its four backgrounds (even, odd,
// jackpot, big win), and the "show" and "win" animations.
class WedgeView : public Framework::ADisposableView {
public:
    static constexpr const char* ShowHash = "show";
    static constexpr const char* WinHash = "win";

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<WedgeCashView> _cashView;
    Engine::Ref<WedgeRewardView> _rewardView;
    Engine::Ref<WedgePlayerView> _playerView;
    Engine::Ref<Engine::SceneObject> _evenState;
    Engine::Ref<Engine::SceneObject> _oddState;
    Engine::Ref<Engine::SceneObject> _jackpotState;
    Engine::Ref<Engine::SceneObject> _bigWinState;
    using Level = Di::Level<WedgeView, Framework::ADisposableView>;
    using References =
        Engine::References<&WedgeView::_animator, &WedgeView::_cashView, &WedgeView::_rewardView,
                           &WedgeView::_playerView, &WedgeView::_evenState, &WedgeView::_oddState,
                           &WedgeView::_jackpotState, &WedgeView::_bigWinState>;

    void Init(Di::Optional<Framework::IImageViewModel> imageViewModel) {
        _imageViewModel = std::move(imageViewModel);
    }
    using Injection = Di::Method<&WedgeView::Init>;

    void SetData(const Api::WheelCashItem& item, int position);
    void SetData(const Api::WheelRewardItem& item, int position);
    void SetData(const Api::WheelPlayerItem& item, int position);
    void Deactivate();
    void ActivateBackground(int position, bool jackpot, bool bigWin);
    void Appear();
    void Win();

private:
    void SetBool(const char* parameter, bool value);

    std::shared_ptr<Framework::IImageViewModel> _imageViewModel;
};

}  // namespace Tovak::Application::Views
