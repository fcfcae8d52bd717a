// Main-thread time per frame of the moments pack pop-up while a seven-card pack is opened: each iteration the
// pop-up made from its template over the views' fakes, its wrapper tapped open half a second on, its cards
// dealt, COLLECT pressed a second after they all show and the pop-up sent away, 6 s of frames on the clock
// moved 1/60 s a frame. Headless without drawing (draw 0) and with drawing to the off-screen surface
// (draw 1); the counters give the frames' mean, median, 95th percentile and worst in milliseconds. The drawn
// run gives its ratios to the replay of its own frames and to its bare floor run as many frames after it
// (replay_ratio and bare_ratio, platform/engine/benchmarks/ScreenFloors.h).
//
// MomentsPackOpeningFloor, the bare floor, is SDL alone drawing, each frame, as many copies over as many
// pixels as the drawn pop-up's frames did on average (its "copies" and "pixels"), as RoundFrameTime's floor
// does.
//
//   build/bench/collections/moments/views/collections_moments_views_benchmarks --benchmark_filter=MomentsPack

#include <gtest/gtest.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/moments/views/tests/MomentsViewsFixture.h"
#include "platform/core/benchmarks/Smoke.h"
#include "platform/engine/benchmarks/ScreenMeasure.h"
#include "protocol/MessageText.h"

namespace Tovak::Application::Views::Testing {
namespace {

constexpr int PackFrames = 360;
constexpr int TapFrame = 30;
constexpr int CollectAfterFrames = 60;
constexpr int Packs = 3;
constexpr SDL_Color Background{0x24, 0x10, 0x4A, 255};

using State = ReceivingPacksDummy::State;

// The pack pop-up's template made once, as the game's asset system keeps it, with a renderer when drawn.
struct PackScreen : MomentsViewsFixture {
    explicit PackScreen(bool draw) {
        Engine::AssetCatalog::Entry* entry = catalog->Find(CollectionsPopUpAddresses::MomentsPackRewardPopUp);
        source = std::static_pointer_cast<Engine::SceneTemplate>(
            entry->Make(Di::TypeOf<Engine::SceneTemplate>(), *types));
        // Seven cards, one of them gold.
        pack.set_pack_id("pack-7");
        pack.set_trigger_name("bingo_round");
        for (int c : {1, 2, 3, 4, 5, 6, 8}) {
            Api::CardReward& card = *pack.add_cards();
            card.set_set_id("set-stage");
            card.set_card_id("set-stage-" + std::to_string(c));
        }
        // The game's net layer has looked at each reply before the pack's (Api::IsNeverLogged), which builds
        // the protocol's descriptors the pop-up's analytics read the rarities' names from.
        Api::IsNeverLogged(pack);
        if (draw) {
            renderer = std::make_unique<Engine::SceneRenderer>(f.world, screen.Target(), false);
        }
    }
    void TestBody() override {}
    using MomentsViewsFixture::collected;
    using MomentsViewsFixture::screen;

    // One pack opened, dealt and sent away over the frames, each timed, `after` called after each outside
    // its time.
    template <class After>
    std::vector<double> Open(int frames, After&& after) {
        MomentsPackRewardPopUpView* view = nullptr;
        Core::LivenessToken alive;
        int frame = 0;
        int dealtAt = -1;
        return Engine::Benchmarks::TimeFrames(
            frames,
            [&] {
                if (frame == 0) {
                    view = context->Container()
                               .InstantiateComponent<MomentsPackRewardPopUpView>(
                                   *source, Engine::HandleOf(canvas).get())
                               .get();
                    alive = view->Token();
                    view->SetData(pack, nullptr, false, true);
                    view->SetDoOnCollect([this] {
                        ++collected;
                        return Rx::Observable<>::ReturnUnit();
                    });
                    view->Open();
                } else if (alive.IsAlive()) {
                    const State state = view->_animationScript->CurrentState();
                    if (frame == TapFrame) {
                        view->_stageButton->Press();
                    }
                    if (state == State::CardsVisible && dealtAt < 0) {
                        dealtAt = frame;
                        ++dealt;
                    }
                    if (dealtAt >= 0 && frame == dealtAt + CollectAfterFrames) {
                        view->_confirmButton->Press();
                    }
                }
                ++frame;
                f.driver.Step();
                if (renderer) {
                    renderer->DrawFrame();
                }
            },
            after);
    }

    std::shared_ptr<Engine::SceneTemplate> source;
    Api::PackReward pack;
    std::unique_ptr<Engine::SceneRenderer> renderer;
    int dealt = 0;
};

void MomentsPackOpening(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    const int frames = Tovak::Benchmarks::Runs(PackFrames);
    PackScreen screen(draw);
    Engine::Benchmarks::ScreenMeasure measure(frames * Packs);
    // The screen the pack opens over, drawn once before it as the game has drawn it (its first painting, on a
    // target no frame had touched yet, given apart); the pop-up's own first painting stays in the timed
    // frames.
    measure.DrawFirst(screen.renderer.get());
    for (auto _ : state) {
        measure.Add(
            screen.Open(frames, [&](int) { measure.After(screen.renderer.get(), screen.screen.Target()); }));
    }
    if (!Tovak::Benchmarks::Smoke() && screen.collected == 0) {
        state.SkipWithError("no pack was collected");
    }
    state.counters["dealt"] = screen.dealt;
    state.counters["collected"] = screen.collected;
    measure.Report(state, Background);
}
BENCHMARK(MomentsPackOpening)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"draw"})
    ->Iterations(Packs)
    ->Unit(benchmark::kMillisecond);

// The bare floor alone, its copies and pixels measured on one drawn pack's frames.
void MomentsPackOpeningFloor(benchmark::State& state) {
    double copies = 0;
    double pixels = 0;
    {
        const int frames = Tovak::Benchmarks::Runs(PackFrames);
        PackScreen screen(true);
        Engine::Benchmarks::ScreenMeasure measure(frames);
        screen.Open(frames, [&](int) { measure.After(screen.renderer.get(), screen.screen.Target()); });
        copies = measure.Copies();
        pixels = measure.Pixels();
    }
    Engine::Benchmarks::RunBareFloor(state, copies, pixels, Background);
}
BENCHMARK(MomentsPackOpeningFloor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tovak::Application::Views::Testing
