#pragma once

// The measuring of a screen benchmark whose screen is played over its iterations: every frame's time, and
// for a drawn screen what each frame asked of the renderer (its copies and their pixels) with every nth
// frame kept for its replay (ScreenRecording). Its report gives the counters of ScreenFloors.h: the frames'
// times, and when drawn "copies", "pixels" and the ratios to the replay and to the bare floor, RawSdlFrame
// drawing as many copies over as many pixels as the screen's frames did on average, run as many frames after
// it in the same process.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/engine/benchmarks/RawSdlFrame.h"
#include "platform/engine/benchmarks/ScreenFloors.h"
#include "platform/engine/render/IRenderTarget.h"
#include "platform/engine/render/SceneRenderer.h"

namespace Tovak::Engine::Benchmarks {

// The bare floor's size: the portrait screen.
inline constexpr int FloorWidth = 1080;
inline constexpr int FloorHeight = 1920;

class ScreenMeasure {
public:
    // frames: about how many frames the whole run plays (all its iterations'), of which some are kept.
    explicit ScreenMeasure(int frames) : recording_(frames) {}

    // After each frame, outside its time; without a renderer (a headless run) it does nothing.
    void After(const SceneRenderer* renderer, const IRenderTarget& target) {
        if (renderer == nullptr) {
            return;
        }
        recording_.After(drawn_++, *renderer, target);
        copies_.push_back(static_cast<double>(renderer->LastFrame().copies));
        pixels_.push_back(static_cast<double>(renderer->LastFrame().copiedPixels));
        stats_.push_back(renderer->LastFrame());
    }
    // The screen's first painting, drawn before the timed frames and reported apart (DrawFirstPainting).
    void DrawFirst(SceneRenderer* renderer) {
        if (renderer != nullptr) {
            first_ = DrawFirstPainting(renderer);
        }
    }
    // The first painting of a screen that times it itself (one opened over frames drawn before it).
    void SetFirst(double ms) { first_ = ms; }
    // An iteration's frame times.
    void Add(const std::vector<double>& ms) { ms_.insert(ms_.end(), ms.begin(), ms.end()); }

    double Copies() const { return Mean(copies_); }
    double Pixels() const { return Mean(pixels_); }

    // The frames' times; when drawn, their copies and pixels and the ratios to the replay and to the bare
    // floor on the background.
    void Report(benchmark::State& state, SDL_Color background) const {
        ReportFrameTimes(state, ms_);
        PrintSeries();
        if (first_ >= 0) {
            state.counters["first_ms"] = first_;
        }
        if (drawn_ == 0) {
            return;
        }
        state.counters["copies"] = Copies();
        state.counters["pixels"] = Pixels();
        RawSdlFrame bare(FloorWidth, FloorHeight);
        bare.AddSquares(Copies(), Pixels());
        recording_.Report(state, ms_,
                          TimeFrames(static_cast<int>(ms_.size()), [&] { bare.Draw(background); }));
    }

private:
    // With VANDREL_FRAME_SERIES set, what the renderer made for each frame, to standard error beside the
    // frames' times (ReportFrameTimes): what a run's worst frame did.
    void PrintSeries() const {
        if (std::getenv("VANDREL_FRAME_SERIES") == nullptr) {
            return;
        }
        for (std::size_t frame = 0; frame < stats_.size(); ++frame) {
            const SceneRenderer::FrameStats& s = stats_[frame];
            std::fprintf(stderr,
                         "frame %zu made: copies %zu textRuns %zu cachedTextures %zu tinted %zu composed %zu "
                         "searches %zu\n",
                         frame, s.copies, s.textRuns, s.cachedTextures, s.tintedTextures, s.composedImages,
                         s.worldSearches);
        }
    }

    ScreenRecording recording_;
    int drawn_ = 0;
    double first_ = -1;
    std::vector<double> ms_;
    std::vector<double> copies_;
    std::vector<double> pixels_;
    std::vector<SceneRenderer::FrameStats> stats_;
};

// A bare floor on its own, its copies over its pixels drawn on the background each iteration, with its
// "copies" and "pixels".
inline void RunBareFloor(benchmark::State& state, double copies, double pixels, SDL_Color background) {
    RawSdlFrame bare(FloorWidth, FloorHeight);
    bare.AddSquares(copies, pixels);
    for (auto _ : state) {
        bare.Draw(background);
    }
    state.counters["copies"] = static_cast<double>(bare.Copies());
    state.counters["pixels"] = static_cast<double>(bare.Pixels());
}

}  // namespace Tovak::Engine::Benchmarks
