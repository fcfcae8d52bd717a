// The frame time of a full screen of 300 widgets with text (a panel, a label and an icon each), drawn
// headless at the reference size 1080 x 1920 through SDL's software renderer.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/TestDriver.h"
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
    state.counters["meshes"] = static_cast<double>(renderer.LastFrame().meshes);
    state.counters["textRuns"] = static_cast<double>(renderer.LastFrame().textRuns);
}
BENCHMARK(RenderWidgets)->Arg(0)->Arg(1)->ArgNames({"changingText"})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tovak::Engine
