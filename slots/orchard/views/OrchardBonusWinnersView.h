#pragma once

#include <memory>
#include <vector>

#include "framework/views/ADisposableView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Api {
class SlotRoomBonusRoundTopPlayer;
}  // namespace Tovak::Api

namespace Tovak::Application {
class IChatService;
}  // namespace Tovak::Application

namespace Tovak::Engine {
class Animator;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class IImageViewModel;
class SpriteRendererButton;
}  // namespace Tovak::Framework

namespace Tovak::SlotClient {

class ISlotViewModel;
class OrchardBonusWinnersItemView;

// The bonus round's winners board: shown when the room model hands the round's leaderboard (rows by
// position, the rest hidden), over a hidden chat panel; it closes itself after _closeAfterSec or on its close
// button. A second after every close, when the room is closing, the player goes on to the main room.
class OrchardBonusWinnersView final : public Framework::ADisposableView {
public:
    static constexpr double MainRoomDelaySeconds = 1;

    // Set in the template.
    std::vector<Engine::Ref<OrchardBonusWinnersItemView>> _items;
    Engine::Ref<Framework::SpriteRendererButton> _closeButton;
    float _closeAfterSec = 3;
    Engine::Ref<Engine::Animator> _animator;

    void InitWinners(std::shared_ptr<ISlotViewModel> slotViewModel,
                     Di::Optional<Framework::IImageViewModel> imageViewModel,
                     Di::Optional<Application::IChatService> chatService);
    using Level = Di::Level<OrchardBonusWinnersView, Framework::ADisposableView>;
    using Injection = Di::Method<&OrchardBonusWinnersView::InitWinners>;
    using References =
        Engine::References<&OrchardBonusWinnersView::_items, &OrchardBonusWinnersView::_closeButton,
                           &OrchardBonusWinnersView::_animator>;

    bool IsShown() const { return _isShown; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnLeaderboard(const std::vector<std::shared_ptr<const Api::SlotRoomBonusRoundTopPlayer>>& players);
    void Show();
    void Hide();
    // Hides the board; a second later a closing room sends the player to the main room.
    void Close();
    void SetState(int state);

    std::shared_ptr<ISlotViewModel> _slotViewModel;
    std::shared_ptr<Framework::IImageViewModel> _imageViewModel;
    std::shared_ptr<Application::IChatService> _chatService;
    bool _isShown = false;
    // The auto-close timer, then the main-room check; held apart from the dispose list.
    Engine::NotCopied<Rx::SerialDisposable> _closableDisposable;
    Engine::NotCopied<Rx::SerialDisposable> _joinMainRoom;
};

}  // namespace Tovak::SlotClient
