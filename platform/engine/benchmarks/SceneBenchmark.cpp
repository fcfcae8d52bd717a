// A frame of a large scene, and copies of a view-sized template.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/TestDriver.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/World.h"

namespace Tovak::Engine {
namespace {

// Does a little work in both per-frame steps.
class Stepper : public Component {
public:
    std::int64_t steps = 0;

protected:
    void OnUpdate() override { ++steps; }
    void OnLateUpdate() override { steps += 2; }
};

class Mover : public Component {
protected:
    void OnUpdate() override {
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() + Vector3(0.001f, 0, 0));
    }
};

// Refers to its parent and its first sibling, as views refer to their parts.
class Linked : public Component {
public:
    Ref<SceneObject> parent;
    Ref<Linked> sibling;
    std::vector<Ref<Transform>> parts;
    using Level = Di::Level<Linked>;
    using References = Engine::References<&Linked::parent, &Linked::sibling, &Linked::parts>;
};

// One frame over 10,000 objects with three components each (besides the transform), 100 roots of 100.
void FrameOfTenThousandObjects(benchmark::State& state) {
    Core::TestDriver driver;
    World world(driver.Loop());
    Scene& scene = world.CreateScene("Bench");
    for (int root = 0; root < 100; ++root) {
        SceneObject& group = scene.CreateObject("Group" + std::to_string(root));
        for (int i = 0; i < 100; ++i) {
            SceneObject& object = group.CreateChild("Object" + std::to_string(i));
            object.AddComponent<Stepper>();
            object.AddComponent<Mover>();
            object.AddComponent<Linked>();
        }
    }
    driver.Step();
    for (auto _ : state) {
        driver.Step();
    }
    state.counters["objects"] = 10'000;
}
BENCHMARK(FrameOfTenThousandObjects)->Unit(benchmark::kMicrosecond);

// A copy of a 200-object template (a root, 10 groups of 19 items) with references between its parts,
// placed in a scene and created; the copies are destroyed outside the timing.
void CopyOfATwoHundredObjectTemplate(benchmark::State& state) {
    Core::TestDriver driver;
    World world(driver.Loop());
    Scene& scene = world.CreateScene("Bench");
    SceneObject& parent = scene.CreateObject("Canvas");
    auto prefab = SceneTemplate::Build("List", [](SceneObject& root) {
        Linked& rootLink = root.AddComponent<Linked>();
        for (int g = 0; g < 10; ++g) {
            SceneObject& group = root.CreateChild("Group" + std::to_string(g));
            Linked* first = nullptr;
            for (int i = 0; i < 19; ++i) {
                SceneObject& item = group.CreateChild("Item" + std::to_string(i));
                Linked& link = item.AddComponent<Linked>();
                item.AddComponent<Stepper>();
                link.parent = group;
                link.sibling = first != nullptr ? first : &link;
                first = first != nullptr ? first : &link;
                rootLink.parts.push_back(&item.Transform());
            }
        }
    });
    for (auto _ : state) {
        SceneObject& copy = Instantiate(prefab->Root(), parent);
        benchmark::DoNotOptimize(&copy);
        state.PauseTiming();
        copy.DestroyImmediate();
        driver.Step();
        state.ResumeTiming();
    }
    state.counters["objects"] = 200;
}
BENCHMARK(CopyOfATwoHundredObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tovak::Engine
