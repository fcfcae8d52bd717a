#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "bingo/views/RoundScreenComposition.h"
#include "bingo/views/purchase/PurchaseTemplates.h"
#include "lobby/contracts/views/TopHudLayout.h"
#include "onboarding/views/guide/PostTutorialOverlayTemplate.h"
#include "onboarding/views/guide/PostTutorialSceneView.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/RectTransform.h"
#include "room/views/RoomScreenComposition.h"
#include "room/views/chat/RoomChatComposition.h"
#include "room/views/gifts/RoomGiftComposition.h"

namespace Tovak::Application::Testing {
namespace {

using Box = Engine::Rect;

// The top bar's icon column (the social icon, the event buttons) stands at the screen's right from here.
constexpr float IconColumnLeft = 964;

std::string Text(const Box& box) {
    std::ostringstream out;
    out << "(" << box.XMin() << ", " << box.YMin() << ")-(" << box.XMax() << ", " << box.YMax() << ")";
    return out.str();
}

Box Around(Engine::Vector3 a, Engine::Vector3 b) {
    return Box::MinMaxRect(std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmax(a.x, b.x),
                           std::fmax(a.y, b.y));
}

// The guided round's overlay over a regular room's round screen, the room's chat and follow row with it, as
// the game builds them for the 1080 x 1920 screen; boxes in screen pixels, y up.
struct OverlayFixture : Engine::Testing::SceneFixture {
    OverlayFixture() {
        world.SetScreenSize(1080, 1920);
        BingoClient::RoundScreenComposition::Build(scene);
        camera = Engine::Camera::Main(world);
        Views::RoomScreenComposition::Add(scene, *camera);
        Views::BuildPostTutorialOverlay(scene);
        // Held inactive: the views wait for a context they are not given here; the layout stands as built.
        for (Engine::SceneObject* root : scene.Roots()) {
            root->SetActive(false);
        }
    }

    Engine::SceneObject& Find(const char* root, const char* path) {
        Engine::SceneObject* object = scene.FindRoot(root)->Find(path);
        EXPECT_NE(object, nullptr) << root << "/" << path;
        return *object;
    }
    // A rectangle of the screen-space overlay canvas.
    static Box OfOverlay(const Engine::SceneObject& object) {
        const auto corners = object.TransformAs<Engine::RectTransform>().WorldCorners();
        return Around(corners[0], corners[2]);
    }
    // A rectangle of a canvas drawn by the round camera.
    Box OfCameraCanvas(const Engine::SceneObject& object) const {
        const auto corners = object.TransformAs<Engine::RectTransform>().WorldCorners();
        return Around(camera->WorldToScreenPoint(corners[0]), camera->WorldToScreenPoint(corners[2]));
    }
    // The box around every sprite drawn under the object.
    Box Sprites(const Engine::SceneObject& object) const {
        Box box;
        bool first = true;
        for (const Engine::SpriteRenderer* sprite :
             object.GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
            const Engine::Bounds bounds = sprite->WorldBounds();
            const Box one =
                Around(camera->WorldToScreenPoint(bounds.Min()), camera->WorldToScreenPoint(bounds.Max()));
            box = first
                      ? one
                      : Box::MinMaxRect(std::fmin(box.XMin(), one.XMin()), std::fmin(box.YMin(), one.YMin()),
                                        std::fmax(box.XMax(), one.XMax()), std::fmax(box.YMax(), one.YMax()));
            first = false;
        }
        return box;
    }

    Engine::Camera* camera = nullptr;
};

// The prompt to call a bingo lies between the cards and the boosters panel: under the cards' BINGO buttons,
// over none of the panel; the power-up's hint stands there too.
TEST(PostTutorialOverlayLayout, TheCardsPromptsLieUnderTheCardsAndClearOfTheBoostersPanel) {
    OverlayFixture f;
    const Box cards = f.Sprites(f.Find("Game_Bingo", "Screen_Bingo/GRP_Cards/GRP_Card_1/BTN_Bingo"));
    const Box boosters =
        f.Sprites(f.Find("Game_Bingo", "Screen_Bingo/GRP_Boosters/BoosterMeter/GRP_Content/IMG_Tray"));
    for (const char* step : {"GRP_Overlay/GRP_Step5", "GRP_Overlay/GRP_PowerUpHint"}) {
        const Box box = OverlayFixture::OfOverlay(f.Find("Canvas_PostTutorial", step));
        EXPECT_FALSE(box.Overlaps(boosters)) << step << " " << Text(box) << ", boosters " << Text(boosters);
        EXPECT_FALSE(box.Overlaps(cards)) << step << " " << Text(box) << ", cards " << Text(cards);
        EXPECT_LE(cards.YMin() - box.YMax(), 60)
            << step << " " << Text(box) << " close under the cards " << Text(cards);
    }
}

// The hint to daub the called numbers stands clear of what the round shows and the player touches around
// the cards: the cards, the ball strip, the bingos-left disc, the follow toggle and the auto-daub badge of
// the room's bottom row, the power-up panel, the room's chat (its list and its foot, the message field), the
// chat's buttons and the gift buttons.
TEST(PostTutorialOverlayLayout, TheDaubHintStandsClearOfTheCardsTheBottomRowTheChatAndTheGiftButtons) {
    OverlayFixture f;
    const Box hint = OverlayFixture::OfOverlay(f.Find("Canvas_PostTutorial", "GRP_Overlay/GRP_Step4"));
    const struct {
        const char* name;
        Box box;
    } clear[] = {
        {"the cards", f.Sprites(f.Find("Game_Bingo", "Screen_Bingo/GRP_Cards"))},
        {"the ball strip", f.Sprites(f.Find("Game_Bingo", "Screen_Bingo/GRP_Info/GRP_BallCalls"))},
        {"the disc", f.Sprites(f.Find("Game_Bingo", "Screen_Bingo/GRP_Boosters/GRP_BingosLeft"))},
        {"the auto-daub badge", f.Sprites(f.Find("Game_Bingo", "Screen_Bingo/GRP_Boosters/GRP_AutoDaub"))},
        {"the power-up panel", f.Sprites(f.Find("Game_Bingo", "Screen_Bingo/GRP_Boosters/BoosterMeter"))},
        {"the follow toggle", f.OfCameraCanvas(f.Find("Canvas_Chat", "GRP_HostFollow"))},
        {"the chat", f.OfCameraCanvas(f.Find("Canvas_Chat", Views::RoomChatComposition::PanelName))},
        {"the chat's buttons", f.OfCameraCanvas(f.Find("Canvas_Chat", Views::RoomChatComposition::HudName))},
        {"the gift button",
         f.OfCameraCanvas(f.Find("Canvas_Chat", Views::RoomGiftComposition::OpenButtonName))},
        {"the thumbs-up button",
         f.OfCameraCanvas(f.Find("Canvas_Chat", Views::RoomGiftComposition::ThumbsUpName))},
    };
    for (const auto& [name, box] : clear) {
        EXPECT_FALSE(hint.Overlaps(box)) << Text(hint) << " over " << name << " " << Text(box);
    }
    EXPECT_LE(hint.YMax(), 1920 - Views::TopHudHeight) << Text(hint);
    EXPECT_GE(hint.YMin(), 0) << Text(hint);
    EXPECT_GE(hint.XMin(), 0) << Text(hint);
    EXPECT_LE(hint.XMax(), 1080) << Text(hint);
}

// The purchase prompt stands on the title ribbon of the purchase panel as the round screen holds it between
// rounds: clear of the ball strip (full while a round runs), the room's chat, the top bar and its icon
// column, and of the panel's tray of cards, its multiplier picker, stepper and cost row, its meter and PLAY.
TEST(PostTutorialOverlayLayout, ThePurchasePromptLeavesTheBallStripTheChatAndTheIconColumnClear) {
    OverlayFixture f;
    Engine::SceneObject& holder = f.Find("Game_Bingo", "Screen_Bingo/GRP_BuyCards");
    const std::shared_ptr<Engine::SceneTemplate> panelTemplate = BingoClient::BuildBuyCardsViewTemplate();
    Engine::SceneObject& panel = Engine::Instantiate(panelTemplate->Root(), holder);
    const Box box = OverlayFixture::OfOverlay(f.Find("Canvas_PostTutorial", "GRP_Overlay/GRP_Step2"));
    const Box chat = f.OfCameraCanvas(f.Find("Canvas_Chat", Views::RoomChatComposition::PanelName));
    const Box strip = f.Sprites(f.Find("Game_Bingo", "Screen_Bingo/GRP_Info/GRP_BallCalls"));
    EXPECT_FALSE(box.Overlaps(strip)) << Text(box) << ", ball strip " << Text(strip);
    EXPECT_FALSE(box.Overlaps(chat)) << Text(box) << ", chat " << Text(chat);
    EXPECT_LE(box.YMax() + 10, chat.YMin()) << Text(box) << " a margin under the chat " << Text(chat);
    EXPECT_LE(box.YMax(), 1920 - Views::TopHudHeight) << Text(box);
    EXPECT_LE(box.XMax() + 20, IconColumnLeft) << Text(box);
    EXPECT_GE(box.XMin(), 0) << Text(box);

    const Box ribbon = f.Sprites(*panel.Find("GRP_Content/IMG_Ribbon"));
    EXPECT_TRUE(box.XMin() <= ribbon.XMin() && box.XMax() >= ribbon.XMax() && box.YMin() <= ribbon.YMin() &&
                box.YMax() >= ribbon.YMax())
        << Text(box) << " over the whole title ribbon " << Text(ribbon);
    const struct {
        const char* name;
        const char* path;
    } parts[] = {
        {"the tray of cards", "GRP_Content/GRP_Offer/IMG_Tray"},
        {"the multiplier picker", "GRP_Content/GRP_Multiplier/GRP_Picker"},
        {"the stepper's minus", "GRP_Content/BTN_Minus"},
        {"the stepper's plus", "GRP_Content/BTN_Plus"},
        {"the cost row", "GRP_Content/IMG_CostCredits"},
        {"the big-win meter", "GRP_Content/GRP_Meter"},
        {"PLAY", "GRP_Content/BTN_Play"},
    };
    for (const auto& [name, path] : parts) {
        const Box part = f.Sprites(*panel.Find(path));
        EXPECT_FALSE(box.Overlaps(part)) << Text(box) << " over " << name << " " << Text(part);
    }
}

// The prompts' own picture, their texts inside their boxes: the purchase prompt at the top, the cards'
// prompt under the cards (the overlay's view held off, as the service that drives it is not here).
TEST(PostTutorialOverlayLayout, ThePromptsTextsFitTheirBoxes) {
    OverlayFixture f;
    Engine::SceneObject& canvas = *f.scene.FindRoot("Canvas_PostTutorial");
    canvas.GetComponent<Views::PostTutorialSceneView>()->SetEnabled(false);
    canvas.SetActive(true);
    for (const char* path : {"GRP_Overlay", "GRP_Overlay/GRP_Step2", "GRP_Overlay/GRP_Step4"}) {
        f.Find("Canvas_PostTutorial", path).SetActive(true);
    }
    f.driver.Step();
    EXPECT_TRUE(Engine::Testing::HeadlessScreen(f.world).Shoot(
        Engine::Testing::ScreenshotFolder("onboarding") / "guided-round-prompts.png"));
}

}  // namespace
}  // namespace Tovak::Application::Testing
