// Main-thread time per frame of the pop-ups over the log-in's failure, as a player meets them when the game
// reaches no server: the game started in this process as the program starts it (a release build's start,
// over a build that names no server), its frames run until the log-in failure pop-up shows over the log-in
// screen, then 300 frames drawn headless at 1080 x 1920 while it stays open; the clock moves a frame's time a
// frame. Against the replay of its own frames and a bare floor: the screen's bare layout, every canvas the
// game draws copied as plain pictures and texts in their places (the log-in screen; the loading screen's
// filler over it, whose plain background is what shows of both; the pop-up's dim, then its panel, header,
// icon, texts and buttons), drawn as many frames in a world that runs nothing else (replay_ratio and
// bare_ratio, see platform/engine/benchmarks/ScreenFloors.h). The floor draws the screen's pixels.
//
//   build/bench/apps/vandrel/vandrel_app_benchmarks --benchmark_filter=LogInFailurePopUps

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "apps/vandrel/GameConnection.h"
#include "apps/vandrel/GameStart.h"
#include "apps/vandrel/benchmarks/HeadlessProgram.h"
#include "framework/benchmarks/PlainCopy.h"
#include "platform/core/benchmarks/Smoke.h"
#include "platform/engine/benchmarks/ScreenFloors.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Apps {
namespace {

const int Frames = Tovak::Benchmarks::Runs(300);
// The log-in gives up within this many frames (its tries and their waits on the frame clock).
constexpr int FramesToFail = 3000;

// Each frame's milliseconds, kept after it by the recording if given.
std::vector<double> Time(Benchmarks::HeadlessProgram& program,
                         Engine::Benchmarks::ScreenRecording* recording) {
    return Engine::Benchmarks::TimeFrames(
        Frames, [&program] { program.driver.Step(); },
        [&](int frame) {
            if (recording != nullptr) {
                recording->After(frame, *program.renderer, *program.target);
            }
        });
}

bool PopUpShown(const Engine::World& world) {
    for (Engine::Transform* transform : world.FindObjectsOfType<Engine::Transform>()) {
        if (transform->Object().Name().rfind("LogInFailPopUp", 0) == 0) {
            return true;
        }
    }
    return false;
}

// The screen's bare layout: each root overlay canvas the game draws, by its sorting order (the log-in
// screen's, the loading screen's over it, then the pop-ups' with their dim), copied as plain pictures and
// texts in their places (PlainCopy) onto a canvas of the same order and scale in the other world.
void CopyBareLayout(const Engine::World& game, Engine::World& floor) {
    std::vector<const Engine::Canvas*> canvases;
    for (const Engine::Canvas* canvas : game.FindObjectsOfType<Engine::Canvas>()) {
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas() &&
            canvas->RenderMode() == Engine::CanvasRenderMode::ScreenSpaceOverlay) {
            canvases.push_back(canvas);
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const Engine::Canvas* a, const Engine::Canvas* b) {
        return a->SortingOrder() < b->SortingOrder();
    });
    Engine::Scene& scene = floor.CreateScene("Floor");
    for (const Engine::Canvas* canvas : canvases) {
        Engine::SceneObject& copy =
            scene.CreateObject<Engine::RectTransform>(canvas->Object().Name()).Object();
        copy.AddComponent<Engine::Canvas>().SetSortingOrder(canvas->SortingOrder());
        if (const auto* scaler = canvas->Object().GetComponent<Engine::CanvasScaler>(); scaler != nullptr) {
            auto& scaled = copy.AddComponent<Engine::CanvasScaler>();
            scaled.SetUiScaleMode(scaler->UiScaleMode());
            scaled.SetReferenceResolution(scaler->ReferenceResolution());
            scaled.SetMatchMode(scaler->MatchMode());
            scaled.SetMatchWidthOrHeight(scaler->MatchWidthOrHeight());
            scaled.SetScaleFactor(scaler->ScaleFactor());
            scaled.SetReferencePixelsPerUnit(scaler->ReferencePixelsPerUnit());
        } else {
            copy.GetComponent<Engine::Canvas>()->SetScaleFactor(canvas->ScaleFactor());
        }
        Framework::Benchmarks::Plain::CopyDrawing(canvas->Object(), copy);
        for (const Engine::SceneObject* child : canvas->Object().Children()) {
            const auto* rect = dynamic_cast<const Engine::RectTransform*>(&child->Transform());
            if (child->ActiveSelf() && rect != nullptr) {
                Framework::Benchmarks::PlainCopy(*rect, copy);
            }
        }
    }
}

void LogInFailurePopUps(benchmark::State& state) {
    AppOptions options;
    options.releaseBuild = true;
    Benchmarks::HeadlessProgram program("vandrel-log-in-failure-benchmark", options);
    AppContext context = program.Context();
    StartGame(context, GameConnection::ForEnvironment(BackendEnvironment::Production));
    // The log-in's tries end in failures the network thread reports: their I/O is waited for.
    bool shown = false;
    for (int frame = 0; frame < FramesToFail && !shown; ++frame) {
        program.driver.PumpIo(std::chrono::milliseconds(200));
        program.driver.Step();
        shown = PopUpShown(program.world);
    }
    if (!shown) {
        state.SkipWithError("the log-in failure pop-up did not show");
        return;
    }
    // Its opening played out.
    program.driver.StepFrames(Tovak::Benchmarks::Runs(60));
    std::vector<double> frames;
    Engine::Benchmarks::ScreenRecording recording(Frames);
    for (auto _ : state) {
        frames = Time(program, &recording);
    }
    Engine::Benchmarks::ReportFrameTimes(state, frames);

    // The screen's bare layout, in a world that runs nothing else.
    Benchmarks::HeadlessProgram bare("vandrel-log-in-failure-floor");
    CopyBareLayout(program.world, bare.world);
    bare.driver.StepFrames(2);
    recording.Report(state, frames, Time(bare, nullptr));
}
BENCHMARK(LogInFailurePopUps)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tovak::Apps
