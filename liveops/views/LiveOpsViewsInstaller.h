#pragma once

#include "platform/di/IInstaller.h"

namespace Tovak::Application::Views {

// Live-ops' views' session-wide bindings, in the overlay scene's context: the factory of the event pop-ups'
// logic views (BaseEventLogicView::Factory), one for the session.
class LiveOpsViewsInstaller final : public Di::IInstaller {
public:
    void InstallBindings(Di::Container& container) override;
};

}  // namespace Tovak::Application::Views
