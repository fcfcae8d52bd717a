#pragma once

#include <memory>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/SerialDisposable.h"
#include "slots/minigame/views/ASlotLobbyIconView.h"

namespace Tovak::Api {
enum SlotGameId : int;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Animator;
}  // namespace Tovak::Engine

namespace Tovak::Application {
class InfoBubbleView;
struct SlotDownloadHandle;
}  // namespace Tovak::Application

namespace Tovak::Views {

// A solo slot game's icon. Besides the base's lock: a tap on the lock of a switched-on game shows the level
// hint; at every state change of the container an open icon shows the download prompt when the game must be
// downloaded on request, or, when the lobby has opened, follows a running download with the progress
// overlay, whose animator's float "NormilizedTime" is the fraction done, until the download completes.
class SlotLobbyGameIconView final : public ASlotLobbyIconView {
public:
    static constexpr const char* NormalizedTimeParameter = "NormilizedTime";

    Engine::Ref<Engine::Button> _lockedButton;
    Engine::Ref<Application::InfoBubbleView> _infoBubble;
    // Set in the scene; Api::no_game until then.
    Api::SlotGameId _slotGameId{};
    Engine::Ref<Engine::SceneObject> _loading;
    Engine::Ref<Engine::Animator> _progressBarAnimator;
    Engine::Ref<Engine::SceneObject> _manualDownload;
    Engine::Ref<Engine::Button> _manualDownloadButton;
    using Level = Di::Level<SlotLobbyGameIconView, ASlotLobbyIconView>;
    using References =
        Engine::References<&SlotLobbyGameIconView::_lockedButton, &SlotLobbyGameIconView::_infoBubble,
                           &SlotLobbyGameIconView::_loading, &SlotLobbyGameIconView::_progressBarAnimator,
                           &SlotLobbyGameIconView::_manualDownload,
                           &SlotLobbyGameIconView::_manualDownloadButton>;

    // Shows the progress overlay filling by 0.01 a frame and hides it once full; no flow calls it.
    void TestLoading();

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnClick() override;
    bool IsLocked() const override;
    int GetUnlockLevel() const override;

private:
    void OnStateChanged(bool opened);
    void FollowDownload();
    void SetProgress(float value);
    void EndLoading();

    // The per-frame progress update and the running download's completion.
    Engine::NotCopied<Rx::SerialDisposable> _loadingOperation;
    Engine::NotCopied<Rx::SerialDisposable> _loadingCompletion;
};

}  // namespace Tovak::Views
