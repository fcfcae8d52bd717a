#include "liveops/views/goldenball/GoldenBallEventFinishedPopUpTemplate.h"

#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/ui/ViewKit.h"
#include "liveops/views/goldenball/GoldenBallEventFinishedPopupView.h"
#include "liveops/views/rewards/EventRewardTiles.h"
#include "liveops/views/rewards/SortedRewardViews.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Views::GoldenBallEventFinishedPopUpTemplate {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Engine::RectTransform;

constexpr float Width = 920;
constexpr float Height = 1100;
constexpr Color Dim = Color(0.05f, 0.02f, 0.12f, 0.8f);
constexpr Color Ink = Color::FromBytes(0x4A, 0x25, 0x00);

}  // namespace

std::shared_ptr<Engine::SceneTemplate> Build() {
    auto made = Engine::SceneTemplate::Create<RectTransform>("GoldenBallEventFinishedPopup");
    Engine::SceneObject& root = made->Root();
    auto& rootRect = root.TransformAs<RectTransform>();
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    Kit::AddImage(Kit::Inset(root, "Backdrop", 0), "UI/Panel", Dim);
    RectTransform& rim = Kit::Centred(root, "Rim", {Width + 16, Height + 16});
    Kit::AddImage(rim, "UI/Panel", Kit::Palette::Gold);
    RectTransform& panelRect = Kit::Centred(rim.Object(), "Panel", {Width, Height});
    Kit::AddImage(panelRect, "UI/Panel", Kit::Palette::Panel);
    Engine::SceneObject& panel = panelRect.Object();
    auto& view = root.AddComponent<GoldenBallEventFinishedPopupView>();

    RectTransform& band = Kit::PlaceFromTop(panel, "Band", {0, -56}, {Width - 160, 124});
    Kit::AddImage(band, "UI/Button", Kit::Palette::Gold).SetRaycastTarget(false);
    Kit::AddLabel(Kit::Inset(band.Object(), "TMP_Title", 40), "EVENT FINISHED!", 54, Ink)
        .SetWordWrapping(false);

    Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_PointsCaption", {0, 130}, {Width - 120, 70}),
                  "Your golden ball points", 44, Kit::Palette::Soft, Engine::FontStyle::Normal)
        .SetWordWrapping(false);
    Engine::Label& points =
        Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_ConvertedPoints", {0, 210}, {Width - 120, 130}), "0", 110,
                      Kit::Palette::Gold);
    points.SetWordWrapping(false);
    view._convertedPointsCount = &points;
    Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_RewardCaption", {0, 380}, {Width - 120, 70}),
                  "were turned into your reward:", 44, Kit::Palette::Soft, Engine::FontStyle::Normal)
        .SetWordWrapping(false);
    view._rewardView = &Application::Views::EventRewardTiles::BuildRow(panel, {0, 490}, 4);

    RectTransform& collect = Kit::PlaceFromTop(panel, "BTN_Collect", {0, Height - 200}, {520, 140});
    Engine::Image& face = Kit::AddImage(collect, "UI/Button", Kit::Palette::Green);
    Kit::AddLabel(Kit::Inset(collect.Object(), "TMP_Label", 30), "COLLECT", 54, Color::White())
        .SetWordWrapping(false);
    auto& button = collect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&face);
    view._confirmButton = &button;

    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController("Rim"));
    return made;
}

}  // namespace Tovak::Views::GoldenBallEventFinishedPopUpTemplate
