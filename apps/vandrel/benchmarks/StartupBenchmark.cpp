// The game's start-up and its first frame, each beside its floor, interleaved in one process:
// - "vandrel --headless --frames 1" beside a minimal SDL program that opens the same surface and draws the
//   same text (vandrel-startup-floor), both timed from spawn to exit;
// - the start screen's steady frame beside SDL alone copying as many pictures over as many pixels;
// - GameMemory: the peak and end resident set of "vandrel --headless --frames N" for 1 and 600 frames (the
//   end is the last sample of the running program, taken every millisecond).
//
//   build/bench/apps/vandrel/vandrel_app_benchmarks --benchmark_enable_random_interleaving=true
//       --benchmark_repetitions=10

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "apps/vandrel/AppHost.h"
#include "apps/vandrel/StartScreen.h"
#include "apps/vandrel/benchmarks/HeadlessProgram.h"
#include "platform/core/benchmarks/Smoke.h"
#include "platform/engine/benchmarks/RawSdlFrame.h"
#include "platform/engine/benchmarks/ScreenFloors.h"
#include "platform/engine/render/SceneRenderer.h"

extern char** environ;

namespace Tovak::Apps {
namespace {

double Smallest(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

// Starts the program with its output to /dev/null; 0 when it could not start.
pid_t Spawn(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? child : 0;
}

// Runs the program to its end; false when it could not start or failed.
bool Run(const std::vector<std::string>& arguments) {
    const pid_t child = Spawn(arguments);
    int status = 0;
    return child != 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// Runs the program to its end, sampling its resident set: its peak and its last sample in megabytes; false
// when it could not start or failed.
bool RunMeasured(const std::vector<std::string>& arguments, double& peakMb, double& endMb) {
    const pid_t child = Spawn(arguments);
    if (child == 0) {
        return false;
    }
    const std::string statm = "/proc/" + std::to_string(child) + "/statm";
    const double pageMb = static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
    int status = 0;
    rusage usage{};
    while (true) {
        const pid_t ended = wait4(child, &status, WNOHANG, &usage);
        if (ended == child) {
            break;
        }
        if (ended < 0) {
            return false;
        }
        std::ifstream pages(statm);
        long size = 0;
        long resident = 0;
        if (pages >> size >> resident && resident > 0) {
            endMb = static_cast<double>(resident) * pageMb;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    peakMb = std::max(endMb, static_cast<double>(usage.ru_maxrss) / 1024);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void GameMemory(benchmark::State& state) {
    const std::string data = (std::filesystem::temp_directory_path() / "vandrel-startup-benchmark").string();
    const std::string frames = std::to_string(Tovak::Benchmarks::Runs(static_cast<int>(state.range(0))));
    // Past its first frames the run tries to log in: this build names no server, so the log-in fails and
    // its pop-up shows.
    if (state.range(0) > 1) {
        state.SetLabel("the log-in fails: no server is named");
    }
    double peak = 0;
    double end = 0;
    for (auto _ : state) {
        if (!RunMeasured({VANDREL_PROGRAM, "--headless", "--frames", frames, "--data-dir", data}, peak,
                         end)) {
            state.SkipWithError("vandrel failed");
            return;
        }
    }
    state.counters["peak_mb"] = peak;
    state.counters["end_mb"] = end;
}
BENCHMARK(GameMemory)->Arg(1)->Arg(600)->ArgNames({"frames"})->Iterations(1)->Unit(benchmark::kMillisecond);

void FramesOne(benchmark::State& state) {
    const std::string data = (std::filesystem::temp_directory_path() / "vandrel-startup-benchmark").string();
    for (auto _ : state) {
        if (!Run({VANDREL_PROGRAM, "--headless", "--frames", "1", "--data-dir", data})) {
            state.SkipWithError("vandrel failed");
            return;
        }
    }
}
BENCHMARK(FramesOne)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", Smallest);

void FramesOneFloor(benchmark::State& state) {
    for (auto _ : state) {
        if (!Run({VANDREL_STARTUP_FLOOR})) {
            state.SkipWithError("the floor program failed");
            return;
        }
    }
}
BENCHMARK(FramesOneFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", Smallest);

// The start screen as the program builds it, drawn headless at 1080 x 1920.
struct StartScreen : Benchmarks::HeadlessProgram {
    StartScreen() : HeadlessProgram("vandrel-start-benchmark") {
        AppContext context = Context();
        BuildStartScreen(context, {"Vandrel", "Live bingo with real hosts", "Getting ready",
                                   "No backend connection and no game screens yet"});
        // The sparks fill the screen over their first seconds.
        for (int frame = 0; frame < Tovak::Benchmarks::Runs(300); ++frame) {
            driver.Step();
        }
    }
};

// SDL alone: the start screen's count of copies over its count of pixels, as squares of rounded pictures.
struct StartScreenBareFloor {
    explicit StartScreenBareFloor(StartScreen& screen) : frame(1080, 1920) {
        screen.driver.Step();
        frame.AddSquares(static_cast<double>(screen.renderer->LastFrame().copies),
                         static_cast<double>(screen.renderer->LastFrame().copiedPixels));
    }
    void Draw() { frame.Draw({0x24, 0x10, 0x4A, 255}); }
    Engine::Benchmarks::RawSdlFrame frame;
};

// One iteration a frame; after them, as many frames as the recording keeps against their replay and the
// bare floor (replay_ratio and bare_ratio).
void StartScreenFrame(benchmark::State& state) {
    StartScreen screen;
    for (auto _ : state) {
        screen.driver.Step();
    }
    const auto& last = screen.renderer->LastFrame();
    state.counters["copies"] = static_cast<double>(last.copies);
    state.counters["pixels"] = static_cast<double>(last.copiedPixels);
    state.counters["modulated"] = static_cast<double>(last.modulatedCopies);
    const int kept = Tovak::Benchmarks::Runs(Engine::Benchmarks::ScreenRecording::Kept);
    Engine::Benchmarks::ScreenRecording recording(kept);
    const std::vector<double> frames = Engine::Benchmarks::TimeFrames(
        kept, [&screen] { screen.driver.Step(); },
        [&](int frame) { recording.After(frame, *screen.renderer, *screen.target); });
    StartScreenBareFloor bare(screen);
    recording.Report(state, frames, Engine::Benchmarks::TimeFrames(kept, [&bare] { bare.Draw(); }));
}
BENCHMARK(StartScreenFrame)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Smallest);

// SDL alone: the start screen's count of copies over its count of pixels, as squares of rounded pictures
// (a tenth of them opaque panels, the rest glyph-like discs).
void StartScreenFloor(benchmark::State& state) {
    std::unique_ptr<StartScreenBareFloor> bare;
    {
        StartScreen screen;
        bare = std::make_unique<StartScreenBareFloor>(screen);
    }
    for (auto _ : state) {
        bare->Draw();
    }
    state.counters["copies"] = static_cast<double>(bare->frame.Copies());
}
BENCHMARK(StartScreenFloor)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Smallest);

}  // namespace
}  // namespace Tovak::Apps
