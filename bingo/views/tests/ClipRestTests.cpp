// The round screen's animations that pulse and then rest: what the pulse moved is back at its resting value
// once it has played, whatever the frames' pace, a slow frame passing the pulse's end unsampled too.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "bingo/views/CardClips.h"
#include "bingo/views/info/InfoClips.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/SceneFixture.h"

namespace Tovak::BingoClient {
namespace {

struct PulseCase {
    const char* name;
    std::function<std::shared_ptr<Engine::AnimatorController>()> controller;
    // The child the pulse moves ("" for the animated object itself) and the other paths its clips name.
    const char* moved;
    std::function<void(Engine::Animator&)> pulse;
    std::function<float(const Engine::Transform&)> read;
    float resting;
};

TEST(ClipRestTests, APulsedValueIsBackAtRestWhateverTheFramePace) {
    const PulseCase cases[] = {
        {"the bingo button's warning shake", CardClips::BingoButton, "",
         [](Engine::Animator& animator) { animator.SetTrigger("warning"); },
         [](const Engine::Transform& t) { return t.LocalEulerAngles().z; }, 0},
        {"the next round timer's tick", InfoClips::NextRound, "GRP_Content/TMP_Timer",
         [](Engine::Animator& animator) {
             animator.SetBool("active", true);
             animator.SetTrigger("update");
         },
         [](const Engine::Transform& t) { return t.LocalScale().x; }, 1},
    };
    for (const PulseCase& row : cases) {
        for (const double frame : {1.0 / 60, 0.13, 0.35}) {
            Engine::Testing::SceneFixture f;
            Engine::SceneObject& root = f.scene.CreateObject("Animated");
            root.CreateChild("IMG_Button");
            Engine::SceneObject& content = root.CreateChild("GRP_Content");
            Engine::SceneObject& timer = content.CreateChild("TMP_Timer");
            Engine::SceneObject& moved = std::string(row.moved).empty() ? root : timer;
            auto& animator = root.AddComponent<Engine::Animator>(row.controller());
            f.driver.StepFrames(3);
            row.pulse(animator);
            for (int step = 0; step < static_cast<int>(std::ceil(1.5 / frame)); ++step) {
                f.driver.Step(Core::TimeSpan::FromSeconds(frame));
            }
            EXPECT_NEAR(row.read(moved.Transform()), row.resting, 1e-4) << row.name << ", " << frame << " s frames";
        }
    }
}

}  // namespace
}  // namespace Tovak::BingoClient
