#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Engine {
class Button;
class Label;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application {
class IPlayerViewModel;
class IPostTutorialService;
}  // namespace Tovak::Application

namespace Tovak::Application::Views {

// The guided first round's overlay in the room scene: one graphic a step (cards taken, waiting for the
// round, daub the called number, call bingo, the end panel with the place won) and the power-up hint. It
// follows the guide's events; its complete button moves the guide to step 7 and unlocks the HUD, and its
// end ends the guide. Without a guide running it removes itself.
class PostTutorialSceneView : public Framework::ADisposableView {
public:
    static constexpr const char* DefaultEndFormat = "Well done! You are {0}. Keep daubing numbers on the second card!";

    // What stands for the overlay's camera: the overlay's canvas, shown from step 2.
    Engine::Ref<Engine::SceneObject> _camera;
    Engine::Ref<Engine::SceneObject> _step2Graphics;
    Engine::Ref<Engine::SceneObject> _step3Graphics;
    Engine::Ref<Engine::SceneObject> _step4Graphics;
    Engine::Ref<Engine::SceneObject> _step5Graphics;
    Engine::Ref<Engine::SceneObject> _step6Graphics;
    Engine::Ref<Engine::Button> _step3Button;
    Engine::Ref<Engine::Label> _endText;
    std::string _endTextFormat = DefaultEndFormat;
    Engine::Ref<Engine::Button> _completeButton;
    Engine::Ref<Engine::SceneObject> _powerUpHint;
    using Level = Di::Level<PostTutorialSceneView, Framework::ADisposableView>;
    using References =
        Engine::References<&PostTutorialSceneView::_camera, &PostTutorialSceneView::_step2Graphics,
                           &PostTutorialSceneView::_step3Graphics, &PostTutorialSceneView::_step4Graphics,
                           &PostTutorialSceneView::_step5Graphics, &PostTutorialSceneView::_step6Graphics,
                           &PostTutorialSceneView::_step3Button, &PostTutorialSceneView::_endText,
                           &PostTutorialSceneView::_completeButton, &PostTutorialSceneView::_powerUpHint>;

    void Init(std::shared_ptr<IPostTutorialService> postTutorial, std::shared_ptr<IPlayerViewModel> player);
    using Injection = Di::Method<&PostTutorialSceneView::Init>;

    // Shows the power-up hint 2.25 s from now, unless the power-up is used first, for 5.75 s.
    void TriggerPowerUpHint();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetUp();
    void OnStepSet(int step);
    void OnPlaceSet(int place);
    void OnStep4GraphicsTriggered();
    void OnPowerUpActivated();
    void Complete();
    void OnFinished();
    void HideStepGraphics();
    // Runs the action after the delay (scaled seconds) unless the view goes first.
    void After(double seconds, Rx::SerialDisposable& slot, std::function<void()> action);
    static void Show(const Engine::Ref<Engine::SceneObject>& graphics, bool shown);

    std::shared_ptr<IPostTutorialService> postTutorial_;
    std::shared_ptr<IPlayerViewModel> player_;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
    int lastStep_ = 0;
    bool step4Shown_ = false;
    bool powerUpUsed_ = false;
    bool setUp_ = false;
    // A new step cancels what an earlier one left pending.
    Engine::NotCopied<Rx::SerialDisposable> pendingStep_;
    Engine::NotCopied<Rx::SerialDisposable> pendingStep4_;
    Engine::NotCopied<Rx::SerialDisposable> pendingPowerUp_;
};

}  // namespace Tovak::Application::Views
