#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/testing/EventFixture.h"
#include "platform/engine/testing/UiFixture.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "platform/engine/ui/layout/LayoutElement.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"
#include "platform/engine/ui/widgets/Slider.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "platform/engine/ui/widgets/ToggleGroup.h"

namespace Tovak::Engine {
namespace {

using Testing::EventFixture;
using Testing::Stretched;

// A settings pop-up's view: its controls, found through the fields its builder sets, and what it saved.
class SettingsView : public Component {
public:
    Ref<ToggleGroup> speedGroup;
    std::vector<Ref<Toggle>> speeds;
    Ref<Slider> volume;
    Ref<InputField> playerName;
    Ref<Button> save;
    using Level = Di::Level<SettingsView>;
    using References =
        Engine::References<&SettingsView::speedGroup, &SettingsView::speeds, &SettingsView::volume,
                           &SettingsView::playerName, &SettingsView::save>;

    std::string saved;

protected:
    void OnCreate() override {
        saveListener_ = save->OnClick().Add([this] { Save(); });
    }
    void OnDestroy() override {
        if (save) {
            save->OnClick().Remove(saveListener_);
        }
    }

private:
    void Save() {
        const Toggle* on = speedGroup->GetFirstActiveToggle();
        const std::string speed = on != nullptr ? on->Object().Name() : "none";
        saved = playerName->Text() + "," + speed + "," + std::to_string(volume->Value()).substr(0, 4);
    }

    Core::EventHandlerId saveListener_ = 0;
};

// A child laid out by its parent's group, asking for a size and for no more height (the speeds' row would
// pass on the flexible heights of its toggles).
RectTransform& Laid(SceneObject& parent, std::string name, float width, float height) {
    RectTransform& rect =
        EventFixture::AddRect(parent, std::move(name), {0, 1}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& element = rect.Object().AddComponent<LayoutElement>();
    element.SetPreferredWidth(width);
    element.SetPreferredHeight(height);
    element.SetFlexibleHeight(0);
    return rect;
}

// The template: a column of a row of three speed toggles, a volume slider, a name field and a save button,
// in a panel inset 40 units from the canvas's sides.
std::shared_ptr<SceneTemplate> BuildSettingsPopUp() {
    auto popUp = SceneTemplate::Create<RectTransform>("SettingsPopUp");
    SceneObject& root = popUp->Root();
    auto& panel = root.TransformAs<RectTransform>();
    panel.SetAnchors({0, 0}, {1, 1});
    panel.SetOffsetMin({40, 200});
    panel.SetOffsetMax({-40, -200});
    root.AddComponent<Image>();
    root.AddComponent<CanvasGroup>();
    auto& column = root.AddComponent<VerticalLayoutGroup>();
    column.SetPadding({40, 40, 40, 40});
    column.SetSpacing(30);
    column.SetChildForceExpandHeight(false);
    auto& view = root.AddComponent<SettingsView>();

    RectTransform& speeds = Laid(root, "Speeds", -1, 160);
    auto& row = speeds.Object().AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(20);
    row.SetChildForceExpandWidth(false);
    view.speedGroup = &speeds.Object().AddComponent<ToggleGroup>();
    for (const char* speed : {"Slow", "Normal", "Fast"}) {
        RectTransform& rect = Laid(speeds.Object(), speed, 200, 160);
        rect.Object().AddComponent<Image>();
        auto& toggle = rect.Object().AddComponent<Toggle>();
        toggle.SetGraphic(EventFixture::AddBox(rect.Object(), "Checkmark", {20, 20}, {40, 40})
                              .Object()
                              .GetComponent<Image>());
        toggle.SetGroup(view.speedGroup.Get());
        toggle.SetIsOnWithoutNotify(std::string(speed) == "Normal");
        view.speeds.emplace_back(&toggle);
    }

    RectTransform& volume = Laid(root, "Volume", -1, 60);
    volume.Object().AddComponent<Image>();
    RectTransform& handle = Stretched(Stretched(volume.Object(), "Handle Slide Area").Object(), "Handle");
    handle.Object().AddComponent<Image>();
    handle.SetSizeDelta({40, 0});
    view.volume = &volume.Object().AddComponent<Slider>();
    view.volume->SetHandleRect(&handle);
    view.volume->SetValueWithoutNotify(0.5f);

    RectTransform& name = Laid(root, "Name", -1, 100);
    name.Object().AddComponent<Image>();
    view.playerName = &name.Object().AddComponent<InputField>();
    view.playerName->SetTextComponent(&Stretched(name.Object(), "Text").Object().AddComponent<Label>());

    RectTransform& save = Laid(root, "Save", -1, 120);
    save.Object().AddComponent<Image>();
    view.save = &save.Object().AddComponent<Button>();
    return popUp;
}

// The centre of a component's rectangle on the screen: an overlay canvas's world is the screen in pixels.
Vector2 OnScreen(const Component& component) {
    const Vector3 center = static_cast<const RectTransform&>(component.GetTransform()).WorldCenter();
    return {center.x, center.y};
}

TEST(SettingsScreenTests, ACopiedScreenIsLaidOutDrivenByThePointerAndTheKeysAndReadBack) {
    EventFixture f;
    // Half the reference resolution: a layout unit is half a pixel.
    f.world.SetScreenSize(540, 960);
    const auto popUp = BuildSettingsPopUp();
    SceneObject& shown = Instantiate(popUp->Root(), f.canvasObject);
    SettingsView& view = *shown.GetComponent<SettingsView>();
    ASSERT_TRUE(view.volume->Object().IsChildOf(shown));
    f.driver.Step();

    // Laid out, in pixels: the panel spans 20..520 x 100..860, its rows are stacked from 20 below its top
    // (the padding of 40 units), 15 apart, and the toggles 200 units wide stand 20 apart from the row's left.
    const auto& speeds = static_cast<const RectTransform&>(view.speedGroup->Object().Transform());
    EXPECT_TRUE(Testing::Near(speeds.Size(), {920, 160}));
    EXPECT_TRUE(Testing::Near(OnScreen(speeds), {270, 800}));
    EXPECT_TRUE(Testing::Near(OnScreen(*view.speeds[2]), {40 + 220 + 50, 800}));
    EXPECT_TRUE(Testing::Near(OnScreen(*view.volume), {270, 730}));
    EXPECT_TRUE(Testing::Near(OnScreen(*view.save), {270, 605}));
    EXPECT_TRUE(view.speeds[1]->IsOn());

    f.Tap(OnScreen(*view.speeds[2]));
    EXPECT_TRUE(view.speeds[2]->IsOn());
    EXPECT_FALSE(view.speeds[1]->IsOn());

    // The slider from its middle to three quarters of its track: a quarter of 920 units is 115 pixels.
    const Vector2 middle = OnScreen(*view.volume);
    f.Drag(middle, middle + Vector2(115, 0), 4);
    EXPECT_NEAR(view.volume->Value(), 0.75f, 1e-3f);

    f.Tap(OnScreen(*view.playerName));
    f.Pointer().TypeText("Ann");
    f.driver.Step();
    f.Pointer().PressKey(Key::Return);
    f.driver.Step();
    EXPECT_EQ(view.playerName->TextComponent()->Text(), "Ann");

    f.Tap(OnScreen(*view.save));
    EXPECT_EQ(view.saved, "Ann,Fast,0.75");

    // Behind a canvas group that takes no input, the save button does nothing.
    view.saved.clear();
    shown.GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    f.Tap(OnScreen(*view.save));
    EXPECT_EQ(view.saved, "");
}

}  // namespace
}  // namespace Tovak::Engine
