// Main-thread time per frame of the partners wheel screen over a 3 s spin: the screen of one partnership on
// the fakes of the views' tests, opened from the partners hub by its slot, its spin button pressed, then 3 s
// of frames on the clock moved 1/60 s a frame until the wheel has stopped on the answer's field. Headless
// without drawing (draw 0) and with drawing to the off-screen surface (draw 1); the counters give the frames'
// mean, median, 95th percentile and worst in milliseconds. The drawn run gives its ratios to the replay of
// its own frames and to RawSdlFrame drawing, each frame, as many copies over as many pixels as the drawn
// wheel's frames did on average, run as many frames after it in the same process (replay_ratio and
// bare_ratio, platform/engine/benchmarks/ScreenFloors.h).
//
// PartnersWheelSpinFloor is SDL alone drawing, each frame, the wheel's twelve wedges and their labels as
// rotated copies at the spin's angles, on the same surface size and renderer: what a spinning wheel costs
// without the engine.
//
//   build/bench/partners/views/partners_views_benchmarks --benchmark_filter=PartnersWheelSpin

#include <gtest/gtest.h>

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <vector>

#include "partners/views/hub/PartnersScreen.h"
#include "partners/views/tests/PartnersViewsFixture.h"
#include "partners/views/wheel/PartnersMiniGameView.h"
#include "partners/views/wheel/PartnersWheelGame.h"
#include "platform/core/benchmarks/Smoke.h"
#include "platform/engine/benchmarks/ScreenFloors.h"
#include "platform/engine/benchmarks/ScreenMeasure.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/SceneRenderer.h"

namespace Tovak::Application::Views {
namespace {

constexpr int SpinFrames = 180;
constexpr int Spins = 3;
constexpr int Wedges = 12;

// The partners hub on show (drawn, when drawn, for a second), then the wheel screen of its partnership opened
// by a tap on its slot, as a player opens it: Open gives the wheel's first painting, then the wheel shows
// half a second before the first spin.
struct WheelScreen : Testing::HubFixture {
    PartnersScreen* hub = nullptr;
    PartnersMiniGameView* view = nullptr;
    std::unique_ptr<Engine::HeadlessTarget> target;
    std::unique_ptr<Engine::SceneRenderer> renderer;

    explicit WheelScreen(bool draw) {
        partners->bets = {1, 5};
        partners->possibleWins = {1000, 15, 10, 3, 10, 5, 10, 4, 50, 2, 300, 4};
        partners->tokensForBet = 20;
        partners->tokens.SetValue(1000000);
        Testing::AddCollab(Event(), 0, "Ann", 100, 0, {2500, 5000, 7500, 15000, 25000});
        if (draw) {
            target = Engine::HeadlessTarget::Create(1080, 1920);
            renderer = std::make_unique<Engine::SceneRenderer>(world, *target, false);
        }
        hub = &OpenHub();
        Play(60);
    }
    // The slot tapped and the wheel screen's first frame, its painting timed (0 undrawn); then half a second
    // of the wheel on show.
    double Open() {
        hub->_hubs[0]->_hubBtn->OnClick().Raise();
        driver.Step();
        view = hub->MiniGame();
        const double first = Engine::Benchmarks::DrawFirstPainting(renderer.get());
        Play(30);
        return first;
    }
    // Frames drawn when drawn, untimed.
    void Play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            driver.Step();
            if (renderer) {
                renderer->DrawFrame();
            }
        }
    }
    // One spin to the field, its frames timed, each given to the measure after its time.
    std::vector<double> Spin(int frames, int field, Engine::Benchmarks::ScreenMeasure& measure) {
        partners->playResult = PartnersGameResult{field, 40};
        view->_partnersWheelGame->_spinBtn->OnClick().Raise();
        return Engine::Benchmarks::TimeFrames(
            frames,
            [this] {
                driver.Step();
                if (renderer) {
                    renderer->DrawFrame();
                }
            },
            [&](int) {
                if (renderer) {
                    measure.After(renderer.get(), *target);
                }
            });
    }
};

void PartnersWheelSpin(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    const int frames = Tovak::Benchmarks::Runs(SpinFrames);
    WheelScreen screen(draw);
    Engine::Benchmarks::ScreenMeasure measure(frames * Spins);
    // Opened from the hub before the timed frames (the wheel has been open half a second before the first
    // spin), as a player opens it: its first painting is timed apart.
    const double first = screen.Open();
    if (draw) {
        measure.SetFirst(first);
    }
    int field = 0;
    for (auto _ : state) {
        measure.Add(screen.Spin(frames, field, measure));
        field = (field + 5) % Wedges;
        state.PauseTiming();
        // The wheel comes to rest before the next spin.
        screen.driver.StepFrames(Tovak::Benchmarks::Runs(60));
        state.ResumeTiming();
    }
    if (!Tovak::Benchmarks::Smoke() && screen.view->_partnersWheelGame->IsSpinning()) {
        state.SkipWithError("the wheel was still spinning after 3 s");
    }
    state.counters["spins"] = static_cast<double>(screen.partners->plays.size());
    measure.Report(state, {0x24, 0x10, 0x4A, 255});
}
BENCHMARK(PartnersWheelSpin)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"draw"})
    ->Iterations(Spins)
    ->Unit(benchmark::kMillisecond);

// SDL alone: each frame a clear, then the twelve wedges and their labels copied rotated about the wheel's
// centre at the frame's angle, as a spin of three turns over 3 s moves them.
void PartnersWheelSpinFloor(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    const auto texture = [renderer](int width, int height, SDL_Color color) {
        SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(made, nullptr, SDL_MapRGBA(made->format, color.r, color.g, color.b, color.a));
        SDL_Texture* result = SDL_CreateTextureFromSurface(renderer, made);
        SDL_SetTextureBlendMode(result, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(made);
        return result;
    };
    // A wedge's bounding box (a twelfth of a 640-unit disc) and its label's.
    SDL_Texture* wedge = texture(180, 330, {0x7E, 0x57, 0xC2, 255});
    SDL_Texture* label = texture(190, 70, {255, 255, 255, 200});
    const int frames = Tovak::Benchmarks::Runs(SpinFrames);
    std::vector<double> all;
    for (auto _ : state) {
        int frame = 0;
        const std::vector<double> spin = Engine::Benchmarks::TimeFrames(frames, [&] {
            const double turned = 1080.0 * static_cast<double>(frame++) / static_cast<double>(frames);
            SDL_SetRenderDrawColor(renderer, 0x24, 0x10, 0x4A, 255);
            SDL_RenderClear(renderer);
            for (int index = 0; index < Wedges; ++index) {
                const double angle = turned + 30.0 * index;
                const SDL_Rect wedgeAt{540 - 90, 940 - 330, 180, 330};
                const SDL_Point pivot{90, 330};
                SDL_RenderCopyEx(renderer, wedge, nullptr, &wedgeAt, angle, &pivot, SDL_FLIP_NONE);
                const SDL_Rect labelAt{540 - 95, 940 - 250, 190, 70};
                const SDL_Point labelPivot{95, 250};
                SDL_RenderCopyEx(renderer, label, nullptr, &labelAt, angle, &labelPivot, SDL_FLIP_NONE);
            }
            SDL_RenderFlush(renderer);
        });
        all.insert(all.end(), spin.begin(), spin.end());
    }
    Engine::Benchmarks::ReportFrameTimes(state, all);
    SDL_DestroyTexture(label);
    SDL_DestroyTexture(wedge);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(PartnersWheelSpinFloor)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tovak::Application::Views
