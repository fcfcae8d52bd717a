#include "apps/vandrel/AppHost.h"

#include <malloc.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <system_error>
#include <thread>

#include "apps/vandrel/LinkHandOver.h"
#include "framework/logging/GameConsoleOutput.h"
#include "framework/logging/Log.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/audio/SdlAudioBackend.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/graphics/GraphicsAssets.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/render/Screenshot.h"
#include "platform/engine/render/SpriteLibrary.h"
#include "platform/engine/render/WindowTarget.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/storage/DataPaths.h"
#include "platform/engine/storage/PreferencesStore.h"

namespace Tovak::Apps {

namespace {

constexpr int DefaultFrameRate = 60;

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

// Where the drawn sprites' pictures are kept between runs: the user's cache folder, or a folder in the data
// directory of a run given its own.
std::filesystem::path CacheFolder(const AppOptions& options, const std::string& application) {
    if (!options.dataDir.empty()) {
        return options.dataDir / "cache";
    }
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache != nullptr && *cache == '/') {
        return std::filesystem::path(cache) / application;
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home == '/') {
        return std::filesystem::path(home) / ".cache" / application;
    }
    return {};
}

// The program's log file: in the user's state folder, or in the data directory of a run given its own.
std::filesystem::path LogFile(const AppOptions& options, const std::string& application) {
    const std::string name = application + ".log";
    if (!options.dataDir.empty()) {
        // The mock services' run logs apart from the player's.
        return options.services == ServicesKind::Mock ? options.dataDir / "mock" / name
                                                      : options.dataDir / name;
    }
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && *state == '/') {
        return std::filesystem::path(state) / application / name;
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home == '/') {
        return std::filesystem::path(home) / ".local" / "state" / application / name;
    }
    return {};
}

// The console of the run: a release terminal shows warnings and errors only, a debug one plain lines too;
// the log file keeps every plain line, and a debug build's its debug lines as well. The earlier output
// comes back when the run ends.
class RunConsole {
public:
    RunConsole(const AppOptions& options, const std::string& application)
        : previous_(Framework::CurrentConsoleOutput()) {
        Framework::ConsoleOutput output;
        output.terminalLevel =
            options.releaseBuild ? Framework::ConsoleLevel::Warning : Framework::ConsoleLevel::Log;
        output.fileLevel =
            options.releaseBuild ? Framework::ConsoleLevel::Log : Framework::ConsoleLevel::Debug;
        output.logFile = LogFile(options, application);
        Framework::SetConsoleOutput(output);
    }
    ~RunConsole() { Framework::SetConsoleOutput(previous_); }
    RunConsole(const RunConsole&) = delete;
    RunConsole& operator=(const RunConsole&) = delete;

private:
    Framework::ConsoleOutput previous_;
};

// The program's assets: the "assets" folder beside its executable (the build links the build's assets
// folder there).
std::filesystem::path AssetsFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        Framework::Log::Warn("The program's own path is unknown (" + error.message() +
                             "): assets are read from ./assets");
        return "assets";
    }
    return executable.parent_path() / "assets";
}

int FrameRateOf(const Engine::Application& application) {
    return application.TargetFrameRate() > 0 ? application.TargetFrameRate() : DefaultFrameRate;
}

}  // namespace

int RunApp(const AppOptions& options, const AppIdentity& identity,
           const std::function<void(AppContext&)>& buildFirstScene) {
    // Pictures (text runs, textures, composed images) come and go in blocks of a few hundred kilobytes to a
    // few megabytes; kept in the heap rather than mapped and unmapped one by one, they cost no page faults
    // the second time.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
    const bool windowed = options.window.value_or(HasDisplay());
    std::filesystem::path dataDir = options.dataDir.empty()
                                        ? Engine::DataPaths::DefaultPersistentDataPath(identity.dataFolder)
                                        : options.dataDir;
    // The mock services keep their preferences and files apart from the player's.
    if (options.services == ServicesKind::Mock) {
        dataDir /= "mock";
    }
    // Without its data folder the program would lose every change it makes: it does not start.
    std::error_code created;
    std::filesystem::create_directories(dataDir, created);
    if (!created && !std::filesystem::is_directory(dataDir, created)) {
        created = std::make_error_code(std::errc::not_a_directory);
    }
    if (!created && ::access(dataDir.c_str(), W_OK | X_OK) != 0) {
        created = std::error_code(errno, std::generic_category());
    }
    if (created) {
        std::cerr << identity.dataFolder << ": the data folder \"" << dataDir.string()
                  << "\" cannot be used: " << created.message() << "\n";
        return 1;
    }
    const RunConsole console(options, identity.dataFolder);
    // A link for a program that already runs on this data folder goes to it, and this start ends there.
    if (!options.launchUrl.empty() && LinkHandOver::HandTo(dataDir, options.launchUrl)) {
        TellUser("The link went to the " + identity.dataFolder + " that is running\n");
        return 0;
    }
    const std::unique_ptr<LinkHandOver> links = LinkHandOver::Listen(dataDir);

    // Headless frames are one frame period apart on a clock of their own; a window runs on the system's.
    std::unique_ptr<Core::IClock> clock;
    Core::ManualClock* steppedClock = nullptr;
    if (windowed) {
        clock = std::make_unique<Core::SystemClock>();
    } else {
        auto manual = std::make_unique<Core::ManualClock>(Core::SystemClock().UtcNow());
        steppedClock = manual.get();
        clock = std::move(manual);
    }
    Core::FrameLoop loop(*clock);
    Engine::World world(loop);

    Engine::DrawnSprites::SetCacheFolder(CacheFolder(options, identity.dataFolder));
    auto types = std::make_shared<Engine::AssetTypeRegistry>();
    Engine::RegisterGraphicsAssets(*types);
    const std::filesystem::path assetsDir = AssetsFolder();
    Engine::Resources resources(types, assetsDir);
    Engine::SpriteLibrary sprites(resources);
    const Engine::DataPaths paths(dataDir, Engine::DataPaths::DefaultStreamingAssetsPath(assetsDir));
    Engine::PreferencesStore preferences(Engine::PreferencesStore::DefaultFile(paths.PersistentDataPath()),
                                         &loop);

    Engine::Application application(loop);
    if (!options.launchUrl.empty()) {
        application.SetLaunchUrl(options.launchUrl);
    }
    Engine::Device device(world, paths.PersistentDataPath() / "device_id");

    std::unique_ptr<Engine::WindowTarget> window;
    std::unique_ptr<Engine::IRenderTarget> headless;
    Engine::IRenderTarget* target = nullptr;
    if (windowed) {
        window = Engine::WindowTarget::Open(identity.title);
        if (window == nullptr) {
            std::cerr << identity.dataFolder << ": no window can be opened here; run it with --headless\n";
            return 1;
        }
        window->FitScreen(world);
        device.SetDpi(window->Dpi());
        application.SetMoveToBackHandler([&window] { window->Minimize(); });
        application.SetWindowSizeHandler([&window](const Engine::Application::WindowSize& size) {
            window->SetSize(size.width, size.height, size.fullScreen);
        });
        world.Audio().SetBackend(Engine::SdlAudioBackend::OpenOrSilent());
        target = window.get();
    } else {
        headless = Engine::HeadlessTarget::Create();
        if (headless == nullptr) {
            return 1;
        }
        world.SetScreenSize(headless->Box().width, headless->Box().height);
        target = headless.get();
    }

    Engine::SceneRenderer renderer(
        world, *target,
        windowed || options.drawHeadlessFrames || Engine::Screenshot::IsPattern(options.screenshot));
    bool screenshotsFailed = false;
    if (Engine::Screenshot::IsPattern(options.screenshot)) {
        renderer.SetFrameDrawn([&] {
            screenshotsFailed |= !Engine::Screenshot::Write(
                *target, Engine::Screenshot::ForFrame(options.screenshot, loop.FrameCount()));
        });
    }

    AppContext context{options,     loop,        world,  resources, sprites,
                       preferences, application, device, windowed,  &paths};
    buildFirstScene(context);

    const long long frames = options.frames.value_or(windowed ? -1 : AppOptions::DefaultHeadlessFrames);
    long long ran = 0;
    auto next = std::chrono::steady_clock::now();
    while (!loop.IsQuitting() && (frames < 0 || ran < frames)) {
        if (window != nullptr) {
            window->PumpEvents(world);
            if (loop.IsQuitting()) {
                break;
            }
            if (loop.IsPaused() && !application.RunInBackground()) {
                // Minimised: no frames until the window comes back.
                window->PumpEvents(world, 100);
                next = std::chrono::steady_clock::now();
                continue;
            }
        }
        const auto period = std::chrono::nanoseconds(1'000'000'000LL / FrameRateOf(application));
        if (steppedClock != nullptr) {
            steppedClock->Advance(Core::TimeSpan(period.count() / 100));
        }
        if (links != nullptr) {
            for (const std::string& link : links->Take()) {
                application.ActivateLink(link);
            }
        }
        loop.RunFrame();
        ++ran;
        if (window != nullptr) {
            next += period;
            const auto now = std::chrono::steady_clock::now();
            if (next > now) {
                std::this_thread::sleep_until(next);
            } else {
                next = now;
            }
        }
    }
    if (!loop.IsQuitting()) {
        loop.Quit();
    }

    if (!options.screenshot.empty() && !Engine::Screenshot::IsPattern(options.screenshot)) {
        // The last frame drawn again, as it stands, without presenting it.
        renderer.DrawFrame();
        if (!Engine::Screenshot::Write(*target, options.screenshot)) {
            return 1;
        }
        TellUser("Wrote " + options.screenshot + " (" + std::to_string(target->PixelWidth()) + " x " +
                 std::to_string(target->PixelHeight()) + ", frame " + std::to_string(loop.FrameCount()) +
                 ")\n");
    }
    return screenshotsFailed ? 1 : 0;
}

int AppMain(int argc, char** argv, const AppIdentity& identity,
            const std::function<void(AppContext&)>& buildFirstScene) {
    const std::string program = identity.dataFolder;
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const ParsedOptions parsed = ParseOptions(arguments);
    if (!parsed.error.empty()) {
        std::cerr << program << ": " << parsed.error << "\n\n" << Usage(program);
        return 2;
    }
    if (parsed.options.help) {
        std::cout << Usage(program);
        return 0;
    }
    return RunApp(parsed.options, identity, buildFirstScene);
}

void TellUser(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace Tovak::Apps
