/*
 * Tests two effect components: an attractor that pulls particles to a target, and a scaler that
 * sizes a light to a frame. The attractor is tried first with its target set directly, then in a
 * loaded scene where it finds target and animator by id through the scene's context. Particles are
 * seeded by hand with chosen lifetimes and read back after a frame, so the results do not depend
 * on emission.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/effects/FXLightScaler.h"
#include "framework/effects/ParticleAttractor.h"
#include "platform/core/TestDriver.h"
#include "platform/di/Context.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/scenes/SceneRegistry.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Framework {
namespace {

// A particle's age is its start lifetime minus what remains, so the two are added here: Born(0.3,
// 1.0) starts with 1.3 seconds.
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
    // Reads at most 16 particles, then cuts the buffer to the number reported. Attractor must have
    // been called first, since it sets the system pointer.
    std::vector<Engine::Particle> Particles() const {
        std::vector<Engine::Particle> live(16);
        live.resize(static_cast<std::size_t>(system->GetParticles(live)));
        return live;
    }

    Engine::Testing::SceneFixture fixture;
    // Created from the fixture, which therefore has to be declared before it.
    Engine::SceneObject& target = fixture.scene.CreateObject("Counter");
    Engine::ParticleSystem* system = nullptr;
};

TEST_F(EffectTest, ExplosionParticlesAreDrawnInOnlyAfterTheirFreeBurst) {
    ParticleAttractor& attractor = Attractor(true);
    fixture.driver.Step();
    // The first particle is 0.3 s old and still in its free burst, so it stays at 0. The second,
    // at 0.6 s, is pulled part of the way. The third is as old but has only 0.2 s left.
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
    // Attractor always sets a target, so it is removed here. Switching the object off and on then
    // takes the component through activation again without one.
    attractor.m_target.Reset();
    attractor.Object().SetActive(false);
    attractor.Object().SetActive(true);
    fixture.driver.Step();
    system->SetParticles(std::vector<Engine::Particle>{Born(1, 1)});
    fixture.driver.Step();
    EXPECT_EQ(Particles().at(0).position.y, 0);
}

// A scene whose context binds the counter's transform and animator under ids, and a burst whose attractor
// knows only the ids.
void BuildCoinBurst(Engine::Scene& scene) {
    Engine::SceneObject& counter = scene.CreateObject("Counter");
    counter.Transform().SetPosition({0, 10, 0});
    auto controller = std::make_shared<Engine::AnimatorController>("Counter");
    controller->AddParameter("PlayAnim", Engine::AnimatorControllerParameterType::Trigger);
    controller->AddLayer("Base Layer").AddState("Idle");
    counter.AddComponent<Engine::Animator>(controller);
    Engine::SceneObject& burst = scene.CreateObject("Burst");
    // The burst stays inactive while it is built, so the attractor does not look for its ids
    // before the fields are filled in and the scene's bindings exist.
    burst.SetActive(false);
    burst.AddComponent<Engine::ParticleSystem>();
    auto& attractor = burst.AddComponent<ParticleAttractor>();
    attractor.m_targetId = "CoinsCounter";
    attractor.m_animatorId = "CoinsCounterAnimator";
    attractor.m_playUiCoinAnimation = true;
    attractor.m_startUiCoinAnimRange = {0, 10};
}

void BindCounter(Di::Container& container, Engine::Scene& scene) {
    // Relies on BuildCoinBurst having created the counter; the ids bound below must match the
    // strings given to the attractor there.
    Engine::SceneObject& counter = *scene.FindRoot("Counter");
    container.Bind<Engine::Transform>()
        .WithId("CoinsCounter")
        .FromInstance(Engine::Shared(&counter.Transform()));
    container.Bind<Engine::Animator>()
        .WithId("CoinsCounterAnimator")
        .FromInstance(Engine::Shared(counter.GetComponent<Engine::Animator>()));
}

TEST(ParticleAttractorTests, FindsTargetAndAnimatorByIdInTheSceneContext) {
    Core::TestDriver driver;
    Engine::World world{driver.Loop()};
    std::unique_ptr<Di::Context> project = Di::Context::CreateRoot("Project");
    Engine::SceneRegistry registry;
    registry.Add(Engine::SceneDefinition{"CoinBurst", "", &BuildCoinBurst, &BindCounter});
    Engine::SceneLoader loader{world, registry, project.get()};
    project->Start();
    // Index 0 is the only scene registered. The result is dropped on purpose, and the two frames
    // that follow let the load finish.
    static_cast<void>(loader.LoadSceneAsync(0));
    driver.StepFrames(2);
    Engine::Scene* scene = world.FindScene("CoinBurst");
    ASSERT_NE(scene, nullptr);
    Engine::SceneObject& burst = *scene->FindRoot("Burst");
    Engine::SceneObject& counter = *scene->FindRoot("Counter");
    auto& attractor = *burst.GetComponent<ParticleAttractor>();

    // Activation alone resolves both references: they are checked before another frame runs.
    burst.SetActive(true);
    EXPECT_EQ(attractor.m_target.Get(), &counter.Transform());
    EXPECT_EQ(attractor.m_animator.Get(), counter.GetComponent<Engine::Animator>());
    EXPECT_FALSE(attractor.CannotResolve());

    auto* system = burst.GetComponent<Engine::ParticleSystem>();
    // At 0.1 s this particle is younger than the one that stayed still in the explosion test, yet
    // it is pulled, because this attractor was not set to explode.
    system->SetParticles(std::vector<Engine::Particle>{Born(0.1f, 1.0f)});
    driver.Step();
    std::vector<Engine::Particle> live(1);
    ASSERT_EQ(system->GetParticles(live), 1);
    EXPECT_GT(live[0].position.y, 0);
    // The controller has a single state and no transition to use up the trigger, so it can still
    // be read as set after the frame.
    EXPECT_TRUE(counter.GetComponent<Engine::Animator>()->GetBool("PlayAnim"));
}

TEST_F(EffectTest, LightFitsTheFrameHeight) {
    auto& rect = fixture.scene.CreateObject<Engine::RectTransform>("Frame");
    rect.SetSizeDelta({300, 400});
    Engine::SceneObject& light = fixture.scene.CreateObject("Light");
    Engine::SceneObject& holder = fixture.scene.CreateObject("Scaler");
    // Kept inactive until both references are set, so the scaler does not start without them.
    holder.SetActive(false);
    auto& scaler = holder.AddComponent<FXLightScaler>();
    scaler._sourceFrame = &rect;
    scaler._scaledLightObjects = &light;
    holder.SetActive(true);
    // Activation by itself leaves the scale at one; the new size appears only once frames have
    // run.
    EXPECT_EQ(light.Transform().LocalScale(), Engine::Vector3(1, 1, 1));
    fixture.driver.StepFrames(2);
    // The axes do not grow alike: for a frame 400 high, y and z become 100 while x becomes 48.
    EXPECT_EQ(light.Transform().LocalScale(), Engine::Vector3(48, 100, 100));
}

}  // namespace
}  // namespace Tovak::Framework
