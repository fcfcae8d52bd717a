#pragma once

#include "platform/di/IInstaller.h"

namespace Tovak::Application {

// The session-wide collections service and, next to it, the cell transform requester.
class CollectionsSessionInstaller final : public Di::IInstaller {
public:
    void InstallBindings(Di::Container& container) override;
};

}  // namespace Tovak::Application
