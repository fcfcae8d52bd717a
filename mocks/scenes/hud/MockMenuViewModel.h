#pragma once

#include "mocks/scenes/hud/MockMenuOperations.h"
#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// The mock game's side menu: its commands log their names, and no sign-in is ever linked.
class MockMenuViewModel final : public MockMenuOperations<MockMenuViewModel> {
public:
    static constexpr Core::ClassTag CallerClass{"MockMenuViewModel"};
    using Interfaces = Di::Interfaces<Application::IMenuViewModel>;

    Rx::Observable<Rx::Unit> LogInProviderLinked() override { return Rx::Observable<>::Never<Rx::Unit>(); }
};

}  // namespace Tovak::Mock
