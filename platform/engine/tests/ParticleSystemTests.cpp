/*
 * Builds particle systems in a simulated scene, advances them by a frame driver and compares the
 * live particles with values worked out by hand. Most cases configure a system while its object is
 * inactive, because activating the object is what starts a system that plays on awake. Time passes
 * only when the driver is run or stepped, so counts and ages can be predicted to the frame.
 * Emission, motion, the play state shared with child systems, the particle buffer and seeding are
 * each checked on a fresh scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/AnimationTesting.h"

namespace Tovak::Engine {
namespace {

using Testing::SceneFixture;

// The buffer starts at the maximum count so that no live particle is cut off, then shrinks to the
// number GetParticles reports as written.
std::vector<Particle> Live(const ParticleSystem& system) {
    std::vector<Particle> buffer(system.Main().maxParticles);
    buffer.resize(system.GetParticles(buffer));
    return buffer;
}

// Coins that rise at 5 units a second, 10 a second for 5 s each, unless a case says otherwise.
struct Coins {
    // Members are initialised in the order they are declared: the object needs the scene and the
    // system needs the object, so these three lines can't be reordered.
    SceneFixture f;
    SceneObject& object = f.scene.CreateObject("Coins");
    ParticleSystem& system = Make(object);

    static ParticleSystem& Make(SceneObject& object) {
        // Hidden before the component is added, so that a case can still change the settings
        // before the system first plays. The fixed seed makes runs repeatable.
        object.SetActive(false);
        ParticleSystem& system = object.AddComponent<ParticleSystem>();
        system.SetRandomSeed(7);
        return system;
    }
};

TEST(ParticleSystemTests, ParticlesComeAtTheRateOverTwoSecondsWithTheirLifetimes) {
    struct Case {
        const char* name;
        std::function<void(ParticleSystem&)> set;
        // The remaining lifetimes of the live particles, oldest first.
        std::vector<double> remaining;
        bool emitting;
    };
    // Gives count values starting at first, each one step larger; it matches the oldest-first
    // order, as a younger particle has more life left.
    auto from = [](double first, int count, double step) {
        std::vector<double> values;
        for (int i = 0; i < count; ++i) {
            values.push_back(first + i * step);
        }
        return values;
    };
    // With 5 s to live, the first particle comes at 0.1 s, is 1.9 s old at the end and has 3.1
    // left; the twentieth comes at 2 s with all 5 left. With 1.05 s to live, only ages 0 to 1.0
    // survive, which is 11 particles with 0.05 to 1.05 left. With a maximum of 8, the first eight
    // fill the system and none dies in time to make room.
    const std::vector<Case> cases = {
        // The k-th particle comes k / 10 s in: 2 - k / 10 s old at the end.
        {"twenty over two seconds", [](ParticleSystem&) {}, from(3.1, 20, 0.1), true},
        {"those older than their lifetime have died",
         [](ParticleSystem& s) { s.Main().startLifetime = 1.05f; }, from(0.05, 11, 0.1), true},
        {"no more than the maximum", [](ParticleSystem& s) { s.Main().maxParticles = 8; }, from(3.1, 8, 0.1),
         true},
        {"a run of one second that does not loop",
         [](ParticleSystem& s) {
             s.Main().duration = 1;
             s.Main().loop = false;
         },
         from(3.1, 10, 0.1), false},
        {"a looping run of one second goes on", [](ParticleSystem& s) { s.Main().duration = 1; },
         from(3.1, 20, 0.1), true},
        {"emission off", [](ParticleSystem& s) { s.Emission().enabled = false; }, {}, true},
    };
    for (const Case& c : cases) {
        Coins coins;
        c.set(coins.system);
        coins.object.SetActive(true);
        EXPECT_TRUE(coins.system.IsPlaying()) << c.name;
        coins.f.driver.RunFor(Core::TimeSpan::FromSeconds(2));
        const std::vector<Particle> live = Live(coins.system);
        // Must be fatal: the loop below indexes the expected values by the live count.
        ASSERT_EQ(live.size(), c.remaining.size()) << c.name;
        for (std::size_t i = 0; i < live.size(); ++i) {
            EXPECT_NEAR(live[i].remainingLifetime, c.remaining[i], 1e-4) << c.name << ", particle " << i;
            // Start lifetime less remaining lifetime is the age, so the oldest particle of the
            // first case stands at 5 * 1.9 = 9.5.
            EXPECT_NEAR(live[i].position.y, 5 * (live[i].startLifetime - live[i].remainingLifetime), 1e-3)
                << c.name << ", particle " << i;
        }
        // A system whose emission is disabled still reports that it is emitting; only the finished
        // run that does not loop reports false.
        EXPECT_EQ(coins.system.IsEmitting(), c.emitting) << c.name;
        // That finished run still counts as playing, since its particles have at least 3.1 s left.
        EXPECT_TRUE(coins.system.IsPlaying()) << c.name;
    }
}

TEST(ParticleSystemTests, ParticlesMoveByTheirVelocityAndGravityInTheirSpace) {
    struct Case {
        const char* name;
        ParticleSystemSimulationSpace space;
        float gravity;
        float turn;
        // Where the one particle is read after a second, in the system's space, with the system moved
        // 3 to the right after the emission.
        Vector3 position;
        Vector3 velocity;
    };
    // The system emits at x = 1 and then moves to x = 4. A local particle keeps its own x of 0,
    // while a world particle stays at 1. Turned 90 degrees, up becomes left, so a speed of 2 takes
    // it from 1 to -1 in a second.
    const std::vector<Case> cases = {
        {"local, rising", ParticleSystemSimulationSpace::Local, 0, 0, {0, 2, 0}, {0, 2, 0}},
        {"world, rising, left behind", ParticleSystemSimulationSpace::World, 0, 0, {1, 2, 0}, {0, 2, 0}},
        {"world, turned a quarter left", ParticleSystemSimulationSpace::World, 0, 90, {-1, 0, 0}, {-2, 0, 0}},
        {"local, falling",
         ParticleSystemSimulationSpace::Local,
         1,
         0,
         {0, 2 - 9.81f / 2, 0},
         {0, 2 - 9.81f, 0}},
    };
    for (const Case& c : cases) {
        Coins coins;
        // Without this, activation would start the regular emission and add particles to the
        // single one emitted by hand.
        coins.system.Main().playOnAwake = false;
        coins.system.Main().startSpeed = 2;
        coins.system.Main().startLifetime = 10;
        coins.system.Main().simulationSpace = c.space;
        coins.system.Main().gravityModifier = c.gravity;
        coins.object.Transform().SetPosition({1, 0, 0});
        coins.object.Transform().SetLocalEulerAngles({0, 0, c.turn});
        coins.object.SetActive(true);
        coins.system.Emit(1);
        coins.object.Transform().SetPosition({4, 0, 0});
        coins.f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
        const std::vector<Particle> live = Live(coins.system);
        ASSERT_EQ(live.size(), 1u) << c.name;
        // Frame by frame: a fall is within a frame's step of the exact one.
        EXPECT_NEAR(live[0].position.x, c.position.x, 1e-3) << c.name;
        EXPECT_NEAR(live[0].position.y, c.position.y, 0.1) << c.name;
        EXPECT_NEAR(live[0].velocity.x, c.velocity.x, 1e-3) << c.name;
        EXPECT_NEAR(live[0].velocity.y, c.velocity.y, 1e-3) << c.name;
        EXPECT_FALSE(coins.system.IsPlaying()) << c.name << ": emitting by hand does not play";
    }
}

TEST(ParticleSystemTests, PlayStopAndClearReachTheChildSystems) {
    SceneFixture f;
    SceneObject& parent = f.scene.CreateObject("Burst");
    parent.SetActive(false);
    ParticleSystem& outer = parent.AddComponent<ParticleSystem>();
    ParticleSystem& inner = parent.CreateChild("Sparks").AddComponent<ParticleSystem>();
    for (ParticleSystem* system : {&outer, &inner}) {
        system->Main().playOnAwake = false;
        system->Main().startLifetime = 0.5f;
        // One particle a frame at 60 frames a second, so the counts below equal the frames
        // stepped; half a second of life is 30 frames.
        system->Emission().rateOverTime = 60;
    }
    parent.SetActive(true);
    EXPECT_FALSE(outer.IsPlaying());
    outer.Play();
    EXPECT_TRUE(inner.IsPlaying());
    f.driver.StepFrames(10);
    EXPECT_EQ(outer.ParticleCount(), 10);
    EXPECT_EQ(inner.ParticleCount(), 10);

    // Stopped, the particles live out their half second.
    outer.Stop();
    EXPECT_FALSE(outer.IsPlaying());
    EXPECT_FALSE(inner.IsEmitting());
    f.driver.StepFrames(10);
    EXPECT_EQ(inner.ParticleCount(), 10);
    f.driver.StepFrames(20);
    EXPECT_EQ(inner.ParticleCount(), 0);

    // False leaves the children out, so only the outer system starts again.
    outer.Play(false);
    EXPECT_FALSE(inner.IsPlaying());
    f.driver.StepFrames(5);
    EXPECT_EQ(outer.ParticleCount(), 5);
    outer.Clear();
    EXPECT_EQ(outer.ParticleCount(), 0);
    EXPECT_TRUE(outer.IsPlaying());
    f.driver.StepFrames(5);
    outer.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(outer.ParticleCount(), 0);

    // A run that does not loop stops playing once its last particle has died; playing again starts a run.
    outer.Main().loop = false;
    // Emission lasts 6 frames. After 10 frames the particles are still alive, so the system plays
    // on; after 40 the last one, born near frame 6, has passed its 30 frames.
    outer.Main().duration = 0.1f;
    outer.Play(false);
    f.driver.StepFrames(10);
    EXPECT_FALSE(outer.IsEmitting());
    EXPECT_TRUE(outer.IsPlaying());
    f.driver.StepFrames(30);
    EXPECT_FALSE(outer.IsPlaying());
    outer.Play(false);
    EXPECT_TRUE(outer.IsEmitting());
    EXPECT_FLOAT_EQ(outer.Time(), 0);

    // Deactivated, a system stops and clears; with playOnAwake it plays again when activated.
    outer.Main().playOnAwake = true;
    f.driver.StepFrames(2);
    parent.SetActive(false);
    EXPECT_FALSE(outer.IsPlaying());
    EXPECT_EQ(outer.ParticleCount(), 0);
    parent.SetActive(true);
    EXPECT_TRUE(outer.IsPlaying());
    // Starting on activation does not reach the children: the inner system has its own
    // playOnAwake, which is still off.
    EXPECT_FALSE(inner.IsPlaying());
}

TEST(ParticleSystemTests, TheLiveParticlesCanBeReadAndWrittenBack) {
    Coins coins;
    coins.system.Main().playOnAwake = false;
    coins.system.Main().maxParticles = 4;
    coins.object.SetActive(true);
    coins.system.Emit(6);
    EXPECT_EQ(coins.system.ParticleCount(), 4);

    // Drawn toward a target, as an attractor does, and one made to die.
    std::vector<Particle> buffer(coins.system.Main().maxParticles);
    const int count = coins.system.GetParticles(buffer);
    ASSERT_EQ(count, 4);
    for (int i = 0; i < count; ++i) {
        buffer[i].position = {10, 20, 0};
        buffer[i].velocity = Vector3::Zero();
    }
    // A particle written back with no life left is removed by the next step, which leaves three of
    // the four.
    buffer[1].remainingLifetime = 0;
    coins.system.SetParticles(std::span<const Particle>(buffer.data(), count));
    coins.f.driver.Step();
    const std::vector<Particle> live = Live(coins.system);
    ASSERT_EQ(live.size(), 3u);
    EXPECT_EQ(live[0].position, Vector3(10, 20, 0));
    EXPECT_NEAR(live[0].remainingLifetime, 5 - Testing::frame, 1e-5);

    // A small buffer takes what fits.
    std::vector<Particle> two(2);
    EXPECT_EQ(coins.system.GetParticles(two), 2);
}

TEST(ParticleSystemTests, TheSameSeedGivesTheSameParticles) {
    auto sizes = [](std::function<void(ParticleSystem&)> seed) {
        Coins coins;
        seed(coins.system);
        coins.system.Main().startSize = ParticleValue(1, 2);
        coins.system.Shape().enabled = true;
        coins.object.SetActive(true);
        coins.system.Emit(5);
        std::vector<float> values;
        for (const Particle& particle : Live(coins.system)) {
            EXPECT_GE(particle.startSize, 1);
            EXPECT_LE(particle.startSize, 2);
            EXPECT_LE(particle.position.Magnitude(), 1 + 1e-5);
            // Adding the size and x lets a difference in either random draw show in one number.
            values.push_back(particle.startSize + particle.position.x);
        }
        return values;
    };
    const auto seeded = [](std::uint32_t seed) {
        return [seed](ParticleSystem& s) { s.SetRandomSeed(seed); };
    };
    EXPECT_EQ(sizes(seeded(42)), sizes(seeded(42)));
    EXPECT_NE(sizes(seeded(42)), sizes(seeded(43)));

    // Without a seed of its own, a system draws its seed from the shared source.
    Core::Random::Shared().Reseed(5);
    const std::uint32_t first = ParticleSystem().RandomSeed();
    // Reseeding puts the shared source back to the same state, so the second system draws the same
    // seed as the first.
    Core::Random::Shared().Reseed(5);
    EXPECT_EQ(ParticleSystem().RandomSeed(), first);
}

}  // namespace
}  // namespace Tovak::Engine
