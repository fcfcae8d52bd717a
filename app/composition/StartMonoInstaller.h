#pragma once

#include "platform/di/IInstaller.h"

namespace Tovak::Application {

// The first scene's composition: it binds nothing; the navigator leaves the scene at once for the log-in.
class StartMonoInstaller final : public Di::IInstaller {
public:
    void InstallBindings(Di::Container&) override {}
};

}  // namespace Tovak::Application
