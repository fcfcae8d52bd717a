/*
 * Puts together the scene template of the pop-up that ends a golden ball event. The shared frame
 * builder makes the panel, and the captions, the points label and the reward row are then placed
 * in it at fixed distances from its top. The view component is added before the frame because the
 * frame builder takes it as an argument. Its two references are filled in here, and SetData later
 * writes through them.
 */
#include "liveops/views/goldenball/GoldenBallEventFinishedPopUpTemplate.h"

#include "framework/ui/ViewKit.h"
#include "liveops/views/goldenball/GoldenBallEventFinishedPopupView.h"
#include "liveops/views/rewards/EventRewardPopUpFrame.h"
#include "liveops/views/rewards/EventRewardTiles.h"
#include "liveops/views/rewards/SortedRewardViews.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Views::GoldenBallEventFinishedPopUpTemplate {
namespace {

namespace Kit = Framework::ViewKit;
using EventRewardPopUpFrame::Width;

constexpr float Height = 1100;

}  // namespace

std::shared_ptr<Engine::SceneTemplate> Build() {
    auto made = Engine::SceneTemplate::Create<Engine::RectTransform>("GoldenBallEventFinishedPopup");
    Engine::SceneObject& root = made->Root();
    auto& view = root.AddComponent<GoldenBallEventFinishedPopupView>();
    Engine::SceneObject& panel = EventRewardPopUpFrame::Build(root, view, "EVENT FINISHED!", Height);

    Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_PointsCaption", {0, 130}, {Width - 120, 70}),
                  "Your golden ball points", 44, Kit::Palette::Soft, Engine::FontStyle::Normal)
        .SetWordWrapping(false);
    // The label shows "0" until SetData puts the converted points in. It takes up 210 to 340 from
    // the top, between the captions at 130 to 200 and 380 to 450.
    Engine::Label& points =
        Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_ConvertedPoints", {0, 210}, {Width - 120, 130}), "0", 110,
                      Kit::Palette::Gold);
    points.SetWordWrapping(false);
    view._convertedPointsCount = &points;
    Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_RewardCaption", {0, 380}, {Width - 120, 70}),
                  "were turned into your reward:", 44, Kit::Palette::Soft, Engine::FontStyle::Normal)
        .SetWordWrapping(false);
    view._rewardView = &Application::Views::EventRewardTiles::BuildRow(panel, {0, 490}, 4);
    return made;
}

}  // namespace Tovak::Views::GoldenBallEventFinishedPopUpTemplate
