#include "onboarding/views/guide/PostTutorialOverlayTemplate.h"

#include <fmt/format.h>

#include <string>

#include "app/contracts/IPlayerViewModel.h"
#include "framework/ui/ViewKit.h"
#include "framework/ui/ViewKitControls.h"
#include "framework/ui/ViewKitPopUps.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/views/guide/PostTutorialSceneView.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views {

namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;

// Over the room's canvases, under the overlay's top bar (40).
constexpr int OverlaySortingOrder = 35;
// The prompts about the cards sit right under the cards' BINGO buttons (to 1432) and above the boosters panel
// (from 1595), so they name the cards without covering the panel; they cover the room's follow row whole.
constexpr float BannerTop = 1438;
constexpr Vector2 BannerSize = {1040, 152};
// The hint to daub the called numbers stands on one line at the screen's foot, over the collection events'
// bars' place: the only band of the round screen that holds nothing the daubing needs (the ball strip with
// the numbers it names, the cards, the room's chat and gift buttons, the bottom row under the cards with the
// follow toggle, the bingos-left disc and the auto-daub badge, and the power-up panel all stand clear of it).
constexpr float DaubHintTop = 1833;
constexpr Vector2 DaubHintSize = {1040, 80};
// The mini game's prompt and its OK button, at the bottom while the round waits.
constexpr float MiniGameBannerTop = 1500;
// The purchase prompt stands on the purchase panel's title ribbon, whose "BUY CARDS" it says again in the
// guide's words, on one line between the room's chat (to 785) and the panel's tray of cards (from 908):
// clear of the ball strip (full while a round runs), the chat, the icon column, and of the panel's tray,
// its multiplier picker and stepper, its meter, PLAY and the hand pointing at it.
constexpr float PurchaseBannerTop = 798;
constexpr float PurchaseBannerX = 0;
constexpr Vector2 PurchaseBannerSize = {720, 96};

// A banner that lets touches through: a gold-rimmed panel with its text in its upper textHeight (all of it
// when none is given).
SceneObject& Banner(SceneObject& parent, std::string name, Vector2 at, Vector2 size, std::string text,
                    float textHeight = 0) {
    Engine::RectTransform& rect = Kit::PlaceFromTop(parent, std::move(name), at, size);
    Kit::AddImage(rect, "UI/Panel", Kit::Palette::Panel).SetRaycastTarget(false);
    Kit::AddImage(Kit::Inset(rect.Object(), "IMG_Rim", 0), "UI/Frame", Kit::Palette::Gold)
        .SetRaycastTarget(false);
    Kit::AddLabel(Kit::PlaceFromTop(rect.Object(), "TMP_Text", {0, 15},
                                    {size.x - 72, textHeight > 0 ? textHeight : size.y - 30}),
                  std::move(text), 40, Color::White());
    rect.Object().SetActive(false);
    return rect.Object();
}

Engine::Button& AddButton(SceneObject& parent, std::string name, Vector2 at, Vector2 size,
                          std::string caption) {
    return Kit::AddCaptionedButton(parent, std::move(name), at, size, Kit::Palette::Green,
                                   {.text = std::move(caption), .size = 46})
        .button;
}

// The end panel: a dimmed screen under a panel with the title, the place text and the button.
SceneObject& EndPanel(SceneObject& canvas, PostTutorialSceneView& view) {
    SceneObject& root = Kit::Inset(canvas, "GRP_Step6", 0).Object();
    Engine::RectTransform& panel = Kit::AddPopUpFrame(root, {.size = {900, 600}, .top = 600}).panel;
    Kit::AddLabel(Kit::PlaceFromTop(panel.Object(), "TMP_Title", {0, 50}, {820, 100}), "FIRST BINGO!", 72,
                  Kit::Palette::Gold);
    Engine::Label& text =
        Kit::AddLabel(Kit::PlaceFromTop(panel.Object(), "TMP_Place", {0, 170}, {800, 220}),
                      fmt::format(fmt::runtime(view._endTextFormat), ""), 44, Color::White());
    view._endText = &text;
    view._completeButton = &AddButton(panel.Object(), "BTN_Complete", {0, 440}, {460, 120}, "CONTINUE");
    root.SetActive(false);
    return root;
}

}  // namespace

PostTutorialSceneView& BuildPostTutorialOverlay(Engine::Scene& scene) {
    SceneObject& canvas = scene.CreateObject<Engine::RectTransform>("Canvas_PostTutorial").Object();
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(OverlaySortingOrder);
    canvas.AddComponent<Engine::CanvasScaler>();
    auto& view = canvas.AddComponent<PostTutorialSceneView>();

    SceneObject& overlay = Kit::Inset(canvas, "GRP_Overlay", 0).Object();
    view._camera = &overlay;
    view._step2Graphics = &Banner(overlay, "GRP_Step2", {PurchaseBannerX, PurchaseBannerTop},
                                  PurchaseBannerSize, "Get your cards: tap PLAY!");
    SceneObject& step3 = Banner(overlay, "GRP_Step3", {0, MiniGameBannerTop}, {960, 270},
                                "Play the mini game while you wait for the round!", 130);
    view._step3Graphics = &step3;
    view._step3Button = &AddButton(step3, "BTN_Ok", {0, 170}, {260, 84}, "OK");
    view._step4Graphics =
        &Banner(overlay, "GRP_Step4", {0, DaubHintTop}, DaubHintSize, "Tap the called numbers on your card!");
    view._step5Graphics = &Banner(overlay, "GRP_Step5", {0, BannerTop}, BannerSize,
                                  "BINGO! Tap the BINGO button under your card!");
    view._step6Graphics = &EndPanel(overlay, view);
    view._powerUpHint = &Banner(overlay, "GRP_PowerUpHint", {0, BannerTop + 22}, {760, 120},
                                "Use your power-up to daub faster!");
    overlay.SetActive(false);
    return view;
}

}  // namespace Tovak::Application::Views
