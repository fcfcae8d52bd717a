// Main-thread time per frame of the pop-ups over the log-in's failure, as a player meets them when the game
// reaches no server: the game started in this process as the program starts it (a release build's start,
// over a build that names no server), its frames run until the log-in failure pop-up shows over the log-in
// screen, then 300 frames drawn headless at 1080 x 1920 while it stays open; the clock moves a frame's time a
// frame. Against the replay of its own frames and a bare floor: the pop-up's parts bare (its panel, header,
// icon disc, three lines of text and two buttons as plain images and labels, no dimmer) over a plain
// background, as many frames (replay_ratio and bare_ratio, see platform/engine/benchmarks/ScreenFloors.h).
//
//   build/bench/apps/vandrel/vandrel_app_benchmarks --benchmark_filter=LogInFailurePopUps

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "apps/vandrel/GameConnection.h"
#include "apps/vandrel/GameStart.h"
#include "apps/vandrel/benchmarks/HeadlessProgram.h"
#include "framework/ui/ViewKit.h"
#include "platform/core/benchmarks/Smoke.h"
#include "platform/engine/benchmarks/ScreenFloors.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Apps {
namespace {

namespace Kit = Framework::ViewKit;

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

    // The pop-up's parts bare, in its place.
    Benchmarks::HeadlessProgram bare("vandrel-log-in-failure-floor");
    Engine::Scene& scene = bare.world.CreateScene("Floor");
    Engine::SceneObject& canvas = scene.CreateObject<Engine::RectTransform>("Canvas").Object();
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::CanvasScaler>();
    Kit::AddImage(Kit::Place(canvas, "Background", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}),
                  std::shared_ptr<Engine::Sprite>(), Kit::Palette::Background, Engine::ImageType::Simple);
    Engine::RectTransform& panel = Kit::PlaceFromTop(canvas, "Panel", {0, 480}, {900, 960});
    Kit::AddImage(panel, "UI/Panel", Engine::Color::White());
    Kit::AddImage(Kit::PlaceFromTop(panel.Object(), "Header", {0, 0}, {900, 180}), "UI/Panel",
                  Kit::Palette::Purple);
    Kit::AddLabel(Kit::PlaceFromTop(panel.Object(), "Title", {0, 40}, {700, 100}), "LOG IN FAILED", 56,
                  Engine::Color::White());
    Kit::AddImage(Kit::PlaceFromTop(panel.Object(), "Icon", {0, 220}, {220, 220}), "UI/Circle",
                  Kit::Palette::Pink, Engine::ImageType::Simple);
    Kit::AddLabel(Kit::PlaceFromTop(panel.Object(), "Text", {0, 520}, {760, 160}),
                  "We could not log you in. Please try again, or contact our support if it keeps happening.",
                  44, Kit::Palette::Ink);
    Kit::AddImage(Kit::PlaceFromTop(panel.Object(), "Ok", {-205, 770}, {380, 140}), "UI/Button",
                  Kit::Palette::Purple);
    Kit::AddImage(Kit::PlaceFromTop(panel.Object(), "Contact", {205, 770}, {380, 140}), "UI/Button",
                  Kit::Palette::Green);
    bare.driver.StepFrames(2);
    recording.Report(state, frames, Time(bare, nullptr));
}
BENCHMARK(LogInFailurePopUps)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tovak::Apps
