#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Random.h"
#include "platform/engine/animation/FrameStep.h"
#include "platform/engine/particles/Particle.h"
#include "platform/engine/particles/ParticleSystemModules.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"

namespace Tovak::Engine {

// Emits particles and moves them frame by frame. Each frame, in FramePhase::Animators, by the frame's game
// time: the live particles age (those whose lifetime ends die) and move by their velocity, which gravity
// bends; then, while the system plays, it emits at its rate (each particle as far on as the moment in the
// frame it was due: the k-th of a run comes k / rate seconds in), up to the maximum count. A run of emission
// lasts the duration, and starts over when the system loops; one that does not loop stops emitting at its
// end and stops playing once its last particle has died. Live particles go on moving after Stop (unless
// cleared) and after Emit on a system that does not play. Start values and shapes are drawn from the system's
// own random source, seeded from Core::Random::Shared() (or by SetRandomSeed). With playOnAwake the system
// plays each time it is enabled; disabling it stops and clears it. Main thread only.
class ParticleSystem : public Component {
public:
    static constexpr bool runsEachFrame = false;
    static constexpr bool soughtByDrawing = true;

    ParticleSystem();
    // A copy has the same modules, and no particles.
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;

    ParticleMainModule& Main() { return main_; }
    const ParticleMainModule& Main() const { return main_; }
    ParticleEmissionModule& Emission() { return emission_; }
    const ParticleEmissionModule& Emission() const { return emission_; }
    ParticleShapeModule& Shape() { return shape_; }
    const ParticleShapeModule& Shape() const { return shape_; }

    // withChildren: also the systems on the active objects below this one.
    // Starts a run from its beginning; nothing for a system that plays already.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    // Removes the live particles.
    void Clear(bool withChildren = true);
    // Emits that many particles now, whether or not it plays (up to the maximum count).
    void Emit(int count);

    bool IsPlaying() const { return state_->playing; }
    bool IsEmitting() const { return state_->emitting; }
    // Seconds into the current run.
    float Time() const { return static_cast<float>(state_->time); }
    int ParticleCount() const { return static_cast<int>(state_->particles.size()); }

    // Copies the live particles into the buffer, as many as fit, and returns how many it copied.
    int GetParticles(std::span<Particle> buffer) const;
    // Replaces the live particles (up to the maximum count); any whose remaining lifetime is not above 0
    // dies.
    void SetParticles(std::span<const Particle> particles);

    std::uint32_t RandomSeed() const { return state_->seed; }
    void SetRandomSeed(std::uint32_t seed);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct State {
        State();
        std::uint32_t seed;
        Core::Random random;
        std::vector<Particle> particles;
        bool playing = false;
        bool emitting = false;
        double time = 0;
        double owed = 0;
    };

    std::vector<ParticleSystem*> Family(bool withChildren);
    void Step(double delta);
    void EmitOne(double age);

    ParticleMainModule main_;
    ParticleEmissionModule emission_;
    ParticleShapeModule shape_;
    NotCopied<State> state_;
    NotCopied<FrameStep> frameStep_;
};

}  // namespace Tovak::Engine
