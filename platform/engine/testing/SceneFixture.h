#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/testing/Journal.h"

#include "platform/core/TestDriver.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/World.h"

namespace Tovak::Engine::Testing {

using Core::Journal;

// Writes "name:Step" for each of its lifecycle steps; a hook may act in a step.
class Recorder : public Component {
public:
    using Hook = std::function<void(Recorder&)>;

    Recorder(std::string name, std::shared_ptr<Journal> journal)
        : name(std::move(name)), journal(std::move(journal)) {}

    std::string name;
    std::shared_ptr<Journal> journal;
    Hook onCreate;
    Hook onEnable;
    Hook onStart;
    Hook onUpdate;
    Hook onLateUpdate;
    Hook onDisable;
    Hook onDestroy;

protected:
    void OnCreate() override { Step("Create", onCreate); }
    void OnEnable() override { Step("Enable", onEnable); }
    void OnStart() override { Step("Start", onStart); }
    void OnUpdate() override { Step("Update", onUpdate); }
    void OnLateUpdate() override { Step("LateUpdate", onLateUpdate); }
    void OnDisable() override { Step("Disable", onDisable); }
    void OnDestroy() override { Step("Destroy", onDestroy); }

private:
    void Step(const char* step, const Hook& hook) {
        journal->Add(name + ":" + step);
        if (hook) {
            hook(*this);
        }
    }
};

// A frame loop on a manual clock, a world on it and one scene.
struct SceneFixture {
    Core::TestDriver driver;
    World world{driver.Loop()};
    Scene& scene = world.CreateScene("Main");
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();

    Recorder& Record(SceneObject& object, std::string name) {
        return object.AddComponent<Recorder>(std::move(name), journal);
    }
    // Marks the journal with "|" and runs one frame.
    void Frame() {
        journal->Add("|");
        driver.Step();
    }
};

}  // namespace Tovak::Engine::Testing
