// Main-thread time per frame of the store pop-up open on its offers tab over a stocked catalogue (every tab's
// products, the starter pack and three bundles, the views' tests' catalogue), its offers panel scrolled to
// its end and back (300 frames each way, moved every frame), drawn headless to a 1080 x 1920 surface; the
// clock moves a frame's time a frame. Against the replay of its own frames and a bare floor: the open store's
// bare layout (copied as plain pictures and texts, its offers panel a plain scroll rectangle over the copied
// offers), moved the same way (replay_ratio and bare_ratio, see platform/engine/benchmarks/ScreenFloors.h).
// The counters give the frames' mean, median, 95th percentile and worst in milliseconds.
//
//   build/bench/economy/views/economy_views_benchmarks --benchmark_filter=StoreScreen

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "economy/views/store/StoreOfferView.h"
#include "economy/views/tests/StoreViewsFixture.h"
#include "framework/benchmarks/PlainCopy.h"
#include "framework/ui/ViewKit.h"
#include "platform/core/benchmarks/Smoke.h"
#include "platform/core/benchmarks/ThreadCpuClock.h"
#include "platform/engine/benchmarks/ScreenFloors.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/ScrollRect.h"

namespace Tovak::Application::Views {
namespace {

const int FramesEachWay = Tovak::Benchmarks::Runs(300, 2);

// The share of the way down in this frame: to the end, then back.
float Down(int frame) {
    const int step = frame < FramesEachWay ? frame : 2 * FramesEachWay - 1 - frame;
    return static_cast<float>(step) / static_cast<float>(std::max(1, FramesEachWay - 1));
}

// Each frame's milliseconds, the list moved before it.
std::vector<double> Fling(Testing::RewardViewsFixture& f, const std::function<void(float)>& scrollTo,
                          Engine::Benchmarks::ScreenRecording* recording) {
    const auto target = Engine::HeadlessTarget::Create(1080, 1920);
    Engine::SceneRenderer renderer(f.tokens.world, *target, false);
    renderer.DrawFrame();
    std::vector<double> ms;
    for (int frame = 0; frame < 2 * FramesEachWay; ++frame) {
        const auto began = Tovak::Benchmarks::ThreadCpuClock::now();
        scrollTo(Down(frame));
        f.Frames(1);
        renderer.DrawFrame();
        ms.push_back(
            std::chrono::duration<double, std::milli>(Tovak::Benchmarks::ThreadCpuClock::now() - began)
                .count());
        if (recording != nullptr) {
            recording->After(frame, renderer, *target);
        }
    }
    return ms;
}

// The store flung, or (bare) its bare layout: the open store copied as plain pictures and texts, its offers
// panel a plain scroll rectangle over the copied offers, flung the same way.
std::vector<double> PlayStore(Engine::Benchmarks::ScreenRecording* recording, bool bare = false) {
    Testing::StoreViewsFixture f;
    f.StockEverything();
    StorePopupView& view = f.OpenStore(Framework::StoreType::Offers);
    f.Run(0.5);
    auto& offers = dynamic_cast<StoreOfferView&>(*view._stores[0]);
    Engine::ScrollRect* scroll = offers._scrollRect.Get();
    if (bare) {
        const auto& store = view.Object().TransformAs<Engine::RectTransform>();
        Engine::RectTransform& copy = Framework::Benchmarks::PlainCopy(store, *store.Object().Parent());
        Engine::RectTransform& panel = Framework::Benchmarks::CopyOf(copy, store, scroll->Object());
        Engine::RectTransform& content =
            Framework::Benchmarks::CopyOf(copy, store, scroll->Content()->Object());
        view.Object().Destroy();
        scroll = &panel.Object().AddComponent<Engine::ScrollRect>();
        scroll->SetContent(&content);
        scroll->SetHorizontal(false);
        f.Frames(2);
    }
    return Fling(
        f, [scroll](float down) { scroll->SetVerticalNormalizedPosition(1 - down); }, recording);
}

void StoreScreen(benchmark::State& state) {
    std::vector<double> frames;
    Engine::Benchmarks::ScreenRecording recording(2 * FramesEachWay);
    for (auto _ : state) {
        frames = PlayStore(&recording);
    }
    Engine::Benchmarks::ReportFrameTimes(state, frames);
    recording.Report(state, frames, PlayStore(nullptr, true));
}
BENCHMARK(StoreScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tovak::Application::Views
