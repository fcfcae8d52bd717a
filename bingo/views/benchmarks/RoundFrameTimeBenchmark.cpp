// Main-thread time per frame of the bingo room scene with its round screen, as the program composes it (the
// whole screen RoundScreenComposition builds, loaded by the scene loader with the scene's installers and the
// screen's own), over the bingo API's fake and the fakes of the features still to come: a
// four-card round with a ball every 3 s, the player's daubs half a second after each ball, chat lines at
// 20 a second, the bingo, the round's end and the next round's countdown, the clock moved 1/60 s a frame.
// Headless without drawing (draw 0) and with drawing to the off-screen surface (draw 1). A frame's time
// is everything the main thread does in it: the room's events of that frame and the frame loop's step. The
// counters give the frames' mean, median, 95th percentile and worst in milliseconds, for all frames and
// apart for the frames in which the player daubs ("daub_", each daub stores the round's daubs durably)
// and the others ("other_"). The round's data goes to a temporary folder: TMPDIR=/dev/shm keeps the
// disk's flushes out of the figures. The drawn run gives its ratios to the replay of its own frames and to
// its bare floor, run as many frames after it (replay_ratio and bare_ratio, see
// platform/engine/benchmarks/ScreenFloors.h).
//
// RoundFrameTimeFloor, the bare floor, is SDL alone drawing, each frame, as many copies over as many pixels
// as the drawn round's frames did on average (its "copies" and "pixels").
//
//   build/bench/bingo/views/bingo_views_benchmarks --benchmark_filter=RoundFrameTime

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "bingo/views/tests/RoundRoomScene.h"
#include "platform/engine/benchmarks/RawSdlFrame.h"
#include "platform/engine/benchmarks/ScreenFloors.h"

namespace Tovak::BingoClient {
namespace {

using Testing::RoundFrames;

double Mean(const std::vector<std::size_t>& values) {
    return values.empty()
               ? 0.0
               : static_cast<double>(std::accumulate(values.begin(), values.end(), std::size_t{0})) /
                     static_cast<double>(values.size());
}

const int AllFrames = Tovak::Benchmarks::Runs(RoundFrames::AllFrames);

// The bare floor: SDL alone copying, each frame, as many squares of rounded pictures (a tenth of them opaque
// panels, the rest discs, as cells and balls are) as the copies given over as many pixels.
struct BareFloor {
    BareFloor(double copies, double pixels) : frame(1080, 1920) { frame.AddSquares(copies, pixels); }
    void Draw() { frame.Draw({0x24, 0x10, 0x4A, 255}); }
    std::vector<double> Play(int frames) {
        return Engine::Benchmarks::TimeFrames(frames, [this] { Draw(); });
    }
    Engine::Benchmarks::RawSdlFrame frame;
};

void RoundFrameTime(benchmark::State& state) {
    std::vector<double> all;
    // The frames in which the player daubs store the round's daubs (a durable file write each), apart.
    std::vector<double> daubing;
    std::vector<double> others;
    long long chatLines = 0;
    int bingos = 0;
    double copies = 0;
    double pixels = 0;
    const bool draw = state.range(0) != 0;
    Engine::Benchmarks::ScreenRecording recording(AllFrames);
    for (auto _ : state) {
        state.PauseTiming();
        auto room = std::make_unique<RoundFrames>(draw);
        room->Open();
        state.ResumeTiming();
        const RoundFrames::Frames played = room->Play(AllFrames, [&](int frame) {
            if (draw) {
                recording.After(frame, *room->Renderer(), *room->Target());
            }
        });
        state.PauseTiming();
        for (std::size_t frame = 0; frame < played.ms.size(); ++frame) {
            all.push_back(played.ms[frame]);
            (played.daubed[frame] ? daubing : others).push_back(played.ms[frame]);
        }
        chatLines = room->chat->received;
        bingos = room->bingos;
        copies = Mean(played.copies);
        pixels = Mean(played.pixels);
        room->Close();
        room.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(all.size());
    Engine::Benchmarks::ReportFrameTimes(state, all);
    Engine::Benchmarks::ReportFrameTimes(state, daubing, "daub_");
    Engine::Benchmarks::ReportFrameTimes(state, others, "other_");
    state.counters["chat_lines"] = static_cast<double>(chatLines);
    state.counters["bingos"] = bingos;
    if (draw) {
        state.counters["copies"] = copies;
        state.counters["pixels"] = pixels;
        BareFloor bare(copies, pixels);
        recording.Report(state, all, bare.Play(static_cast<int>(all.size())));
    }
}

BENCHMARK(RoundFrameTime)->Arg(0)->Arg(1)->ArgNames({"draw"})->Iterations(1)->Unit(benchmark::kMillisecond);

// The bare floor alone, its copies and pixels measured on the room scene's frames from the countdown to the
// third ball, which show the four cards, the strip of balls and the chat.
void RoundFrameTimeFloor(benchmark::State& state) {
    double copies = 0;
    double pixels = 0;
    {
        RoundFrames room(true);
        room.Open();
        const RoundFrames::Frames played =
            room.Play(Tovak::Benchmarks::Runs(RoundFrames::CountdownFrames + 2 * RoundFrames::FramesPerBall));
        copies = Mean(played.copies);
        pixels = Mean(played.pixels);
        room.Close();
    }
    BareFloor bare(copies, pixels);
    for (auto _ : state) {
        bare.Draw();
    }
    state.counters["copies"] = static_cast<double>(bare.frame.Copies());
    state.counters["pixels"] = static_cast<double>(bare.frame.Pixels());
}
BENCHMARK(RoundFrameTimeFloor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tovak::BingoClient
