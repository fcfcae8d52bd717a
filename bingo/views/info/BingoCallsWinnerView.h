#pragma once

#include <memory>
#include <vector>

#include "bingo/views/info/BingoCallWinnerView.h"
#include "framework/images/IImageViewModel.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"

namespace Tovak::Api {
class BingoCall;
}  // namespace Tovak::Api

namespace Tovak::BingoClient {

// The winners panel: the round's first bingos in six slots, filling from slot 5 up to slot 1 and then
// scrolling ("AddBall") with the newest in slot 0, the oldest reused; it collapses to "TOP 25" when later
// bingos come. Items are made through the container so that their injections run.
class BingoCallsWinnerView : public Engine::Component {
public:
    static constexpr int PanelWinnersCount = 6;

    std::shared_ptr<Engine::SceneTemplate> _itemTemplate;
    // At least seven: the placeholder waits in the second from the end.
    std::vector<Engine::Ref<Engine::Transform>> _bingoCallsPosition;
    Engine::Ref<Engine::WorldText> _topNText;
    using Level = Di::Level<BingoCallsWinnerView>;
    using References =
        Engine::References<&BingoCallsWinnerView::_bingoCallsPosition, &BingoCallsWinnerView::_topNText>;

    void Init(Di::Optional<Framework::IImageViewModel> imageViewModel,
              std::shared_ptr<Di::Instantiator> instantiator);
    using Injection = Di::Method<&BingoCallsWinnerView::Init>;

    void AddBingoCall(const Api::BingoCall& call);
    void Collapse();
    void ClearPanel();
    void SetAnimationSpeed(float speed);
    bool IsCollapsed() const { return _isCollapsed; }

    // Newest first; the placeholder is the oldest.
    const std::vector<Engine::Ref<BingoCallWinnerView>>& Pool() const { return _bingoCallsPool; }
    Engine::Animator* PanelAnimator() const { return _bingoCallsAnimator.Get(); }

protected:
    void OnCreate() override;

private:
    BingoCallWinnerView* Make(std::size_t slot);
    void PlaceInSlot(BingoCallWinnerView& item, std::size_t slot);

    Engine::Ref<Engine::Animator> _bingoCallsAnimator;
    bool _isCollapsed = false;
    std::vector<Engine::Ref<BingoCallWinnerView>> _bingoCallsPool;
    std::shared_ptr<Framework::IImageViewModel> _imageViewModel;
    std::shared_ptr<Di::Instantiator> _instantiator;
};

}  // namespace Tovak::BingoClient
