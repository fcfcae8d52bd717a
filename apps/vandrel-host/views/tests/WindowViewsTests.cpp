// The host's window views: the toggle button, the scalable and draggable panel, the recognition screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/vandrel-host/views/window/RecognitionModeView.h"
#include "apps/vandrel-host/views/window/ResizeView.h"
#include "apps/vandrel-host/views/window/SelectButtonView.h"
#include "framework/ui/ViewKit.h"
#include "host/contracts/testing/FakeHostApplicationViewModel.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/Canvas.h"

namespace Tovak::HostApplication::Testing {
namespace {

namespace Kit = Framework::ViewKit;

struct WindowViewsFixture {
    Engine::Testing::SceneFixture f;
    Engine::SceneObject& canvas = f.scene.CreateObject<Engine::RectTransform>("Canvas").Object();

    WindowViewsFixture() {
        f.world.SetScreenSize(1080, 1920);
        canvas.AddComponent<Engine::Canvas>();
    }
    Views::SelectButtonView Toggle(const std::string& name) {
        Engine::RectTransform& rect = Kit::PlaceFromTop(canvas, name, {0, 40}, {120, 120});
        Views::SelectButtonView toggle;
        toggle.image = &Kit::AddImage(rect, "UI/Circle", Engine::Color::White());
        toggle._button = &rect.Object().AddComponent<Engine::Button>();
        toggle._defaultColor = Engine::DrawnSprites::Find("UI/Circle");
        toggle._activeColor = Engine::DrawnSprites::Find("UI/Panel");
        return toggle;
    }
};

TEST(WindowViewsTest, TheToggleTellsTheStateBeforeEachClickAndShowsTheOtherPicture) {
    WindowViewsFixture s;
    Views::SelectButtonView toggle = s.Toggle("BTN_Toggle");
    std::vector<bool> told;
    Core::EventConnection heard = toggle.Subscribe([&told](bool state) { told.push_back(state); });
    toggle._button->OnClick().Raise();
    EXPECT_EQ(toggle.image->Sprite(), toggle._activeColor);
    toggle._button->OnClick().Raise();
    EXPECT_EQ(toggle.image->Sprite(), toggle._defaultColor);
    toggle._button->OnClick().Raise();
    EXPECT_EQ(told, (std::vector<bool>{false, true, false}));
}

TEST(WindowViewsTest, ThePanelScalesWithOneDecimalAndDragsOnlyInMoveModeWithoutAJump) {
    WindowViewsFixture s;
    Engine::RectTransform& panel = Kit::PlaceFromTop(s.canvas, "Panel", {0, 600}, {400, 300});
    Engine::RectTransform& sliderRect = Kit::PlaceFromTop(s.canvas, "Slider", {0, 1400}, {600, 60});
    auto& view = s.canvas.AddComponent<Views::ResizeView>();
    view._resizePanel = &panel;
    view._slider = &sliderRect.Object().AddComponent<Engine::Slider>();
    view._slider->SetMinValue(0.5f);
    view._slider->SetMaxValue(3);
    view._sliderText = &Kit::AddLabel(Kit::PlaceFromTop(s.canvas, "TMP_Scale", {0, 1480}, {400, 60}), "", 40,
                                      Engine::Color::White());
    view._moveBtn = s.Toggle("BTN_Move");
    s.f.driver.Step();
    EXPECT_EQ(view.SliderValue(), 1);
    for (const auto& [value, text] : std::vector<std::pair<float, std::string>>{
             {2, "Scale 2.0"}, {1.25f, "Scale 1.2"}, {1, "Scale 1.0"}}) {
        view._slider->SetValue(value);
        EXPECT_EQ(view._sliderText->Text(), text) << value;
        EXPECT_EQ(panel.LocalScale().y, value);
    }

    Engine::Input& input = s.f.world.Input();
    const Engine::Vector3 start = panel.LocalPosition();
    input.PressPointer({500, 900});
    s.f.driver.Step();
    input.MovePointer({600, 950});
    s.f.driver.Step();
    EXPECT_EQ(panel.LocalPosition(), start) << "move mode is off";
    view._moveBtn._button->OnClick().Raise();
    ASSERT_TRUE(view.MoveState());
    s.f.driver.Step();
    EXPECT_EQ(panel.LocalPosition(), start) << "turning move mode on mid-drag makes no jump";
    input.MovePointer({640, 1000});
    s.f.driver.Step();
    EXPECT_EQ(panel.LocalPosition().x, start.x + 40);
    EXPECT_EQ(panel.LocalPosition().y, start.y + 50);
    input.ReleasePointer({640, 1000});
    s.f.driver.Step();
    view._moveBtn._button->OnClick().Raise();
    EXPECT_FALSE(view.MoveState());
}

TEST(WindowViewsTest, TheRecognitionScreenFollowsTheModeAndItsBackButtonEndsIt) {
    WindowViewsFixture s;
    auto host = std::make_shared<FakeHostApplicationViewModel>();
    Engine::RectTransform& screen = Kit::Inset(s.canvas, "Recognition", 0);
    auto& view = screen.Object().AddComponent<Views::RecognitionModeView>();
    Engine::RectTransform& back = Kit::PlaceFromTop(screen.Object(), "BTN_Back", {0, 40}, {200, 100});
    view._backButton = &back.Object().AddComponent<Engine::Button>();
    view.Init(std::shared_ptr<IHostApplicationViewModel>(host));
    s.f.driver.Step();
    EXPECT_FALSE(screen.Object().ActiveSelf()) << "hidden at start";
    host->recognizeModeChanged.Raise(true);
    EXPECT_TRUE(screen.Object().ActiveSelf());
    view._backButton->OnClick().Raise();
    EXPECT_EQ(host->calls, std::vector<std::string>{"SetRecognizeMode(false)"});
    host->recognizeModeChanged.Raise(false);
    EXPECT_FALSE(screen.Object().ActiveSelf());
}

}  // namespace
}  // namespace Tovak::HostApplication::Testing
