/*
 * Simulates particles and emits new ones over time. OnEnable starts the Step callback and
 * OnDisable ends it; Step ages, moves and then emits, while Play and Stop only switch the run's
 * state. Timed emission and Emit both go through EmitOne, which enforces the particle limit.
 * Playing and emitting are separate flags: a run that does not loop stops emitting at its duration
 * but counts as playing until its last particle dies.
 */
#include "platform/engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Engine {

namespace {

constexpr Vector3 gravity(0, -9.81f, 0);
// Emission owed within rounding of a whole particle counts as due.
constexpr double dueSlack = 1e-9;

}  // namespace

// random is built from seed, so seed has to be declared before it in State.
ParticleSystem::State::State() : seed(Core::Random::Shared().NextUInt32()), random(seed) {}

ParticleSystem::ParticleSystem() = default;

// A copy takes over the settings alone; live particles, the clock and the random sequence are not
// carried across.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other), main_(other.main_), emission_(other.emission_), shape_(other.shape_) {}

ParticleSystem::~ParticleSystem() = default;

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) {
        return {this};
    }
    std::vector<ParticleSystem*> family = Object().GetComponentsInChildren<ParticleSystem>();
    if (std::find(family.begin(), family.end(), this) == family.end()) {
        family.insert(family.begin(), this);
    }
    return family;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        State& state = *system->state_;
        // A system that still counts as playing is left alone, even if emission has ended and only
        // its last particles remain; restarting it takes a Stop first.
        if (!state.playing) {
            state.playing = true;
            state.emitting = true;
            state.time = 0;
            state.owed = 0;
        }
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    for (ParticleSystem* system : Family(withChildren)) {
        State& state = *system->state_;
        // Unless they are cleared below, live particles keep moving and ageing, because Step
        // handles them whatever these flags say.
        state.playing = false;
        state.emitting = false;
        state.time = 0;
        state.owed = 0;
        if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
            state.particles.clear();
        }
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        system->state_->particles.clear();
    }
}

void ParticleSystem::Emit(int count) {
    // Works without Play, and a count of 0 or less emits nothing.
    for (int i = 0; i < count; ++i) {
        EmitOne(0);
    }
}

int ParticleSystem::GetParticles(std::span<Particle> buffer) const {
    const auto& particles = state_->particles;
    const std::size_t count = std::min(buffer.size(), particles.size());
    std::copy_n(particles.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    auto& live = state_->particles;
    live.clear();
    for (const Particle& particle : particles) {
        if (static_cast<int>(live.size()) >= main_.maxParticles) {
            break;
        }
        if (particle.remainingLifetime > 0) {
            live.push_back(particle);
        }
    }
}

void ParticleSystem::SetRandomSeed(std::uint32_t seed) {
    state_->seed = seed;
    state_->random.Reseed(seed);
}

void ParticleSystem::OnEnable() {
    // The callback captures this, so it must not outlive the component's enabled time; OnDisable
    // stops it before anything else.
    frameStep_->Start(*this, [this](Core::FrameLoop& loop) { Step(loop.DeltaTime()); });
    if (main_.playOnAwake) {
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    frameStep_->Stop();
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::EmitOne(double age) {
    State& state = *state_;
    if (static_cast<int>(state.particles.size()) >= main_.maxParticles) {
        return;
    }
    Particle particle;
    particle.startLifetime = main_.startLifetime.Evaluate(state.random);
    particle.remainingLifetime = particle.startLifetime - static_cast<float>(age);
    const float speed = main_.startSpeed.Evaluate(state.random);
    particle.startSize = main_.startSize.Evaluate(state.random);
    particle.startColor = main_.startColor.Evaluate(state.random);
    Vector3 offset;
    Vector3 direction = Vector3::Up();
    if (shape_.enabled) {
        const Core::CirclePoint point = state.random.InsideUnitCircle();
        offset = Vector3(point.x, point.y) * shape_.radius;
        if (offset.SqrMagnitude() > 0) {
            direction = offset.Normalized();
        }
    }
    // Checked after the draws above, so a particle already dead at birth still uses up its random
    // values. One refused by the particle limit draws none.
    if (particle.remainingLifetime <= 0) {
        return;
    }
    particle.velocity = direction * speed;
    particle.position = offset;
    if (main_.simulationSpace == ParticleSystemSimulationSpace::World) {
        const Transform& transform = GetTransform();
        particle.position = transform.TransformPoint(offset);
        particle.velocity = transform.TransformDirection(particle.velocity);
    }
    // Covers the time since birth in a straight line, without gravity, so particles born in one
    // frame are spread out instead of bunched.
    particle.position += particle.velocity * static_cast<float>(age);
    state.particles.push_back(particle);
}

void ParticleSystem::Step(double delta) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(delta > 0)) {
        return;
    }
    State& state = *state_;
    const float seconds = static_cast<float>(delta);
    Vector3 pull = gravity * main_.gravityModifier;
    // Gravity points down in world space, so particles kept in local space need it turned into the
    // system's own axes.
    if (main_.simulationSpace == ParticleSystemSimulationSpace::Local) {
        pull = GetTransform().InverseTransformDirection(pull);
    }
    auto& particles = state.particles;
    for (Particle& particle : particles) {
        particle.remainingLifetime -= seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
    for (Particle& particle : particles) {
        // Velocity changes first and the position uses the new value; swapping the two lines would
        // alter the paths.
        particle.velocity += pull * seconds;
        particle.position += particle.velocity * seconds;
    }

    if (state.emitting) {
        // Emission runs up to the end of a run that does not loop.
        double window = delta;
        if (!main_.loop && state.time + delta >= main_.duration) {
            // With duration 5, time 4.9 and delta 0.25, only about 0.1 seconds emit. The max
            // covers a duration that is already below the elapsed time.
            window = std::max(0.0, main_.duration - state.time);
        }
        const double rate = emission_.enabled ? std::max(0.0f, emission_.rateOverTime) : 0.0;
        state.owed += rate * window;
        // At rate 10 and delta 0.25, starting from nothing owed, 2.5 are owed: two particles
        // appear with ages 0.15 and 0.05, and 0.5 carries over. The loop leaves less than one
        // owed, so a rate of 0 cannot enter it and divide by zero. Particles refused by the limit
        // are paid off too, so no backlog builds up.
        while (state.owed >= 1 - dueSlack) {
            state.owed -= 1;
            // Due when the owed count crossed a whole particle: this long before the frame's end.
            const double age = std::max(0.0, state.owed) / rate + (delta - window);
            EmitOne(age);
        }
        state.time += delta;
        if (main_.loop) {
            // fmod by a zero duration would give NaN, so the clock stays at 0 instead.
            state.time = main_.duration > 0 ? std::fmod(state.time, static_cast<double>(main_.duration)) : 0;
        } else if (state.time >= main_.duration) {
            state.time = main_.duration;
            state.emitting = false;
        }
    }
    if (state.playing && !state.emitting && particles.empty()) {
        state.playing = false;
    }
}

}  // namespace Tovak::Engine
