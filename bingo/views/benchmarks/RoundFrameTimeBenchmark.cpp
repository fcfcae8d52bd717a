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
// disk's flushes out of the figures.
//
// RoundFrameTimeFloor is SDL alone drawing, each frame, as many copies over as many pixels as the drawn
// round's frames did on average (its "copies" and "pixels").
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

namespace Tovak::BingoClient {
namespace {

using Testing::RoundFrames;

double Mean(const std::vector<std::size_t>& values) {
    return values.empty() ? 0.0
                          : static_cast<double>(std::accumulate(values.begin(), values.end(), std::size_t{0})) /
                                static_cast<double>(values.size());
}

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[at];
}

// Mean, median, 95th percentile and worst of the frames, under the prefix.
void Report(benchmark::State& state, const std::string& prefix, const std::vector<double>& frames) {
    if (frames.empty()) {
        return;
    }
    const double sum = std::accumulate(frames.begin(), frames.end(), 0.0);
    state.counters[prefix + "mean_ms"] = sum / static_cast<double>(frames.size());
    state.counters[prefix + "median_ms"] = Percentile(frames, 0.5);
    state.counters[prefix + "p95_ms"] = Percentile(frames, 0.95);
    state.counters[prefix + "worst_ms"] = *std::max_element(frames.begin(), frames.end());
}

void RoundFrameTime(benchmark::State& state) {
    std::vector<double> all;
    // The frames in which the player daubs store the round's daubs (a durable file write each), apart.
    std::vector<double> daubing;
    std::vector<double> others;
    long long chatLines = 0;
    int bingos = 0;
    double copies = 0;
    double pixels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto room = std::make_unique<RoundFrames>(state.range(0) != 0);
        room->Open();
        state.ResumeTiming();
        const RoundFrames::Frames played = room->Play();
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
    Report(state, "", all);
    Report(state, "daub_", daubing);
    Report(state, "other_", others);
    state.counters["chat_lines"] = static_cast<double>(chatLines);
    state.counters["bingos"] = bingos;
    if (state.range(0) != 0) {
        state.counters["copies"] = copies;
        state.counters["pixels"] = pixels;
    }
}

BENCHMARK(RoundFrameTime)->Arg(0)->Arg(1)->ArgNames({"draw"})->Iterations(1)->Unit(benchmark::kMillisecond);

// SDL alone copying, each frame, as many squares of rounded pictures (a tenth of them opaque panels, the rest
// discs, as cells and balls are) over as many pixels as the round's drawn frames do: measured on the room
// scene's frames from the countdown to the third ball, which show the four cards, the strip of balls and the
// chat.
void RoundFrameTimeFloor(benchmark::State& state) {
    double copies = 0;
    double pixels = 0;
    {
        RoundFrames room(true);
        room.Open();
        const RoundFrames::Frames played =
            room.Play(RoundFrames::CountdownFrames + 2 * RoundFrames::FramesPerBall);
        copies = Mean(played.copies);
        pixels = Mean(played.pixels);
        room.Close();
    }
    const auto count = static_cast<std::size_t>(std::lround(copies));
    Engine::Benchmarks::RawSdlFrame frame(1080, 1920);
    const int side = std::max(1, static_cast<int>(std::sqrt(pixels / std::max(copies, 1.0))));
    SDL_Texture* panel = frame.Rounded(side, side, static_cast<float>(side) / 8, {255, 255, 255, 255});
    SDL_Texture* disc = frame.Rounded(side, side, static_cast<float>(side) / 2, {255, 255, 255, 255});
    for (std::size_t index = 0; index < count; ++index) {
        frame.Add(index % 10 == 0 ? panel : disc, static_cast<int>((index * 97) % static_cast<std::size_t>(std::max(1, 1080 - side))),
                  static_cast<int>((index * 389) % static_cast<std::size_t>(std::max(1, 1920 - side))));
    }
    for (auto _ : state) {
        frame.Draw({0x24, 0x10, 0x4A, 255});
    }
    state.counters["copies"] = static_cast<double>(frame.Copies());
    state.counters["pixels"] = static_cast<double>(frame.Pixels());
}
BENCHMARK(RoundFrameTimeFloor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tovak::BingoClient
