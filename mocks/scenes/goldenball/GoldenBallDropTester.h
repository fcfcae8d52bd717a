/*
 * Declares a scene component that receives its two services through Init, listens between OnStart
 * and OnDestroy, and keeps a flag so that repeated config events lead to a single pop-up request.
 */
#pragma once

#include <memory>

#include "framework/views/ADisposableView.h"
#include "liveops/contracts/IGoldenBallDropViewModel.h"
#include "liveops/contracts/popups/ILiveOpsPopUps.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"

namespace Tovak::Mock {

// Opens the golden ball drop pop-up, by its address, once: at the first load of the scene's event.
class GoldenBallDropTester final : public Framework::ADisposableView {
public:
    using Level = Di::Level<GoldenBallDropTester, Framework::ADisposableView>;

    void Init(std::shared_ptr<Application::IGoldenBallDropViewModel> goldenBallDropViewModel,
              std::shared_ptr<Application::ILiveOpsPopUps> popUps);
    using Injection = Di::Method<&GoldenBallDropTester::Init>;

    // True from the moment the pop-up is requested; it does not go back to false when the pop-up
    // closes or fails to open.
    bool IsPopUpOpened() const { return _isPopUpOpened; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnEventStatusChanged();

    bool _isPopUpOpened = false;
    std::shared_ptr<Application::IGoldenBallDropViewModel> _goldenBallDropViewModel;
    std::shared_ptr<Application::ILiveOpsPopUps> popUps_;
    // Made in OnStart and cut in OnDestroy: its callback captures this view, so it must not
    // outlive it.
    Engine::NotCopied<Core::EventConnection> eventConfigChanged_;
};

}  // namespace Tovak::Mock
