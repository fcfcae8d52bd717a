#pragma once

#include "platform/engine/math/Color.h"

namespace Tovak::Core {
class Random;
}  // namespace Tovak::Core

namespace Tovak::Engine {

// A start value: one constant, or picked evenly between two for each particle.
struct ParticleValue {
    float min = 0;
    float max = 0;

    ParticleValue(float constant = 0) : min(constant), max(constant) {}
    ParticleValue(float minValue, float maxValue) : min(minValue), max(maxValue) {}

    // Draws from the random source only when the two differ.
    float Evaluate(Core::Random& random) const;
};

// A start colour: one, or blended at random between two for each particle.
struct ParticleColor {
    Color min = Color::White();
    Color max = Color::White();

    ParticleColor(Color constant = Color::White()) : min(constant), max(constant) {}
    ParticleColor(Color minColor, Color maxColor) : min(minColor), max(maxColor) {}

    Color Evaluate(Core::Random& random) const;
};

enum class ParticleSystemSimulationSpace {
    Local,  // particles move with the system's transform
    World,  // particles stay where they were emitted when the system moves
};

enum class ParticleSystemStopBehavior {
    StopEmittingAndClear,  // the live particles go too
    StopEmitting,          // the live particles live out their lifetimes
};

enum class ParticleSystemShapeType {
    Circle,  // from a point inside a circle of the radius in the x-y plane, outwards
};

struct ParticleMainModule {
    // Seconds of one run of emission.
    float duration = 5;
    bool loop = true;
    ParticleValue startLifetime = 5;
    ParticleValue startSpeed = 5;
    ParticleValue startSize = 1;
    ParticleColor startColor;
    // Times the world's gravity, (0, -9.81, 0).
    float gravityModifier = 0;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    bool playOnAwake = true;
    int maxParticles = 1000;
};

struct ParticleEmissionModule {
    bool enabled = true;
    // Particles a second while the system plays.
    float rateOverTime = 10;
};

// Without it, particles start at the system's origin and leave along its up axis.
struct ParticleShapeModule {
    bool enabled = false;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Circle;
    float radius = 1;
};

}  // namespace Tovak::Engine
