#pragma once

#include "platform/di/IInstaller.h"

namespace Tovak::Application {

// The partners event's session-wide service, PartnersService, and its tutorial decorator.
class PartnersSessionInstaller final : public Di::IInstaller {
public:
    void InstallBindings(Di::Container& container) override;
};

}  // namespace Tovak::Application
