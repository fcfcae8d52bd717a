#pragma once

#include <memory>

#include "framework/views/ADisposableView.h"
#include "partners/contracts/IPartnersViewModel.h"
#include "partners/contracts/popups/IPartnersPopUps.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/tasks/Task.h"

namespace Tovak::Engine {
class Label;
}  // namespace Tovak::Engine

namespace Tovak::Mock {

// Drives the partners event of the test scene by hand: opens the hub by its address, accepts the first
// request waiting and spins the first partnership's wheel, and shows the event's state as a line of text.
class PartnersSceneTester final : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::Label> _statusLabel;
    using Level = Di::Level<PartnersSceneTester, Framework::ADisposableView>;
    using References = Engine::References<&PartnersSceneTester::_statusLabel>;

    void Init(std::shared_ptr<Application::IPartnersViewModel> partners,
              std::shared_ptr<Application::IPartnersPopUps> popUps);
    using Injection = Di::Method<&PartnersSceneTester::Init>;

    void OpenHub();
    void AcceptRequest();
    void Spin();
    // The line the status label shows.
    std::string Status() const;

protected:
    void OnStart() override;

private:
    void ShowStatus();
    Tasks::Task<> Accept();

    std::shared_ptr<Application::IPartnersViewModel> partners_;
    std::shared_ptr<Application::IPartnersPopUps> popUps_;
    Engine::NotCopied<Core::EventConnection> collabUpdated_;
};

}  // namespace Tovak::Mock
