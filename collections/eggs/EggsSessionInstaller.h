#pragma once

#include "platform/di/IInstaller.h"

namespace Tovak::Application {

// The session-wide eggs service under IEggsViewModel and, listening to it, the egg-ready notifications.
class EggsSessionInstaller final : public Di::IInstaller {
public:
    void InstallBindings(Di::Container& container) override;
};

}  // namespace Tovak::Application
