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
#include <string>
#include <thread>
#include <vector>

#include "apps/vandrel/AppHost.h"
#include "apps/vandrel/StartScreen.h"
#include "platform/core/TestDriver.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/benchmarks/RawSdlFrame.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/graphics/GraphicsAssets.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/render/SpriteLibrary.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/storage/PreferencesStore.h"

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
    const std::string frames = std::to_string(state.range(0));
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
struct StartScreen {
    Core::TestDriver driver;
    Engine::World world{driver.Loop()};
    std::shared_ptr<Engine::AssetTypeRegistry> types = std::make_shared<Engine::AssetTypeRegistry>();
    std::unique_ptr<Engine::Resources> resources;
    std::unique_ptr<Engine::SpriteLibrary> sprites;
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "vandrel-start-benchmark";
    Engine::PreferencesStore preferences{dataDir / "prefs.json", &driver.Loop()};
    Engine::Application application{driver.Loop()};
    Engine::Device device{world};
    AppOptions options;
    std::unique_ptr<Engine::HeadlessTarget> target = Engine::HeadlessTarget::Create();
    std::unique_ptr<Engine::SceneRenderer> renderer;

    StartScreen() {
        Engine::RegisterGraphicsAssets(*types);
        resources = std::make_unique<Engine::Resources>(types, VANDREL_ASSETS_DIR);
        sprites = std::make_unique<Engine::SpriteLibrary>(*resources);
        world.SetScreenSize(target->Box().width, target->Box().height);
        renderer = std::make_unique<Engine::SceneRenderer>(world, *target);
        AppContext context{options,     driver.Loop(), world,  *resources, *sprites,
                           preferences, application,   device, false};
        BuildStartScreen(context, {"Vandrel", "Live bingo with real hosts", "Getting ready",
                                   "No backend connection and no game screens yet"});
        // The sparks fill the screen over their first seconds.
        for (int frame = 0; frame < 300; ++frame) {
            driver.Step();
        }
    }
};

void StartScreenFrame(benchmark::State& state) {
    StartScreen screen;
    for (auto _ : state) {
        screen.driver.Step();
    }
    const auto& last = screen.renderer->LastFrame();
    state.counters["copies"] = static_cast<double>(last.copies);
    state.counters["pixels"] = static_cast<double>(last.copiedPixels);
    state.counters["modulated"] = static_cast<double>(last.modulatedCopies);
}
BENCHMARK(StartScreenFrame)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Smallest);

// SDL alone: the start screen's count of copies over its count of pixels, as squares of rounded pictures
// (a tenth of them opaque panels, the rest glyph-like discs).
void StartScreenFloor(benchmark::State& state) {
    std::size_t copies = 0;
    std::size_t pixels = 0;
    {
        StartScreen screen;
        screen.driver.Step();
        copies = screen.renderer->LastFrame().copies;
        pixels = screen.renderer->LastFrame().copiedPixels;
    }
    Engine::Benchmarks::RawSdlFrame frame(1080, 1920);
    const int side = std::max(
        1, static_cast<int>(std::sqrt(static_cast<double>(pixels) / std::max<std::size_t>(copies, 1))));
    SDL_Texture* panel = frame.Rounded(side, side, static_cast<float>(side) / 8, {255, 255, 255, 255});
    SDL_Texture* disc = frame.Rounded(side, side, static_cast<float>(side) / 2, {255, 255, 255, 255});
    for (std::size_t index = 0; index < copies; ++index) {
        frame.Add(index % 10 == 0 ? panel : disc, static_cast<int>((index * 97) % (1080 - side)),
                  static_cast<int>((index * 389) % (1920 - side)));
    }
    for (auto _ : state) {
        frame.Draw({0x24, 0x10, 0x4A, 255});
    }
    state.counters["copies"] = static_cast<double>(frame.Copies());
}
BENCHMARK(StartScreenFloor)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Smallest);

}  // namespace
}  // namespace Tovak::Apps
