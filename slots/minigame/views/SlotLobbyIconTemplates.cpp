/*
 * Builds the lobby icons in code and wires the references their views need. BuildIcon makes the
 * part both kinds share: face, symbol, name and hidden lock. BuildGameIcon adds the lock's button,
 * the download prompt, the progress overlay and the hint bubble, while the mini game's icon takes
 * the shared part as it is. Progress travels from the view to the animator's float, and from there
 * ProgressBarFill turns it into the bar's width. Injection has to follow the building, because the
 * view's Init reads the play button.
 */
#include "slots/minigame/views/SlotLobbyIconTemplates.h"

#include <algorithm>
#include <memory>
#include <string>

#include "framework/contracts/IInventoryViewModel.h"
#include "framework/ui/ViewKit.h"
#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/enums.pb.h"
#include "room/contracts/views/InfoBubbleTemplate.h"
#include "room/contracts/views/InfoBubbleView.h"
#include "slots/contracts/ISlotContainerViewModel.h"
#include "slots/minigame/views/SlotLobbyGameIconView.h"
#include "slots/minigame/views/SlotLobbyMiniGameIconView.h"

namespace Tovak::Views::SlotLobbyIconTemplates {

namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;

constexpr Color Dim = Color(0.08f, 0.03f, 0.16f, 0.72f);
// More opaque than Dim, as the lock has to hide the symbol beneath it.
constexpr Color LockDim = Color(0.08f, 0.03f, 0.16f, 0.86f);

// The progress bar's fill: its right edge at the animator's "NormilizedTime" of the bar's width.
class ProgressBarFill final : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::RectTransform> _fill;
    using Level = Di::Level<ProgressBarFill>;
    using References = Engine::References<&ProgressBarFill::_animator, &ProgressBarFill::_fill>;

protected:
    // Polls the animator on each late update, so the view only has to set the parameter and needs
    // no reference to the fill.
    void OnLateUpdate() override {
        Engine::Animator* animator = _animator.Get();
        Engine::RectTransform* fill = _fill.Get();
        if (animator == nullptr || fill == nullptr) {
            return;
        }
        const float value =
            std::clamp(animator->GetFloat(SlotLobbyGameIconView::NormalizedTimeParameter), 0.0f, 1.0f);
        // The fill's left anchor stays at 0 and its size delta is zero, so this anchor alone sets
        // the width: 0.25 on the 240-unit bar gives 60 units.
        fill->SetAnchorMax({value, 1});
    }
};

// Made on the first call and shared by every game icon; each bar has an Animator of its own that
// plays it. The parameter starts at 0, so a new bar is empty. The name comes from the view's
// constant, which keeps writer and reader on the same parameter.
std::shared_ptr<Engine::AnimatorController> ProgressController() {
    static const std::shared_ptr<Engine::AnimatorController> made = [] {
        auto controller = std::make_shared<Engine::AnimatorController>("SlotLobbyProgress");
        controller->AddParameter(SlotLobbyGameIconView::NormalizedTimeParameter,
                                 Engine::AnimatorControllerParameterType::Float, 0);
        controller->AddLayer("Base Layer").AddState("Progress");
        return controller;
    }();
    return made;
}

const char* GameName(Api::SlotGameId id) {
    switch (id) {
        case Api::goldvale:
            return "GOLDVALE";
        case Api::sunqueen:
            return "SUNQUEEN";
        // Another id still gets a usable icon; the text also ends up in the object's name, here
        // "SlotLobbyIcon_SLOTS".
        default:
            return "SLOTS";
    }
}

// Sunqueen has its own colour and every other id shares the second one, so a new game needs a case
// here to stand out.
Color GameColor(Api::SlotGameId id) {
    return id == Api::sunqueen ? Color::FromBytes(0xF4, 0x51, 0x1E) : Color::FromBytes(0xF9, 0xA8, 0x25);
}

// Anchors on the parent's corners with a zero size delta make the child exactly as large as the
// parent and keep it so when the parent is resized.
Engine::RectTransform& Stretch(Engine::SceneObject& parent, std::string name) {
    auto& rect = parent.CreateChild<Engine::RectTransform>(std::move(name));
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return rect;
}

// The icon's face as its play button, its name under a symbol; the lock over it, hidden.
template <class TView>
TView& BuildIcon(Engine::SceneObject& parent, const std::string& name, const char* glyph, Color color,
                 Engine::Vector2 at) {
    Engine::RectTransform& rect = Kit::PlaceFromTop(parent, "SlotLobbyIcon_" + name, at, IconSize);
    auto& view = rect.Object().AddComponent<TView>();
    Engine::Image& face = Kit::AddImage(rect, "UI/Panel", color);
    auto& play = rect.Object().AddComponent<Engine::Button>();
    // The face is the graphic the button tints, so the open and locked colours show on the whole
    // icon.
    play.SetTargetGraphic(&face);
    view._playButton = &play;
    Engine::RectTransform& symbol =
        Kit::Place(rect.Object(), "IMG_Symbol", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -50}, {170, 170});
    // The circle hangs 50 below the top edge and is 170 high, so its centre lies 50 + 85 = 135
    // down.
    Kit::AddImage(symbol, "UI/Circle", Color(1, 1, 1, 0.9f), Engine::ImageType::Simple);
    Kit::AddLabel(Kit::Centred(symbol.Object(), "TMP_Symbol", {170, 170}), glyph, 110, color);
    Engine::RectTransform& title =
        Kit::Place(rect.Object(), "TMP_Name", {0, 0}, {1, 0}, {0.5f, 0}, {0, 70}, {-24, 70});
    // The title's rect is 24 narrower than the icon, 276 of 300 units, and spans 70 to 140 above
    // the bottom edge.
    Kit::AddLabel(title, name, 38, Color::White());

    // Over the symbol's place: the dim overlay hides the symbol under the word.
    Engine::RectTransform& lock = Stretch(rect.Object(), "GRP_Lock");
    Kit::AddImage(lock, "UI/Panel", LockDim);
    Engine::RectTransform& padlock =
        Kit::Place(lock.Object(), "TMP_Lock", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -135}, {260, 80});
    // Centred 135 below the top, the same point as the symbol's centre.
    Kit::AddLabel(padlock, "LOCKED", 48, Kit::Palette::Gold);
    // Hidden to match a play button that starts interactable in its open colours. The view acts
    // only when the lock's state changes, so a lock built visible would leave the button open
    // beneath it.
    lock.Object().SetActive(false);
    view._lock = &lock.Object();
    return view;
}

}  // namespace

SlotLobbyGameIconView& BuildGameIcon(Engine::SceneObject& parent, Api::SlotGameId id, Engine::Vector2 at,
                                     Engine::SceneObject& bubbleParent) {
    auto& view = BuildIcon<SlotLobbyGameIconView>(parent, GameName(id), "7", GameColor(id), at);
    view._slotGameId = id;
    Engine::SceneObject& icon = view.Object();
    // The lock fills the icon and carries its own button, so a tap on a locked icon can still be
    // answered while the play button is disabled. Its target graphic is the dim image BuildIcon
    // put on the same object.
    auto& lockButton = view._lock->AddComponent<Engine::Button>();
    lockButton.SetTargetGraphic(view._lock->GetComponent<Engine::Image>());
    view._lockedButton = &lockButton;

    // The prompt: a button across the icon's lower half.
    Engine::RectTransform& prompt =
        Kit::Place(icon, "GRP_ManualDownload", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 170});
    // The panel is 170 high from the bottom edge, so it covers the game's name while the prompt is
    // up.
    Kit::AddImage(prompt, "UI/Panel", Dim);
    Engine::RectTransform& download = Kit::Place(prompt.Object(), "BTN_Download", {0.5f, 0.5f}, {0.5f, 0.5f},
                                                 {0.5f, 0.5f}, {0, 0}, {272, 100});
    Engine::Image& downloadFace = Kit::AddImage(download, "UI/Button", Kit::Palette::Green);
    auto& downloadButton = download.Object().AddComponent<Engine::Button>();
    downloadButton.SetTargetGraphic(&downloadFace);
    Kit::AddLabel(Kit::Inset(download.Object(), "TMP_Download", 10), "DOWNLOAD", 34, Color::White());
    // Hidden until the view finds, at a state change, that the game needs a manual download.
    prompt.Object().SetActive(false);
    view._manualDownload = &prompt.Object();
    view._manualDownloadButton = &downloadButton;

    // The progress overlay: "LOADING" over a bar filled to the animator's "NormilizedTime".
    Engine::RectTransform& loading = Stretch(icon, "GRP_Loading");
    Kit::AddImage(loading, "UI/Panel", Dim);
    Kit::AddLabel(
        Kit::Place(loading.Object(), "TMP_Loading", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 10}, {-24, 60}),
        "LOADING", 42, Color::White());
    Engine::RectTransform& bar =
        Kit::Place(loading.Object(), "IMG_Bar", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, -10}, {240, 36});
    // The bar hangs 10 below the overlay's middle and the label stands 10 above it, leaving a gap
    // of 20 between them.
    Kit::AddImage(bar, "UI/Panel", Kit::Palette::Ink);
    auto& fill = bar.Object().CreateChild<Engine::RectTransform>("IMG_Fill");
    // Both anchors start on the left edge, so the fill has the bar's full height and no width
    // until ProgressBarFill moves the right one.
    fill.SetAnchors({0, 0}, {0, 1});
    fill.SetPivot({0, 0.5f});
    fill.SetSizeDelta({0, 0});
    Kit::AddImage(fill, "UI/Panel", Kit::Palette::Green);
    auto& animator = bar.Object().AddComponent<Engine::Animator>();
    animator.SetController(ProgressController());
    // Placed on the bar, inside the overlay, so it belongs to the part that is hidden when no
    // download is followed.
    auto& follow = bar.Object().AddComponent<ProgressBarFill>();
    follow._animator = &animator;
    follow._fill = &fill;
    loading.Object().SetActive(false);
    view._loading = &loading.Object();
    view._progressBarAnimator = &animator;

    // Every game icon gets a bubble of its own. It goes under a separate parent because a child of
    // the icon could be covered by the icons built after it.
    view._infoBubble = &Application::InfoBubbleTemplate::Build(bubbleParent);
    return view;
}

SlotLobbyMiniGameIconView& BuildMiniGameIcon(Engine::SceneObject& parent, Engine::Vector2 at) {
    // The lock gets no button here, so a tap on a locked mini game has no hint to show.
    return BuildIcon<SlotLobbyMiniGameIconView>(parent, "MINI GAME", "\u2605", Kit::Palette::Teal, at);
}

}  // namespace Tovak::Views::SlotLobbyIconTemplates
