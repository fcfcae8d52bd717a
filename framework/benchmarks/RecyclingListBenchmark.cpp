// The frame time of a recycling list of 10,000 text rows of one to three lines in a 1080 x 1920 viewport
// while it is flung from the top to the end and back: rows bound, measured and reused every frame.

#include <benchmark/benchmark.h>

#include "framework/tests/ListTesting.h"
#include "platform/engine/testing/UiFixture.h"

namespace Tovak::Framework {
namespace {

void RecyclingListScroll(benchmark::State& state) {
    Engine::Testing::UiFixture f;
    Testing::TextList& list = Testing::BuildTextList(f.canvasObject);
    f.driver.Step();
    list.data->ResetItems(Testing::TextItems(10000));
    Engine::ScrollRect& scroll = *list.GetScrollRect();
    float direction = 1;
    for (auto _ : state) {
        if (scroll.Velocity().y == 0) {
            if (list.ContentOffset() >= list.MaxContentOffset()) {
                direction = -1;
            } else if (list.ContentOffset() <= 0) {
                direction = 1;
            }
            scroll.SetVelocity({0, direction * 12000});
        }
        f.driver.Step();
    }
    state.counters["holders"] = list.HoldersCount();
    state.counters["created"] = list.counts->created;
}
BENCHMARK(RecyclingListScroll)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tovak::Framework
