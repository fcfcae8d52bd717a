#pragma once

#include <memory>

#include "framework/contracts/IAudioService.h"
#include "host/contracts/IHostApplicationViewModel.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/SerialDisposable.h"
#include "room/views/showgames/ShowGameService.h"

namespace Tovak::HostApplication {

// The room's live-show games as a host watches them: each game and its winners are shown, nothing is ever
// answered or claimed, and the winners stay on screen (with a close button) until the host closes them, a
// new game or winners arrive, or a ball or bingo call of the room clears them. A new game or winners first
// clear what is open and reset the host screens' round counters; the wheel's finish hides the game. A
// scene component of the host scene, bound under the show-game interfaces. Main thread only.
class HostShowGameService final : public Application::Views::ShowGameService {
public:
    // Shown only while winners are on screen.
    Engine::Ref<Engine::Button> _closeButton;
    using Level = Di::Level<HostShowGameService, Application::Views::ShowGameService>;
    using References = Engine::References<&HostShowGameService::_closeButton>;

    void Init(std::shared_ptr<IHostApplicationViewModel> hostApplicationViewModel,
              std::shared_ptr<Framework::IAudioService> audioService);
    using Injection = Di::Method<&HostShowGameService::Init>;

    void Initialize() override;
    void Dispose() override;

    // Sends nothing: one value at once.
    Rx::Observable<Rx::Unit> SendAnswer(int answerIndex) override;
    void DestroyShowGame() override;
    void OnShowGameTriggered(const std::shared_ptr<Api::LiveShowGameNotification>& notification) override;
    void WheelGameTriggeredFinishState() override;
    void OnShowGameRewarded(
        const std::shared_ptr<Api::LiveShowGameWinnersNotification>& notification) override;

private:
    void SetCloseButtonShown(bool shown);

    std::shared_ptr<IHostApplicationViewModel> _hostApplicationViewModel;
    std::shared_ptr<Framework::IAudioService> _audioService;
    Engine::NotCopied<Core::EventConnection> _closeTapped;
    // The winners hidden by a game's end (the wheel's finish) take the close button with them.
    Engine::NotCopied<Core::EventConnection> _winnersHidden;
    // While the close button shows: each frame, whether the winners view is still there (the base also
    // ends it on paths that are not DestroyShowGame).
    Engine::NotCopied<Rx::SerialDisposable> _closeWatch;
    // The winners flow still waiting for its start; a newer one replaces it.
    Engine::NotCopied<Rx::SerialDisposable> _winnersFlow;
};

}  // namespace Tovak::HostApplication
