#pragma once

#include <memory>

#include "bingo/contracts/IBingoStatisticsViewModel.h"
#include "framework/contracts/IMiniGameContainerService.h"
#include "framework/images/IImageViewModel.h"
#include "framework/views/ADisposableView.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "room/contracts/IShowGameViewModel.h"

namespace Tovak::Api {
enum ShowGameId : int;
}  // namespace Tovak::Api

namespace Tovak::Application::Views {

// The base of the live-show game views (trivia, wheel, wheel winners): the animator's "show" and
// "backdrop" flags and the services every one of them reads. Made and destroyed by ShowGameService.
class AShowGameView : public Framework::ADisposableView {
public:
    static constexpr const char* ShowParameter = "show";
    static constexpr const char* BackdropParameter = "backdrop";

    Engine::Ref<Engine::Animator> _animator;
    using Level = Di::Level<AShowGameView, Framework::ADisposableView>;
    using References = Engine::References<&AShowGameView::_animator>;

    void Init(std::shared_ptr<Framework::IImageViewModel> imageViewModel,
              std::shared_ptr<IShowGameViewModel> showGameViewModel,
              std::shared_ptr<BingoClient::IBingoStatisticsViewModel> bingoStatisticsViewModel,
              std::shared_ptr<Framework::IMiniGameContainerService> miniGameContainerService);
    using Injection = Di::Method<&AShowGameView::Init>;

    // Set by the service after it made the view: true leaves the dimming backdrop off.
    bool IsTransparentBackground = false;
    // The kind of game whose setting made the view, set by the service with it (no_show_game until then).
    // The service's events go to every view up; each view takes only its own kind's notifications, so a
    // wheel left up never takes a trivia's question, nor a trivia's winners view a wheel's.
    Api::ShowGameId GameKind{};
    bool IsOwnGame(Api::ShowGameId kind) const { return kind == GameKind; }
    // Whether the service made it as its setting's winners view (else as the game view), set with the kind: a
    // view that serves as both takes only the notifications of the one it was made as.
    bool IsWinnersView = false;
    void SetTransparentBackground(bool transparent) { IsTransparentBackground = transparent; }

    // Takes the dimming backdrop away.
    virtual void Hide();
    // Whether it goes from the screen on its own timing (the wheel after its spin and fanfare), so that a
    // later step's view leaves it be until its chain's end.
    virtual bool LeavesOnItsOwn() const { return false; }
    // The animator's "show" flag.
    bool IsShown() const;

protected:
    // Sets "show" and, while shown, "backdrop" unless the background is transparent.
    void SetShown(bool shown);
    void SetBackdrop(bool shown);

    std::shared_ptr<Framework::IImageViewModel> ImageViewModel;
    std::shared_ptr<IShowGameViewModel> ShowGameViewModel;
    std::shared_ptr<BingoClient::IBingoStatisticsViewModel> BingoStatisticsViewModel;
    std::shared_ptr<Framework::IMiniGameContainerService> MiniGameContainerService;
};

}  // namespace Tovak::Application::Views
