#pragma once

#include "platform/di/IInstaller.h"
#include "platform/engine/scene/Component.h"

namespace Tovak::Framework {

// Binds the camera so that each component that asks gets, anew, the camera found from where it sits
// (GetCameraForTransform), or none. A request from anything but a component throws std::logic_error.
class CameraLocatorInstaller : public Engine::Component, public Di::IInstaller {
public:
    static constexpr bool runsEachFrame = false;

    void InstallBindings(Di::Container& container) override;
};

}  // namespace Tovak::Framework
