#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/di/ContextRegistry.h"
#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/particles/Particle.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/Transform.h"

namespace Tovak::Framework {

// Draws the particles of its system into a target (coins flying into a counter), each timed to arrive just
// before it dies, optionally after a free burst, pulsing the target's animator as they arrive. The target and
// its animator may be set in the scene or looked up by id in the scene's container; without a target the
// particles are left alone.
class ParticleAttractor : public Engine::Component {
public:
    void Init(Di::Optional<Di::ContextRegistry> contexts) { contexts_ = std::move(contexts); }
    using Level = Di::Level<ParticleAttractor>;
    using Injection = Di::Method<&ParticleAttractor::Init>;

    bool m_isExplosion = false;
    float m_startDelay = 0.5f;
    bool m_playUiCoinAnimation = false;
    Engine::Vector2 m_startUiCoinAnimRange{0.08f, 0.1f};
    std::string m_targetId;
    std::string m_animatorId;
    float m_finishTimeOffset = -0.2f;
    Engine::Ref<Engine::Transform> m_target;
    Engine::Ref<Engine::Animator> m_animator;
    using References = Engine::References<&ParticleAttractor::m_target, &ParticleAttractor::m_animator>;

    bool CannotResolve() const { return m_cannotResolve; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void Resolve();

    Engine::Ref<Engine::ParticleSystem> system_;
    Engine::NotCopied<std::vector<Engine::Particle>> m_particles;
    bool m_cannotResolve = false;
    bool resolved_ = false;
    std::shared_ptr<Di::ContextRegistry> contexts_;
};

}  // namespace Tovak::Framework
