/*
 * Builds the scene template of the pop-up for the last golden ball milestone. It has no view class
 * of its own: the general bonus reward view is added to the root, handed to the shared frame
 * builder and given the reward row as its _rewardView.
 */
#include "liveops/views/goldenball/GoldenBallMilestoneRewardPopUpTemplate.h"

#include "economy/contracts/popups/BonusRewardPopUpView.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ViewKit.h"
#include "liveops/views/rewards/EventRewardPopUpFrame.h"
#include "liveops/views/rewards/EventRewardTiles.h"
#include "liveops/views/rewards/SortedRewardViews.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Views::GoldenBallMilestoneRewardPopUpTemplate {
namespace {

namespace Kit = Framework::ViewKit;
using EventRewardPopUpFrame::Width;

constexpr float Height = 900;

}  // namespace

std::shared_ptr<Engine::SceneTemplate> Build() {
    auto made = Engine::SceneTemplate::Create<Engine::RectTransform>("GoldenBallMilestoneRewardPopup");
    Engine::SceneObject& root = made->Root();
    auto& view = root.AddComponent<Application::BonusRewardPopUpView>();
    Engine::SceneObject& panel = EventRewardPopUpFrame::Build(root, view, "GRAND PRIZE!", Height);
    // The star ends at 110 + 140 = 250, the text at 270 + 70 = 340, and the row starts at 370, so
    // making one of them higher means moving what is below it. The star is decoration and takes no
    // raycasts.
    Kit::AddImage(Kit::PlaceFromTop(panel, "IMG_Star", {0, 110}, {140, 140}), "Icons/Star",
                  Kit::Palette::Gold, Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_Description", {0, 270}, {Width - 120, 70}),
                  "You reached the last milestone!", 44, Kit::Palette::Soft, Engine::FontStyle::Normal)
        .SetWordWrapping(false);
    view._rewardView = &Application::Views::EventRewardTiles::BuildRow(panel, {0, 370}, 3);
    return made;
}

}  // namespace Tovak::Views::GoldenBallMilestoneRewardPopUpTemplate
