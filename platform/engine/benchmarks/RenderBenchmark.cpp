// The frame time of a full screen of 300 widgets with text (a panel, a label and an icon each), drawn
// headless at the reference size 1080 x 1920 through SDL's software renderer, beside its floor: SDL alone
// copying pictures of the same sizes over the same pixels. Run them interleaved in one process, so that a
// busy machine weighs on both alike:
//
//   build/bench/platform/engine/engine_benchmarks --benchmark_filter=RenderWidgets
//       --benchmark_enable_random_interleaving=true --benchmark_repetitions=10
//
// The layout audit of the same full screen, which every screenshot runs (LayoutAuditWidgets), is timed beside
// them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include <zlib.h>

#include "platform/core/TestDriver.h"
#include "platform/engine/benchmarks/RawSdlFrame.h"
#include "platform/engine/graphics/ImageCodec.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/LayoutAudit.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Engine {
namespace {

RectTransform& Child(SceneObject& parent, const std::string& name) {
    return parent.CreateChild<RectTransform>(name);
}

// Ten columns of thirty rows of widgets over the canvas.
void BuildWidgets(Scene& scene, bool changingText, std::vector<Label*>& labels) {
    SceneObject& canvasObject = scene.CreateObject<RectTransform>("Canvas").Object();
    canvasObject.AddComponent<Canvas>();
    canvasObject.AddComponent<CanvasScaler>();
    for (int index = 0; index < 300; ++index) {
        const int column = index % 10;
        const int row = index / 10;
        RectTransform& widget = Child(canvasObject, "Widget" + std::to_string(index));
        widget.SetAnchors({0, 1}, {0, 1});
        widget.SetPivot({0, 1});
        widget.SetAnchoredPosition(
            {4.0f + 107.6f * static_cast<float>(column), -4.0f - 63.8f * static_cast<float>(row)});
        widget.SetSizeDelta({104, 60});
        auto& panel = widget.Object().AddComponent<Image>();
        panel.SetSprite(DrawnSprites::Find("UI/Button"));
        panel.SetType(ImageType::Sliced);
        panel.SetPixelsPerUnitMultiplier(2);
        panel.SetColor(Color::HSVToRGB(static_cast<float>(index % 30) / 30.0f, 0.5f, 0.6f));
        RectTransform& icon = Child(widget.Object(), "Icon");
        icon.SetAnchors({0, 0.5f}, {0, 0.5f});
        icon.SetAnchoredPosition({18, 0});
        icon.SetSizeDelta({28, 28});
        icon.Object().AddComponent<Image>().SetSprite(DrawnSprites::Find("Icons/Star"));
        RectTransform& text = Child(widget.Object(), "TMP_Text");
        text.SetAnchors({0, 0}, {1, 1});
        text.SetOffsetMin({34, 0});
        text.SetOffsetMax({-4, 0});
        auto& label = text.Object().AddComponent<Label>();
        label.SetFontSize(22);
        label.SetAlignment(TextAlignment::Center);
        label.SetText(changingText ? "0" : "Item <b>" + std::to_string(index) + "</b>");
        labels.push_back(&label);
    }
}

void RenderWidgets(benchmark::State& state) {
    const bool changingText = state.range(0) != 0;
    Core::TestDriver driver;
    World world(driver.Loop());
    auto target = HeadlessTarget::Create();
    SceneRenderer renderer(world, *target);
    std::vector<Label*> labels;
    BuildWidgets(world.CreateScene("Widgets"), changingText, labels);
    driver.Step();
    long long frame = 0;
    for (auto _ : state) {
        if (changingText) {
            // Every label shows a new count each frame, as a list of timers would.
            for (Label* label : labels) {
                label->SetText(std::to_string(frame));
            }
        }
        driver.Step();
        ++frame;
    }
    state.counters["copies"] = static_cast<double>(renderer.LastFrame().copies);
    state.counters["pixels"] = static_cast<double>(renderer.LastFrame().copiedPixels);
    state.counters["modulated"] = static_cast<double>(renderer.LastFrame().modulatedCopies);
    state.counters["textRuns"] = static_cast<double>(renderer.LastFrame().textRuns);
}

double Smallest(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

BENCHMARK(RenderWidgets)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"changingText"})
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Smallest);

// The same 300 widgets' copies with SDL alone: a rounded panel, a star and two runs of text each.
void RenderWidgetsFloor(benchmark::State& state) {
    Benchmarks::RawSdlFrame frame(1080, 1920);
    TTF_Font* regular = frame.Font("DejaVuSans.ttf", 22);
    TTF_Font* bold = frame.Font("DejaVuSans-Bold.ttf", 22);
    TTF_Font* symbols = frame.Font("DejaVuSans.ttf", 24);
    SDL_Texture* panel = frame.Rounded(104, 60, 12, {255, 255, 255, 255});
    SDL_Texture* star = frame.Text(symbols, "\u2605", {255, 255, 255, 255});
    SDL_Texture* item = frame.Text(regular, "Item ", {255, 255, 255, 255});
    for (int index = 0; index < 300; ++index) {
        const int left = static_cast<int>(4.0f + 107.6f * static_cast<float>(index % 10));
        const int top = static_cast<int>(4.0f + 63.8f * static_cast<float>(index / 10));
        frame.Add(panel, left, top);
        frame.Add(star, left + 4, top + 16);
        frame.Add(item, left + 38, top + 17);
        frame.Add(frame.Text(bold, std::to_string(index), {255, 255, 255, 255}), left + 92, top + 17);
    }
    for (auto _ : state) {
        frame.Draw({0, 0, 0, 255});
    }
    state.counters["copies"] = static_cast<double>(frame.Copies());
    state.counters["pixels"] = static_cast<double>(frame.Pixels());
}
BENCHMARK(RenderWidgetsFloor)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Smallest);

// The layout audit of the widgets' full screen as a screenshot runs it: rectangles and text layouts only.
void LayoutAuditWidgets(benchmark::State& state) {
    Core::TestDriver driver;
    World world(driver.Loop());
    std::vector<Label*> labels;
    BuildWidgets(world.CreateScene("Widgets"), false, labels);
    driver.Step();
    std::size_t findings = 0;
    for (auto _ : state) {
        findings = AuditLayout(world).size();
        benchmark::DoNotOptimize(findings);
    }
    state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(LayoutAuditWidgets)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Smallest);

// A screenshot's encoding of the widgets' frame, beside zlib's fastest compression of the same pixels.
std::vector<std::uint8_t> WidgetsFrame() {
    Core::TestDriver driver;
    World world(driver.Loop());
    auto target = HeadlessTarget::Create();
    SceneRenderer renderer(world, *target);
    std::vector<Label*> labels;
    BuildWidgets(world.CreateScene("Widgets"), false, labels);
    driver.Step();
    return target->ReadPixels();
}

void ScreenshotEncoding(benchmark::State& state) {
    const std::vector<std::uint8_t> pixels = WidgetsFrame();
    std::size_t size = 0;
    for (auto _ : state) {
        size = ImageCodec::EncodePng(1080, 1920, pixels).size();
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(ScreenshotEncoding)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Smallest);

void ScreenshotEncodingFloor(benchmark::State& state) {
    const std::vector<std::uint8_t> pixels = WidgetsFrame();
    std::vector<std::uint8_t> packed(compressBound(static_cast<uLong>(pixels.size())));
    uLongf size = 0;
    for (auto _ : state) {
        size = static_cast<uLongf>(packed.size());
        compress2(packed.data(), &size, pixels.data(), static_cast<uLong>(pixels.size()), Z_BEST_SPEED);
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(ScreenshotEncodingFloor)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Smallest);

}  // namespace
}  // namespace Tovak::Engine
