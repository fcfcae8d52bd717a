// Main-thread time per frame of a solo slot and the mini game spinning in the bingo room's break, over the
// round screen: the round screen and the room's slot panels as the room composes them, Sunqueen's package
// copied into the container's game root from its host's fakes (the spin answers at once) and the mini game
// open under it, on the 1080 x 1920 frame, the clock moved 1/60 s a frame. Each cycle spins Sunqueen (its
// five reels spin, stop on the answer and land, with no outcome) and the mini game's two reels (each to a
// cell of its strip). Headless without drawing (draw 0) and with drawing to the off-screen surface (draw 1);
// drawn, the room is drawn from before its slots open, so that first_ms is Sunqueen's opening over a room
// already on screen, as the player taps its icon, and not the room's own first painting.
// The counters give the frames' mean, median, 95th percentile and worst in milliseconds; the drawn run gives
// its ratios to the replay of its own frames and to its bare floor
// (platform/engine/benchmarks/ScreenFloors.h).
//
// SoloSlotFrameTimeFloor, the bare floor, is SDL alone drawing, each frame, as many copies over as many
// pixels as the drawn frames did on average (its "copies" and "pixels").
//
//   build/bench/slots/minigame/slots_minigame_benchmarks --benchmark_filter=SoloSlotFrameTime

#include <benchmark/benchmark.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/benchmarks/Smoke.h"
#include "platform/engine/benchmarks/ScreenFloors.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/SceneRenderer.h"
#include "protocol/api/SlotGameSpinResponse.pb.h"
#include "slots/minigame/MiniGameService.h"
#include "slots/minigame/ReelView.h"
#include "slots/minigame/SlotContainerService.h"
#include "slots/minigame/tests/RoomWithSlots.h"
#include "slots/room/benchmarks/SlotFrameTime.h"
#include "slots/solo/tests/SoloPackageFixture.h"
#include "slots/solo/views/SoloGameTemplates.h"

namespace Tovak::Application {
namespace {

namespace Floors = Engine::Benchmarks;

// One cycle: both spins start at its first frame (a reel destroyed in its spin ends the spin's stream with an
// error, which the room's end here ignores); Sunqueen lands within about 3.5 s, the mini game's reels
// within their 2.5 s.
constexpr int CycleFrames = 240;
const int AllFrames = Tovak::Benchmarks::Runs(4 * CycleFrames, CycleFrames / 4);
// The room with its slots open before Sunqueen opens (1.2 s), and Sunqueen's opening wait (0.6 s).
constexpr int OpenedRoomFrames = 72;
constexpr int OpeningWaitFrames = 36;
constexpr float MiniGameSpinSeconds = 2.5f;

struct SpinningRoom {
    // The room is on screen, its slots open, before Sunqueen opens in it: drawn, its frames are drawn too
    // (untimed), as the player's screen draws them. Sunqueen's package is then copied in and initialised,
    // as its host does when the player taps its icon: the measure draws its opening, the first painting,
    // then Opened plays the opening wait before the first spin.
    explicit SpinningRoom(bool draw) : host(Slots::Testing::SunqueenStrips()) {
        Core::Random::Shared().Reseed(Slots::Testing::SoloPackageFixture::Seed);
        // Awake through the run, as the room has the round's screen while the slots play over it.
        room.KeepRoundAwake();
        if (draw) {
            drawing.target = Engine::HeadlessTarget::Create(1080, 1920);
            drawing.renderer = std::make_unique<Engine::SceneRenderer>(room.f.world, *drawing.target, false);
        }
        room.roundEngine->miniGameStateChanged.Raise(Framework::MiniGameState::Forced);
        room.roundEngine->miniGameStateChanged.Raise(Framework::MiniGameState::Optional);
        room.container->PlayMiniGame();
        Play(OpenedRoomFrames);
        Engine::SceneObject& gameRoot = room.container->_slotGameRootTransform->Object();
        gameRoot.SetActive(true);
        game = host.Copy(*Slots::SoloGameTemplates::BuildSunqueen(), gameRoot);
        game->Initialize();
    }
    // The opening wait, after the opening's first painting.
    void Opened() { Play(OpeningWaitFrames); }
    // Frames of the room, each drawn when drawn, untimed.
    void Play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            room.f.driver.Step();
            if (drawing.renderer != nullptr) {
                drawing.renderer->DrawFrame();
            }
        }
    }
    ~SpinningRoom() { game->Dispose(); }
    SpinningRoom(const SpinningRoom&) = delete;
    SpinningRoom& operator=(const SpinningRoom&) = delete;

    void Frame(int frame) {
        if (frame % CycleFrames == 0) {
            host.host->reelStops = {frame % 20, 3, 11, 7, 15};
            game->Spin(false);
            MiniGame::MiniGameService& miniGame = *room.miniGame;
            for (MiniGame::ReelView* reel :
                 {miniGame._multiplierReelView.Get(), miniGame._rewardReelView.Get()}) {
                spins.push_back(reel->Spin(frame / CycleFrames % 5, MiniGameSpinSeconds)
                                    .Subscribe([](Rx::Unit) {}, [](const std::exception_ptr&) {}));
            }
        }
        room.f.driver.Step();
        if (drawing.renderer != nullptr) {
            drawing.renderer->DrawFrame();
        }
    }
    struct Drawing {
        std::unique_ptr<Engine::HeadlessTarget> target;
        std::unique_ptr<Engine::SceneRenderer> renderer;
    };
    Drawing& Render() { return drawing; }

    Testing::RoomWithSlots room;
    Slots::Testing::SoloGameHost host;
    Slots::ABaseSlotGameService* game = nullptr;
    Drawing drawing;
    std::vector<Rx::Disposable> spins;
};

void SoloSlotFrameTime(benchmark::State& state) {
    SlotClient::Benchmarks::MeasureFrameTimes(state, AllFrames,
                                              [](bool draw) { return std::make_unique<SpinningRoom>(draw); });
}
BENCHMARK(SoloSlotFrameTime)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"draw"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The bare floor alone, its copies and pixels measured on a cycle of the drawn room; with them the share of
// that cycle's frames that looked for the world's renderers, texts and canvases again ("world_searches").
void SoloSlotFrameTimeFloor(benchmark::State& state) {
    std::vector<double> copies;
    std::vector<double> pixels;
    double searches = 0;
    const int frames = Tovak::Benchmarks::Runs(CycleFrames);
    {
        SpinningRoom room(true);
        room.Opened();
        for (int frame = 0; frame < frames; ++frame) {
            room.Frame(frame);
            Floors::CountLastFrame(*room.drawing.renderer, copies, pixels);
            searches += static_cast<double>(room.drawing.renderer->LastFrame().worldSearches);
        }
    }
    state.counters["world_searches"] = searches / frames;
    SlotClient::Benchmarks::BareFloor bare(Floors::Mean(copies), Floors::Mean(pixels));
    for (auto _ : state) {
        bare.Draw();
    }
    state.counters["copies"] = static_cast<double>(bare.frame.Copies());
    state.counters["pixels"] = static_cast<double>(bare.frame.Pixels());
}
BENCHMARK(SoloSlotFrameTimeFloor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tovak::Application
