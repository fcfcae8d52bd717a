#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/TestDriver.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/scene/World.h"
#include "platform/tween/Tweens.h"

namespace Tovak::Tween::Testing {

// What the callbacks of a test said, in order.
class Log {
public:
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    // A callback that writes the line.
    std::function<void()> Note(std::string line) {
        return [this, line = std::move(line)] { Add(line); };
    }
    std::vector<std::string> Take() { return std::exchange(lines_, {}); }

private:
    std::vector<std::string> lines_;
};

// A float that tweens move, with the ease they take.
struct Slider {
    float value = 0;
    Ease ease = Ease::Unset;

    Tweener To(float end, float duration) {
        return Tween::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(ease);
    }
};

inline void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A frame loop on a manual clock, a world on it with one scene, and a log.
struct TweenFixture {
    Core::TestDriver driver;
    Engine::World world{driver.Loop()};
    Engine::Scene& scene = world.CreateScene("Main");
    Log log;

    // Moves the clock by the seconds and runs one frame.
    void Step(double seconds) { driver.Step(Core::TimeSpan::FromSeconds(seconds)); }
    void Steps(int frames, double seconds) {
        for (int i = 0; i < frames; ++i) {
            Step(seconds);
        }
    }
    Engine::Transform& Object(std::string name = "Object") {
        return scene.CreateObject(std::move(name)).Transform();
    }
};

}  // namespace Tovak::Tween::Testing
