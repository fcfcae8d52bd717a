#pragma once

#include "framework/ServiceLifetime.h"
#include "platform/di/Lifetime.h"
#include "platform/engine/scene/Component.h"

namespace Tovak::Framework {

// A service that is a component of a scene object (audio, pop-ups, flying tokens). Its life is the
// container's Initialize and Dispose, as for a plain service; the component's own create and destroy
// steps play no part in it.
class AMonoService : public Engine::Component,
                     public ServiceLifetime,
                     public Di::IInitializable,
                     public Core::IDisposable {
public:
    void Initialize() override { BeginServiceLifetime(); }
    void Dispose() override { EndServiceLifetime(); }

protected:
    AMonoService() = default;
    // A copy of a template starts with no life of its own.
    AMonoService(const AMonoService& other) : Engine::Component(other) {}
};

}  // namespace Tovak::Framework
