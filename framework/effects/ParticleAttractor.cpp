/*
 * Moves live particles towards a target each frame and turns its own object to face that target.
 * The particle system and a buffer for it are set up on creation, the target and animator are
 * looked up on the first enable, and each update reads the particles out, moves them and writes
 * them back.
 */
#include "framework/effects/ParticleAttractor.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "platform/core/FrameLoop.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"

namespace Tovak::Framework {

void ParticleAttractor::OnCreate() {
    system_ = Object().GetComponent<Engine::ParticleSystem>();
    if (system_) {
        // Sized once for the system's maximum, so updates need no allocation. The clamp keeps a
        // negative maximum from becoming a huge unsigned size.
        m_particles.Get().resize(static_cast<std::size_t>(std::max(0, system_->Main().maxParticles)));
    }
}

void ParticleAttractor::OnEnable() {
    if (!resolved_) {
        Resolve();
    }
}

void ParticleAttractor::OnDisable() {
    m_cannotResolve = false;
}

void ParticleAttractor::Resolve() {
    // Set before the lookup, so a failed one is not repeated on later enables.
    resolved_ = true;
    if (m_target && m_animator) {
        return;
    }
    Di::Context* context =
        contexts_ && Object().Scene() ? contexts_->Find(Object().Scene()->Name()) : nullptr;
    if (context) {
        // References set in the scene win; the container fills only the gaps.
        if (!m_target) {
            m_target = Engine::Ref<Engine::Transform>(
                context->Container().TryResolve<Engine::Transform>(m_targetId).get());
        }
        if (!m_animator) {
            m_animator = Engine::Ref<Engine::Animator>(
                context->Container().TryResolve<Engine::Animator>(m_animatorId).get());
        }
    }
    m_cannotResolve = !m_target || !m_animator;
}

void ParticleAttractor::OnUpdate() {
    if (!system_ || !m_target) {
        return;
    }
    std::vector<Engine::Particle>& particles = m_particles.Get();
    const int alive = system_->GetParticles(std::span<Engine::Particle>(particles));
    const Engine::Vector3 target = m_target->Position();
    const float deltaTime = static_cast<float>(Object().World()->Loop().DeltaTime());
    for (int i = 0; i < alive; ++i) {
        Engine::Particle& particle = particles[static_cast<std::size_t>(i)];
        const float age = particle.startLifetime - particle.remainingLifetime;
        if (m_isExplosion && age < m_startDelay) {
            continue;
        }
        const float left = particle.remainingLifetime + m_finishTimeOffset;
        // Covering deltaTime / left of the remaining distance each frame gives an even approach.
        // With 1.2 s of life, an offset of -0.2 and a 0.02 s frame, left is 1.0 and t is 0.02.
        // Once left reaches zero the particle is put on the target, which also avoids dividing by
        // zero.
        const float t = left > 0 ? std::clamp(deltaTime / left, 0.0f, 1.0f) : 1.0f;
        particle.position = Engine::Vector3::Lerp(particle.position, target, t);
        // With the defaults, a particle with 0.09 s left triggers the pulse; its left is already
        // -0.11, so it sits on the target by then.
        if (m_playUiCoinAnimation && m_animator && particle.remainingLifetime > m_startUiCoinAnimRange.x &&
            particle.remainingLifetime < m_startUiCoinAnimRange.y) {
            m_animator->SetTrigger("PlayAnim");
        }
    }
    system_->SetParticles(
        std::span<const Engine::Particle>(particles.data(), static_cast<std::size_t>(alive)));

    const Engine::Vector3 own = GetTransform().Position();
    // The 90 degrees make the object's up axis the one that points: a target straight above gives
    // 90 - 90 = 0, and one directly to the right gives -90.
    const float angle =
        std::atan2(target.y - own.y, target.x - own.x) * 180.0f / std::numbers::pi_v<float> - 90.0f;
    GetTransform().SetEulerAngles({0, 0, angle});
}

}  // namespace Tovak::Framework
