#pragma once

// A screen benchmark's figures beside its two floors, as the run's counters:
// - replay_ratio: the screen's drawn frames against the replay of the same frames' draw lists with SDL
//   alone (ReplayFloor), which leaves out everything the game does but SDL's drawing: the engine's own cost;
// - bare_ratio: the screen's drawn frames against a bare layout drawn the same way (the same list with bare
//   rows, the same pages of bare cells ...): the screen's own work.
// The screen's frames and both floors run in the same process, one after the other. A frame's time is the
// main thread's CPU time in it (ThreadCpuClock), in milliseconds.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/benchmarks/PerfWindow.h"
#include "platform/core/benchmarks/Smoke.h"
#include "platform/core/benchmarks/ThreadCpuClock.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/ReplayFloor.h"
#include "platform/engine/render/SceneRenderer.h"

namespace Tovak::Engine::Benchmarks {

inline double Mean(const std::vector<double>& values) {
    return values.empty()
               ? 0.0
               : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// What the renderer was asked for in its last frame: its copies and their pixels, each pushed on its list.
inline void CountLastFrame(const SceneRenderer& renderer, std::vector<double>& copies,
                           std::vector<double>& pixels) {
    double frameCopies = 0;
    double framePixels = 0;
    for (const DrawList::Command& command : renderer.LastDrawList().Commands()) {
        const SDL_Rect shown = DrawList::Intersect(command.target, command.clip);
        frameCopies += 1;
        framePixels += static_cast<double>(shown.w) * static_cast<double>(shown.h);
    }
    copies.push_back(frameCopies);
    pixels.push_back(framePixels);
}

// Runs the frames, each frame() timed (its thread's CPU time, in milliseconds) and after(index) called
// after it, outside its time.
template <class Frame, class After>
std::vector<double> TimeFrames(int frames, Frame&& frame, After&& after) {
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(std::max(0, frames)));
    for (int index = 0; index < frames; ++index) {
        Tovak::Benchmarks::PerfWindow::Before(index);
        const auto began = Tovak::Benchmarks::ThreadCpuClock::now();
        frame();
        Tovak::Benchmarks::PerfWindow::After(index);
        ms.push_back(
            std::chrono::duration<double, std::milli>(Tovak::Benchmarks::ThreadCpuClock::now() - began)
                .count());
        after(index);
    }
    return ms;
}

template <class Frame>
std::vector<double> TimeFrames(int frames, Frame&& frame) {
    return TimeFrames(frames, std::forward<Frame>(frame), [](int) {});
}

// A screen's first painting drawn and timed (0 without a renderer): for a screen the game has on show before
// the frames a run times, drawn before them and reported apart ("first_ms"); it makes the screen's textures,
// opens its fonts, composes its pictures and first touches the target's pixels.
inline double DrawFirstPainting(SceneRenderer* renderer) {
    if (renderer == nullptr) {
        return 0;
    }
    return TimeFrames(1, [renderer] { renderer->DrawFrame(); }).front();
}

// With VANDREL_FRAME_SERIES set, each frame's time to standard error: the way to find which frame of a run
// is its worst.
inline void PrintFrameSeries(const std::vector<double>& frames) {
    if (std::getenv("VANDREL_FRAME_SERIES") == nullptr) {
        return;
    }
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        std::fprintf(stderr, "frame %zu %.3f ms\n", frame, frames[frame]);
    }
}

// The frames' times as counters under the prefix: mean, median, 95th percentile and worst (without a prefix,
// the run's frames, each printed with VANDREL_FRAME_SERIES).
inline void ReportFrameTimes(benchmark::State& state, std::vector<double> frames,
                             const std::string& prefix = "") {
    if (frames.empty()) {
        return;
    }
    if (prefix.empty()) {
        PrintFrameSeries(frames);
    }
    const double mean = Mean(frames);
    std::sort(frames.begin(), frames.end());
    const auto at = [&frames](double share) {
        return frames[static_cast<std::size_t>(share * static_cast<double>(frames.size() - 1) + 0.5)];
    };
    state.counters[prefix + "mean_ms"] = mean;
    state.counters[prefix + "median_ms"] = at(0.5);
    state.counters[prefix + "p95_ms"] = at(0.95);
    state.counters[prefix + "worst_ms"] = frames.back();
}

// Every nth drawn frame of a screen, kept for its replay.
class ScreenRecording {
public:
    // About this many frames of a run are kept (all of a shorter one).
    static constexpr int Kept = 40;

    explicit ScreenRecording(int frames) : every_(std::max(1, frames / Kept)) {}

    // After the frame's drawing, outside its time.
    void After(int frame, const SceneRenderer& renderer, const IRenderTarget& target) {
        if (frame % every_ != 0) {
            return;
        }
        floor_.Record(renderer, target);
        frames_.push_back(static_cast<std::size_t>(frame));
        for (const DrawList::Command& command : renderer.LastDrawList().Commands()) {
            const SDL_Rect shown = DrawList::Intersect(command.target, command.clip);
            const double pixels = static_cast<double>(shown.w) * static_cast<double>(shown.h);
            commands_ += 1;
            triangles_ += command.kind == DrawList::Command::Kind::Geometry ? command.indexCount / 3 : 0;
            (command.blend == SDL_BLENDMODE_NONE ? unblended_ : blended_) += pixels;
        }
    }

    // The screen's mean time over the kept frames against their replay's (each replayed a few times), and
    // the mean of all its frames against the bare floor's; a ratio with nothing to compare is left out.
    void Report(benchmark::State& state, const std::vector<double>& screenMs,
                const std::vector<double>& bareMs) const {
        std::vector<double> kept;
        for (const std::size_t frame : frames_) {
            if (frame < screenMs.size()) {
                kept.push_back(screenMs[frame]);
            }
        }
        // What SDL is asked for a frame: commands, triangles, and the pixels it blends and copies unblended.
        if (!frames_.empty()) {
            const auto kept = static_cast<double>(frames_.size());
            state.counters["commands"] = commands_ / kept;
            state.counters["triangles"] = triangles_ / kept;
            state.counters["blended_mpx"] = blended_ / kept / 1e6;
            state.counters["unblended_mpx"] = unblended_ / kept / 1e6;
        }
        const std::vector<double> replayed = floor_.Replay(Tovak::Benchmarks::Runs(5, 1));
        const double replay = Mean(replayed);
        state.counters["replay_ms"] = replay;
        if (replay > 0 && !kept.empty()) {
            state.counters["replay_ratio"] = Mean(kept) / replay;
        }
        const double bare = Mean(bareMs);
        state.counters["bare_ms"] = bare;
        if (bare > 0 && !screenMs.empty()) {
            state.counters["bare_ratio"] = Mean(screenMs) / bare;
        }
    }

private:
    int every_;
    ReplayFloor floor_;
    std::vector<std::size_t> frames_;
    double commands_ = 0;
    double triangles_ = 0;
    double blended_ = 0;
    double unblended_ = 0;
};

}  // namespace Tovak::Engine::Benchmarks
