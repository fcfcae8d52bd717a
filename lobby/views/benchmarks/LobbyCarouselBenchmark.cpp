// Main-thread time per frame of the lobby screen (banners, an eight-card carousel, the icon column, the
// bottom bar), drawn headless to a 1080 x 1920 surface each frame, over recording fakes of its services.
// LobbyCarouselScroll drags the carousel every frame for 600 frames, back and forth across its cards, so that
// every frame moves the content and rescales the cards in the band; its counters give the frames' mean,
// median, 95th percentile and worst in milliseconds, and its ratios to the replay of its own frames and to
// the same screen standing still as many frames in the same run (replay_ratio and bare_ratio, see
// platform/engine/benchmarks/ScreenFloors.h). LobbyCarouselFloor is the still screen alone, one iteration a
// frame. The clock moves a frame's time (TestDriver's) a frame. Both plays time their frames through
// TimeFrames, so VANDREL_PERF_FRAMES (platform/core/benchmarks/PerfWindow.h) profiles the frames named in
// each: the drag's first, then the still screen's.
//
//   build/bench/lobby/views/lobby_views_benchmarks --benchmark_filter=LobbyCarousel

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/contracts/testing/FakeRewardedVideoService.h"
#include "bingo/contracts/testing/FakeAutoDaubViewModel.h"
#include "collections/contracts/testing/FakeCollectionsPopUps.h"
#include "collections/contracts/testing/FakeCollectionsServices.h"
#include "collections/contracts/testing/FakeMomentsAlbumLoader.h"
#include "economy/contracts/popups/RewardView.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "economy/contracts/testing/FakeStoreViewModel.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/contracts/testing/FakeOverlayPopUpViewModel.h"
#include "framework/images/NullImageViewModel.h"
#include "framework/popups/PopUpTextView.h"
#include "lobby/contracts/testing/FakeLobbyPopUps.h"
#include "lobby/contracts/testing/FakeLobbyViewModel.h"
#include "lobby/views/LobbyScreen.h"
#include "lobby/views/LobbyViewFactories.h"
#include "lobby/views/tests/LobbyTestHosts.h"
#include "onboarding/contracts/testing/FakeTutorialViewModel.h"
#include "platform/core/TestDriver.h"
#include "platform/di/Binders.h"
#include "platform/di/Context.h"
#include "platform/engine/benchmarks/ScreenFloors.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "protocol/common/enums.pb.h"
#include "room/contracts/testing/FakeRoomServices.h"

namespace Tovak::Application {
namespace {

template <class Contract, class Fake>
void BindFake(Di::Container& container) {
    container.Bind<Contract>().FromInstance(std::static_pointer_cast<Contract>(std::make_shared<Fake>()));
}

// The lobby scene with eight open rooms, four of them live with one of three hosts, drawn by a headless
// renderer.
struct LobbyBench {
    Core::TestDriver driver;
    Engine::World world{driver.Loop()};
    Engine::Scene& scene = world.CreateScene("Lobby");
    std::shared_ptr<Engine::HeadlessTarget> target = Engine::HeadlessTarget::Create(1080, 1920);
    std::unique_ptr<Engine::SceneRenderer> renderer;
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Lobby");
    std::shared_ptr<FakeShowViewModel> show = std::make_shared<FakeShowViewModel>();
    std::vector<std::shared_ptr<IHostViewModel>> hosts;

    LobbyBench() {
        world.SetScreenSize(1080, 1920);
        scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
        Views::LobbyScreen::Build(scene);
        // The hosts on air, each with a name and a picture, as the game's cards show them.
        hosts = {std::make_shared<Testing::TestHost>("host-mia", "Mia"),
                 std::make_shared<Testing::TestHost>("host-leo", "Leo", std::vector<std::string>{},
                                                     Engine::Color::FromBytes(0x29, 0x79, 0xFF)),
                 std::make_shared<Testing::TestHost>("host-ava", "Ava", std::vector<std::string>{},
                                                     Engine::Color::FromBytes(0x26, 0xA6, 0x9A))};
        show->hosts = hosts;
        OnlineCounterMap counts;
        for (int index = 0; index < 8; ++index) {
            ShowRoomViewModel room;
            room.GameId = "room-" + std::to_string(index);
            room.GameName = "Room " + std::to_string(index + 1);
            room.GameState = Api::active;
            room.LiveHost =
                index % 2 == 0 ? hosts[static_cast<std::size_t>(index / 2) % hosts.size()]->Id() : "";
            room.UnlockLevel = index;
            show->rooms.push_back(room);
            counts[room.GameId] = 100 + index;
        }
        show->onlineCounter.SetValue(counts);
        Di::Container& c = context->Container();
        c.Bind<IShowViewModel>().FromInstance(std::static_pointer_cast<IShowViewModel>(show));
        BindFake<ILobbyViewModel, FakeLobbyViewModel>(c);
        BindFake<Framework::IInventoryViewModel, Framework::FakeInventoryViewModel>(c);
        BindFake<Framework::IGenericPopUpViewModel, Framework::FakeGenericPopUpViewModel>(c);
        BindFake<Framework::IKeyValueStorage, Framework::FakeKeyValueStorage>(c);
        BindFake<ICrmViewModel, FakeCrmViewModel>(c);
        BindFake<IStoreViewModel, FakeStoreViewModel>(c);
        BindFake<Framework::IImageViewModel, Framework::NullImageViewModel>(c);
        BindFake<Framework::IOverlayPopUpViewModel, Framework::FakeOverlayPopUpViewModel>(c);
        BindFake<ICollectionsPopUps, FakeCollectionsPopUps>(c);
        BindFake<ILobbyPopUps, FakeLobbyPopUps>(c);
        BindFake<IMomentsViewModel, FakeMomentsViewModel>(c);
        BindFake<IMomentsAlbumLoader, FakeMomentsAlbumLoader>(c);
        BindFake<ITutorialViewModel, FakeTutorialViewModel>(c);
        BindFake<Framework::IAudioService, Framework::FakeAudioService>(c);
        BindFake<Framework::IApplicationService, Framework::FakeApplicationService>(c);
        BindFake<IRewardedVideoService, FakeRewardedVideoService>(c);
        BindFake<BingoClient::IAutoDaubViewModel, BingoClient::FakeAutoDaubViewModel>(c);
        Views::BindViewFactories(c, Views::LobbyScreen::ObjectsOf(scene));
        Engine::InjectOnStart(*context, scene);
        context->Start();
        renderer = std::make_unique<Engine::SceneRenderer>(world, *target, false);
        for (int frame = 0; frame < Tovak::Benchmarks::Runs(120); ++frame) {
            Frame();
        }
    }
    ~LobbyBench() { context.reset(); }

    void Frame() {
        driver.Step();
        renderer->DrawFrame();
    }

    // Whether a frame of the last play drew other than its first (a drag that moves the carousel).
    bool moved = false;

    // Each frame's milliseconds, the pointer moved before it when dragging.
    std::vector<double> Play(int frames, bool drag,
                             Engine::Benchmarks::ScreenRecording* recording = nullptr) {
        Engine::Input& pointer = world.Input();
        // Pressed on the carousel left of the icon column (whose backing takes the taps at its right edge).
        float x = 840;
        float step = -24;
        if (drag) {
            pointer.PressPointer({x, 1100});
            Frame();
        }
        Engine::DrawList first;
        moved = false;
        std::vector<double> ms = Engine::Benchmarks::TimeFrames(
            frames,
            [&] {
                if (drag) {
                    x += step;
                    if (x < 100 || x > 980) {
                        step = -step;
                    }
                    pointer.MovePointer({x, 1100});
                }
                Frame();
            },
            [&](int frame) {
                if (recording != nullptr) {
                    recording->After(frame, *renderer, *target);
                }
                if (frame == 0) {
                    first = renderer->LastDrawList();
                } else if (!moved && !renderer->LastDrawList().SameAs(first)) {
                    moved = true;
                }
            });
        if (drag) {
            pointer.ReleasePointer({x, 1100});
        }
        return ms;
    }
};

const int Frames = Tovak::Benchmarks::Runs(600);

void LobbyCarouselScroll(benchmark::State& state) {
    std::vector<double> frames;
    Engine::Benchmarks::ScreenRecording recording(Frames);
    for (auto _ : state) {
        LobbyBench bench;
        frames = bench.Play(Frames, true, &recording);
        if (!bench.moved) {
            state.SkipWithError("the drag did not move the carousel");
        }
    }
    Engine::Benchmarks::ReportFrameTimes(state, frames);
    LobbyBench still;
    recording.Report(state, frames, still.Play(Frames, false));
}
BENCHMARK(LobbyCarouselScroll)->Iterations(1)->Unit(benchmark::kMillisecond);

void LobbyCarouselFloor(benchmark::State& state) {
    LobbyBench bench;
    for (auto _ : state) {
        bench.Frame();
    }
}
BENCHMARK(LobbyCarouselFloor)->Unit(benchmark::kMillisecond)->MinTime(Tovak::Benchmarks::MinTime(2.0));

}  // namespace
}  // namespace Tovak::Application
