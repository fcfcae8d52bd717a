/*
 * Builds the scenes of the daily bonus and the premium boost in code and registers them in the
 * asset catalogue. A builder makes a root, places panels, labels and buttons on it, adds the view
 * component and hands that view pointers to the parts it drives. The premium boost's state panel
 * is built on an object passed in, so the same code serves its own template and the panel inside
 * the daily bonus's pop-up. Object names matter wherever an animation clip reaches a part by its
 * path.
 */
#include "economy/views/daily/DailyTemplates.h"

#include <string>
#include <vector>

#include "economy/views/EconomyTemplates.h"
#include "economy/views/daily/DailyBonusPopupView.h"
#include "economy/views/daily/DailyBonusView.h"
#include "economy/views/daily/GiftPicture.h"
#include "economy/views/daily/LogInBonusTemplates.h"
#include "economy/views/daily/PremiumBoostCongratsPopupView.h"
#include "economy/views/daily/PremiumBoostOfferItemView.h"
#include "economy/views/daily/PremiumBoostRewardPopupView.h"
#include "economy/views/daily/PremiumBoostStatePanelView.h"
#include "economy/views/rewards/BonusRewardPopUpTemplates.h"
#include "economy/views/rewards/RewardPopUpFrame.h"
#include "economy/views/store/StoreTemplates.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/Slider.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views::DailyTemplates {
namespace {

namespace Kit = Framework::ViewKit;
namespace Palette = Kit::Palette;
using Engine::Color;

constexpr Color Dark = Color(0.08f, 0.03f, 0.18f, 0.85f);
constexpr Color GiftRed = Color::FromBytes(0xE5, 0x39, 0x35);
// The premium boost's panel in the daily bonus's pop-up, under the bonus's frame.
constexpr float PremiumBoostPanelTop = 1370;
// The panel is laid out at its full 940 by 820 and then scaled, so it covers 564 by 492 of the
// pop-up and its inner positions stay the same as in its own template.
constexpr float PremiumBoostPanelScale = 0.6f;

// The length is set here, before any curve is added, because Active spans its curve over the
// clip's length.
std::shared_ptr<Engine::AnimationClip> Clip(std::string name, float length) {
    auto clip = std::make_shared<Engine::AnimationClip>(std::move(name));
    clip->SetLength(length);
    return clip;
}

// Holds an object on or off for the whole clip with a constant curve of 1 or 0. The path starts
// below the animator's object and has to match the names given in the builder.
void Active(Engine::AnimationClip& clip, const std::string& path, bool active) {
    clip.SetCurve(path, "active", Engine::AnimationCurve::Constant(0, clip.Length(), active ? 1 : 0));
}

// A bar for display only: its images let taps through and the slider takes no input, so only code
// moves it.
Engine::Slider& AddBar(Engine::SceneObject& parent, std::string name, Engine::Vector2 at,
                       Engine::Vector2 size) {
    Engine::RectTransform& bar = Kit::PlaceFromTop(parent, std::move(name), at, size);
    Kit::AddImage(bar, "UI/Pill", Dark).SetRaycastTarget(false);
    // Stretched over the whole bar; the slider then sizes it by its value.
    Engine::RectTransform& fill =
        Kit::Place(bar.Object(), "IMG_Fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Kit::AddImage(fill, "UI/Pill", Palette::Gold).SetRaycastTarget(false);
    auto& slider = bar.Object().AddComponent<Engine::Slider>();
    slider.SetFillRect(&fill);
    slider.SetInteractable(false);
    return slider;
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildDailyBonusPopUp() {
    // The shared builder calls the function with the new root, and the function decides which view
    // class goes on it. A different reward pop-up only needs another function here.
    return BonusRewardPopUpTemplates::Build(
        "DailyBonusRewardPopUp", "DAILY BONUS", "Here's your bonus for today!", false,
        [](Engine::SceneObject& root) -> BonusRewardPopUpView& {
            // The premium boost's panel under the bonus: its offer, or the running boost's streak.
            Engine::RectTransform& panel =
                Kit::PlaceFromTop(root, "PremiumBoostStatePanel", {0, PremiumBoostPanelTop}, {940, 820});
            panel.SetLocalScale({PremiumBoostPanelScale, PremiumBoostPanelScale, 1});
            // The panel gets a view of its own on this child object, separate from the pop-up's
            // view on the root.
            BuildPremiumBoostStatePanel(panel.Object());
            return root.AddComponent<DailyBonusPopupView>();
        });
}

std::shared_ptr<Engine::SceneTemplate> BuildDailyBonusButton() {
    auto made = Engine::SceneTemplate::Create<Engine::RectTransform>("DailyBonusView");
    Engine::SceneObject& root = made->Root();
    // Dereferenced without a test, because the template's root was created with this very
    // component.
    auto& rootRect = *root.GetComponent<Engine::RectTransform>();
    rootRect.SetSizeDelta({220, 250});
    // As large as the root and the parent of everything visible, so hiding this one object hides
    // the whole button.
    Engine::RectTransform& buttonRect = Kit::PlaceFromTop(root, "BTN_Collect", {0, 0}, {220, 250});
    Engine::Image& back =
        Kit::AddImage(Kit::PlaceFromTop(buttonRect.Object(), "IMG_Back", {0, 0}, {190, 190}), "UI/Circle",
                      Palette::Purple, Engine::ImageType::Simple);
    // The rim lies over the back and covers the same 190 by 190, so it lets taps through.
    Kit::AddImage(Kit::PlaceFromTop(buttonRect.Object(), "IMG_Rim", {0, 0}, {190, 190}), "UI/Ring",
                  Palette::Gold, Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    AddGiftPicture(buttonRect.Object(), "IMG_Gift", {0, 30}, 130, GiftRed);
    auto& button = buttonRect.Object().AddComponent<Engine::Button>();
    // The back is the graphic that shows the button's pressed and disabled tints.
    button.SetTargetGraphic(&back);

    // Both pills take the same place, 178 to 242 from the top of the 250 high button, so the clips
    // below must never show them together.
    Engine::RectTransform& timer = Kit::PlaceFromTop(buttonRect.Object(), "GRP_Timer", {0, 178}, {220, 64});
    // The pills under the gift are part of the button: a tap on either reaches it.
    Kit::AddImage(timer, "UI/Button", Dark);
    // 32 points: a count of days and hours ("1096d 10h", a device clock far behind the server's) fits the pill.
    Engine::Label& timerText =
        Kit::AddLabel(Kit::Inset(timer.Object(), "TMP_Timer", 10), "", 32, Color::White());
    timerText.SetWordWrapping(false);
    Engine::RectTransform& ready = Kit::PlaceFromTop(buttonRect.Object(), "GRP_Ready", {0, 178}, {220, 64});
    Kit::AddImage(ready, "UI/Button", Palette::Green);
    Kit::AddLabel(Kit::Inset(ready.Object(), "TMP_Ready", 10), "COLLECT!", 32, Color::White())
        .SetWordWrapping(false);
    // Off in the template, so the two pills don't overlap before the animator has applied a clip.
    ready.Object().SetActive(false);

    auto controller = std::make_shared<Engine::AnimatorController>("DailyBonusView");
    // The view sets this parameter by the same constant, so the two can't drift apart.
    controller->AddParameter(DailyBonusView::State, Engine::AnimatorControllerParameterType::Int);
    auto& layer = controller->AddLayer("Base Layer");
    auto initial = Clip("Initial", 0.1f);
    // Before the first countdown value neither pill has anything true to say, so this state hides
    // both.
    Active(*initial, "BTN_Collect/GRP_Timer", false);
    Active(*initial, "BTN_Collect/GRP_Ready", false);
    auto counting = Clip("CountingDown", 0.1f);
    Active(*counting, "BTN_Collect/GRP_Timer", true);
    Active(*counting, "BTN_Collect/GRP_Ready", false);
    // As long as the pulse below, so the loop ends just where the curve does.
    auto readyClip = Clip("Ready", 1.2f);
    readyClip->SetWrapMode(Engine::WrapMode::Loop);
    Active(*readyClip, "BTN_Collect/GRP_Timer", false);
    Active(*readyClip, "BTN_Collect/GRP_Ready", true);
    // The gift swells by 8% until 0.6 s and is back at its own size at 1.2 s. The first and last
    // values are equal, so the loop has no jump.
    const Engine::AnimationCurve pulse(std::vector<Engine::Keyframe>{{0, 1}, {0.6f, 1.08f}, {1.2f, 1}});
    readyClip->SetCurve("BTN_Collect/IMG_Gift", "localScale.x", pulse);
    readyClip->SetCurve("BTN_Collect/IMG_Gift", "localScale.y", pulse);
    const std::vector<std::pair<int, std::shared_ptr<Engine::AnimationClip>>> states = {
        {DailyBonusView::Initial, initial},
        {DailyBonusView::CountingDown, counting},
        {DailyBonusView::Ready, readyClip}};
    // Gives the states "State0", "State1" and "State2", each entered when the parameter equals its
    // number. A new value in the view needs an entry in the table above to have any effect.
    for (const auto& [value, clip] : states) {
        const std::string state = "State" + std::to_string(value);
        layer.AddState(state, clip);
        // Coming from any state, one transition for each target is enough: 3 instead of 6 for all
        // pairs. Without the ban on entering itself, a state whose condition still holds could
        // restart over and over, and the pulse would never get going.
        layer.AddAnyStateTransition(state).SetCanTransitionToSelf(false).AddCondition(
            Engine::AnimatorConditionMode::Equals, static_cast<float>(value), DailyBonusView::State);
    }
    // Sits on the root, which is why the clip paths begin with "BTN_Collect".
    auto& animator = root.AddComponent<Engine::Animator>(controller);
    auto& view = root.AddComponent<DailyBonusView>();
    // The view reaches its parts by these pointers and not by name, so renaming an object affects
    // only the clip paths.
    view._animator = &animator;
    view._timerText = &timerText;
    view._collectButton = &button;
    return made;
}

std::shared_ptr<Engine::SceneTemplate> BuildPremiumBoostStatePanel() {
    auto made = Engine::SceneTemplate::Create<Engine::RectTransform>("PremiumBoostStatePanel");
    BuildPremiumBoostStatePanel(made->Root());
    return made;
}

PremiumBoostStatePanelView& BuildPremiumBoostStatePanel(Engine::SceneObject& root) {
    // The object passed in must already have a RectTransform; this is dereferenced without a test.
    auto& rootRect = *root.GetComponent<Engine::RectTransform>();
    rootRect.SetSizeDelta({940, 820});
    auto& view = root.AddComponent<PremiumBoostStatePanelView>();
    // Each look is a whole panel, so that nothing shows while the feature is off.
    const auto look = [&root](const char* name, const char* description, float height) -> Engine::SceneObject& {
        // The title band ends at 30 + 110 = 140 and the description at 160 + 70 = 230, so both
        // callers place their own parts from 250 down.
        Engine::RectTransform& rect = Kit::PlaceFromTop(root, name, {0, 0}, {940, height});
        Kit::AddImage(rect, "UI/Panel", Palette::Panel);
        Kit::AddImage(Kit::Place(rect.Object(), "IMG_Rim", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}),
                      "UI/Frame", Palette::Gold)
            .SetRaycastTarget(false);
        Engine::RectTransform& band = Kit::PlaceFromTop(rect.Object(), "IMG_Band", {0, 30}, {700, 110});
        Kit::AddImage(band, "UI/Button", Palette::Gold).SetRaycastTarget(false);
        Kit::AddLabel(Kit::Inset(band.Object(), "TMP_Title", 20), "PREMIUM BOOST", 58,
                      Color::FromBytes(0x4A, 0x25, 0x00));
        Kit::AddLabel(Kit::PlaceFromTop(rect.Object(), "TMP_Description", {0, 160}, {860, 70}), description, 38,
                      Palette::Soft);
        return rect.Object();
    };

    // The offer: its payout, its price and the buy button.
    Engine::SceneObject& purchase = look("GRP_Purchase", "A bigger daily bonus for 30 days!", 820);
    view._rewardView = &AddRewardRow(purchase, {0, 250}, 880, {Api::Coins, Api::BingoCredits});
    // Runs from 600 to 740, below the reward row and inside the look's height of 820.
    Engine::RectTransform& buyRect = Kit::PlaceFromTop(purchase, "BTN_Purchase", {0, 600}, {520, 140});
    Engine::Image& buyBack = Kit::AddImage(buyRect, "UI/Button", Palette::Green);
    auto& buy = buyRect.Object().AddComponent<Engine::Button>();
    buy.SetTargetGraphic(&buyBack);
    // Empty in the template; the view gets the label below and with it the place for the price.
    Engine::Label& price =
        Kit::AddLabel(Kit::Inset(buyRect.Object(), "TMP_Price", 20), "", 60, Color::White());
    price.SetWordWrapping(false);
    view._buttonPurchase = &buy;
    view._textPrice = &price;
    // The whole look is a single entry, so switching that object takes the title, the row and the
    // button with it.
    view._layersPurchase.emplace_back(&purchase);

    // The running boost: its streak, the bar to the mega reward and the time left.
    Engine::SceneObject& running = look("GRP_Active", "Your bigger daily bonus is on!", 520);
    view._textStreak =
        &Kit::AddLabel(Kit::PlaceFromTop(running, "TMP_Streak", {0, 250}, {860, 70}), "", 46, Color::White());
    // Fits between the streak, which ends at 320, and the time left, which starts at 410: the bar
    // covers 334 to 388.
    view._progressMegaBonus = &AddBar(running, "SLD_MegaBonus", {0, 334}, {760, 54});
    view._textEndTime =
        &Kit::AddLabel(Kit::PlaceFromTop(running, "TMP_EndTime", {0, 410}, {860, 64}), "", 40, Palette::Gold);
    view._layersActive.emplace_back(&running);
    return view;
}

std::shared_ptr<Engine::SceneTemplate> BuildPremiumBoostRewardPopUp() {
    RewardPopUpFrame frame = RewardPopUpFrame::Build("PremiumBoostRewardPopup", "MEGA REWARD",
                                                     "Your premium streak is complete!", 1000);
    Engine::SceneObject& root = frame.popUp->Root();
    auto& view = root.AddComponent<PremiumBoostRewardPopupView>();
    // The frame made the close button; the view only gets the pointer.
    view._closeButton = frame.closeButton;
    view._buttonSpeedUp = &frame.AddSpeedUpButton();
    // This circle and the multiplier's are centred 150 to either side of the middle. At 220 wide
    // each, that leaves 300 - 220 = 80 between them.
    Engine::RectTransform& streak = Kit::PlaceFromTop(*frame.panel, "GRP_Streak", {-150, 240}, {220, 220});
    Kit::AddImage(streak, "UI/Circle", Palette::Purple, Engine::ImageType::Simple).SetRaycastTarget(false);
    Kit::AddImage(Kit::Centred(streak.Object(), "IMG_Rim", {220, 220}), "UI/Ring", Palette::Gold,
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    // The number ends at 30 + 110 = 140, just where the "DAYS" caption begins, so the two read as
    // one block in the circle.
    view._textStreak = &Kit::AddLabel(Kit::PlaceFromTop(streak.Object(), "TMP_Streak", {0, 30}, {200, 110}),
                                      "", 96, Color::White());
    Kit::AddLabel(Kit::PlaceFromTop(streak.Object(), "TMP_Days", {0, 140}, {200, 44}), "DAYS", 32,
                  Palette::Gold);
    Engine::RectTransform& multiplier =
        Kit::PlaceFromTop(*frame.panel, "GRP_Multiplier", {150, 240}, {220, 220});
    Kit::AddImage(multiplier, "UI/Circle", Palette::Gold, Engine::ImageType::Simple).SetRaycastTarget(false);
    view._textMultiplier = &Kit::AddLabel(Kit::Centred(multiplier.Object(), "TMP_Multiplier", {200, 120}), "",
                                          96, Color::FromBytes(0x4A, 0x25, 0x00));
    // 60 narrower than the frame, which leaves 30 on either side.
    view._rewardView =
        &AddRewardRow(*frame.panel, {0, 490}, frame.width - 60, {Api::Coins, Api::BingoCredits});
    view._confirmButton = &frame.AddButton("BTN_Collect", "COLLECT", 0, 820, 480);
    return frame.popUp;
}

std::shared_ptr<Engine::SceneTemplate> BuildPremiumBoostCongratsPopUp() {
    RewardPopUpFrame frame =
        RewardPopUpFrame::Build("PremiumBoostCongratsPopup", "CONGRATULATIONS!",
                                "Your premium boost is on: a bigger daily bonus every day!", 890);
    Engine::SceneObject& root = frame.popUp->Root();
    auto& view = root.AddComponent<PremiumBoostCongratsPopupView>();
    view._closeButton = frame.closeButton;
    AddGiftPicture(*frame.panel, "IMG_Gift", {0, 230}, 170, GiftRed, true);
    view._rewardView =
        &AddRewardRow(*frame.panel, {0, 430}, frame.width - 60, {Api::Coins, Api::BingoCredits});
    // Its caption differs from the mega reward's "COLLECT", but the button goes into the same kind
    // of field, _confirmButton.
    view._confirmButton = &frame.AddButton("BTN_Ok", "GREAT!", 0, 730, 480);
    return frame.popUp;
}

std::shared_ptr<Engine::SceneTemplate> BuildPremiumBoostOfferItem() {
    // The store's builder does the whole layout, and the function only picks the view class, which
    // has to derive from StoreOfferItemView.
    return StoreTemplates::BuildOfferItem([](Engine::SceneObject& root) -> StoreOfferItemView& {
        return root.AddComponent<PremiumBoostOfferItemView>();
    });
}

// Each entry gets a function that builds the template rather than a finished one. The names come
// from shared constants, so code that asks for a template should use the same constant and not a
// string of its own.
void Add(Engine::AssetCatalog& catalog) {
    LogInBonusTemplates::Add(catalog);
    catalog.Add<Engine::SceneTemplate>(std::string(EconomyTemplates::DailyBonusRewardPopUp),
                                       [] { return BuildDailyBonusPopUp(); });
    catalog.Add<Engine::SceneTemplate>(std::string(PremiumBoostRewardPopUp),
                                       [] { return BuildPremiumBoostRewardPopUp(); });
    catalog.Add<Engine::SceneTemplate>(std::string(DailyBonusButton), [] { return BuildDailyBonusButton(); });
    catalog.Add<Engine::SceneTemplate>(std::string(PremiumBoostCongratsPopUp),
                                       [] { return BuildPremiumBoostCongratsPopUp(); });
    // Picks the overload without arguments, which makes a root of its own for the panel.
    catalog.Add<Engine::SceneTemplate>(std::string(PremiumBoostStatePanel),
                                       [] { return BuildPremiumBoostStatePanel(); });
}

}  // namespace Tovak::Application::Views::DailyTemplates
