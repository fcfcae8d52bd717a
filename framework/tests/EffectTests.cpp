#include <gtest/gtest.h>

#include <vector>

#include "framework/effects/FXLightScaler.h"
#include "framework/effects/ParticleAttractor.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Framework {
namespace {

Engine::Particle Born(float age, float remaining) {
    Engine::Particle particle;
    particle.startLifetime = age + remaining;
    particle.remainingLifetime = remaining;
    return particle;
}

class EffectTest : public ::testing::Test {
protected:
    // An attractor on a burst at the origin, drawn to a target at (0, 10).
    ParticleAttractor& Attractor(bool explosion) {
        Engine::SceneObject& burst = fixture.scene.CreateObject("Burst");
        system = &burst.AddComponent<Engine::ParticleSystem>();
        auto& attractor = burst.AddComponent<ParticleAttractor>();
        attractor.m_isExplosion = explosion;
        attractor.m_target = &target.Transform();
        target.Transform().SetPosition({0, 10, 0});
        return attractor;
    }
    std::vector<Engine::Particle> Particles() const {
        std::vector<Engine::Particle> live(16);
        live.resize(static_cast<std::size_t>(system->GetParticles(live)));
        return live;
    }

    Engine::Testing::SceneFixture fixture;
    Engine::SceneObject& target = fixture.scene.CreateObject("Counter");
    Engine::ParticleSystem* system = nullptr;
};

TEST_F(EffectTest, ExplosionParticlesAreDrawnInOnlyAfterTheirFreeBurst) {
    ParticleAttractor& attractor = Attractor(true);
    fixture.driver.Step();
    const std::vector<Engine::Particle> seeded{Born(0.3f, 1.0f), Born(0.6f, 1.0f), Born(0.6f, 0.2f)};
    system->SetParticles(seeded);
    fixture.driver.Step();
    const std::vector<Engine::Particle> moved = Particles();
    ASSERT_EQ(moved.size(), 3u);
    EXPECT_EQ(moved[0].position.y, 0);
    EXPECT_GT(moved[1].position.y, 0);
    EXPECT_LT(moved[1].position.y, 10);
    EXPECT_FLOAT_EQ(moved[2].position.y, 10);  // at or below 0.2 s left it arrives at once
    // Its up points at the target straight above: no turn.
    EXPECT_NEAR(attractor.GetTransform().EulerAngles().z, 0, 1e-3);
    // No animator in the scene or its container: marked, and the particles still move.
    EXPECT_TRUE(attractor.CannotResolve());
}

TEST_F(EffectTest, WithoutATargetTheParticlesAreLeftAlone) {
    ParticleAttractor& attractor = Attractor(false);
    attractor.m_target.Reset();
    attractor.Object().SetActive(false);
    attractor.Object().SetActive(true);
    fixture.driver.Step();
    system->SetParticles(std::vector<Engine::Particle>{Born(1, 1)});
    fixture.driver.Step();
    EXPECT_EQ(Particles().at(0).position.y, 0);
}

TEST_F(EffectTest, LightFitsTheFrameHeight) {
    auto& rect = fixture.scene.CreateObject<Engine::RectTransform>("Frame");
    rect.SetSizeDelta({300, 400});
    Engine::SceneObject& light = fixture.scene.CreateObject("Light");
    Engine::SceneObject& holder = fixture.scene.CreateObject("Scaler");
    holder.SetActive(false);
    auto& scaler = holder.AddComponent<FXLightScaler>();
    scaler._sourceFrame = &rect;
    scaler._scaledLightObjects = &light;
    holder.SetActive(true);
    EXPECT_EQ(light.Transform().LocalScale(), Engine::Vector3(1, 1, 1));
    fixture.driver.StepFrames(2);
    EXPECT_EQ(light.Transform().LocalScale(), Engine::Vector3(48, 100, 100));
}

}  // namespace
}  // namespace Tovak::Framework
