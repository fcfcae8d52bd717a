/*
 * Builds bonus reward pop-ups as scene templates. The shorter overload passes a callback that adds
 * the plain view; the longer one builds the frame, lets the callback add its view to the root,
 * then stores the buttons and the reward row in that view's fields. The optional icon has a view
 * of its own on the root.
 */
#include "economy/views/rewards/BonusRewardPopUpTemplates.h"

#include <utility>

#include "economy/contracts/popups/BonusRewardPopUpView.h"
#include "economy/views/rewards/RewardPopUpFrame.h"
#include "framework/popups/PopUpIconView.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views::BonusRewardPopUpTemplates {
namespace {

namespace Kit = Framework::ViewKit;

constexpr float PanelHeight = 760;

}  // namespace

std::shared_ptr<Engine::SceneTemplate> Build(std::string name, std::string title, std::string description,
                                             bool withIcon) {
    return Build(std::move(name), std::move(title), std::move(description), withIcon,
                 [](Engine::SceneObject& root) -> BonusRewardPopUpView& {
                     return root.AddComponent<BonusRewardPopUpView>();
                 });
}

std::shared_ptr<Engine::SceneTemplate> Build(
    std::string name, std::string title, std::string description, bool withIcon,
    const std::function<BonusRewardPopUpView&(Engine::SceneObject& root)>& addView) {
    RewardPopUpFrame frame = RewardPopUpFrame::Build(
        std::move(name), std::move(title), std::move(description), PanelHeight + (withIcon ? 200 : 0));
    Engine::SceneObject& root = frame.popUp->Root();
    BonusRewardPopUpView& view = addView(root);
    view._closeButton = frame.closeButton;
    view._buttonSpeedUp = &frame.AddSpeedUpButton();
    // The icon spans 230 to 410, so the row moves down by the same 200 that the panel grows. The
    // button, 130 high at `top` + 320, then ends 70 above the panel's bottom either way: 690 of
    // 760, or 890 of 960.
    const float top = withIcon ? 440 : 240;
    if (withIcon) {
        Engine::RectTransform& icon = Kit::PlaceFromTop(*frame.panel, "IMG_Icon", {0, 230}, {180, 180});
        Engine::Image& image =
            Kit::AddImage(icon, "UI/Circle", Engine::Color::White(), Engine::ImageType::Simple);
        image.SetPreserveAspect(true);
        auto& icons = root.AddComponent<Framework::PopUpIconView>();
        icons._iconImage = &image;
    }
    view._rewardView =
        &AddRewardRow(*frame.panel, {0, top}, frame.width - 60, {Api::Coins, Api::BingoCredits, Api::Xp});
    view._confirmButton = &frame.AddButton("BTN_Collect", "COLLECT", 0, top + 320, 480);
    return frame.popUp;
}

}  // namespace Tovak::Application::Views::BonusRewardPopUpTemplates
