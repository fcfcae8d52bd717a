/*
 * Builds the auto-daub badge in code: the objects, the view's references to them and the animator
 * that decides what is visible. The animator's clips find the parts by path from the badge's
 * object, so the names given to the children and the paths in the controller have to agree. The
 * view drives the result through the integer "state" and writes the texts left empty here.
 */
#include "bingo/views/autodaub/AutoDaubTemplate.h"

#include <algorithm>
#include <string>
#include <vector>

#include "bingo/views/ClipKit.h"
#include "bingo/views/RoundScreenColors.h"
#include "bingo/views/WorldShapes.h"
#include "bingo/views/autodaub/AutoDaubView.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/WorldText.h"

namespace Tovak::BingoClient {

namespace {

namespace Colors = RoundScreenColors;
using ClipKit::Active;
using ClipKit::Clip;
using Engine::AnimationCurve;
using Engine::Color;
using Engine::Keyframe;
using State = AutoDaubView::TimerState;

const Color Green = Color::FromBytes(0x43, 0xA0, 0x47);
const Color Orange = Color::FromBytes(0xFB, 0x8C, 0x00);

// The parts each state shows.
struct Look {
    // Its number is the value of "state" that leads to this look.
    State state;
    const char* name;
    std::vector<std::string> shown;
};

// Makes one short clip per look plus the entry pop. The mark, the label and the back are not
// listed as parts, as they come and go with GRP_Content.
std::shared_ptr<Engine::AnimatorController> Controller() {
    const std::vector<std::string> parts{"GRP_Content", "GRP_Content/TXT_Time", "GRP_Content/TXT_Hurry",
                                         "GRP_Content/BTN_Buy", "GRP_Content/TXT_Free"};
    const std::vector<Look> looks{
        {State::Hide, "Hide", {}},
        {State::ShowCounter, "ShowCounter", {"GRP_Content", "GRP_Content/TXT_Time"}},
        {State::ShowTimeout, "ShowTimeout", {"GRP_Content", "GRP_Content/TXT_Time", "GRP_Content/TXT_Hurry"}},
        {State::ShowBuyButton, "ShowBuyButton", {"GRP_Content", "GRP_Content/BTN_Buy"}},
        {State::ShowFree, "ShowFree", {"GRP_Content", "GRP_Content/TXT_Free"}},
    };
    auto controller = ClipKit::StateController("AutoDaub");
    auto& layer = controller->AddLayer("Base Layer");
    for (const Look& look : looks) {
        auto clip = Clip(std::string("AutoDaub") + look.name, 0.2f);
        // Each clip writes every part, on or off, so nothing shown by the previous state stays
        // behind. ShowTimeout, for example, turns on the content, the time and the hurry text, and
        // turns off the buy button and the free text.
        for (const std::string& part : parts) {
            Active(*clip, part, std::find(look.shown.begin(), look.shown.end(), part) != look.shown.end());
        }
        layer.AddState(look.name, clip);
        ClipKit::AddStateOn(layer, look.name, static_cast<int>(look.state));
    }
    // The free level reached: the badge pops before the timer takes over.
    auto entry = Clip("AutoDaubBuyEntry", 0.4f);
    // No value of "state" is tied to this clip; the view plays it by its full name, made of the
    // layer's and the state's names. Renaming either here means changing
    // AutoDaubView::BuyEntryState.
    Active(*entry, "GRP_Content", true);
    // Grows from 0.6 past full size to 1.15 at 0.25 s, then settles at 1, the badge's normal
    // scale.
    ClipKit::Scale(*entry, "GRP_Content",
                   AnimationCurve({Keyframe(0, 0.6f), Keyframe(0.25f, 1.15f), Keyframe(0.4f, 1)}));
    layer.AddState("BuyAutoDaub Entry", entry);
    layer.SetDefaultState("Hide");
    return controller;
}

}  // namespace

AutoDaubView& BuildAutoDaubView(Engine::SceneObject& object) {
    auto& view = object.AddComponent<AutoDaubView>();
    Engine::SceneObject& content = object.CreateChild("GRP_Content");
    // The whole badge takes the tap; the view decides by its state whether it buys.
    view._buyButton = &WorldShapes::MakeButton(
        WorldShapes::AddSprite(content, "IMG_Back", "Card/Button", Colors::Dim, {0, 0}, 20, {3.6f, 1}));
    WorldShapes::AddSprite(content, "IMG_Mark", "Card/AutoDaub", Colors::Gold, {-1.3f, 0}, 21)
        .GetTransform()
        .SetLocalScale({0.8f, 0.8f, 1});
    WorldShapes::AddSprite(content, "IMG_Check", "Card/Check", Colors::Gold, {-1.3f, 0}, 22)
        .GetTransform()
        .SetLocalScale({0.7f, 0.7f, 1});
    WorldShapes::AddText(content, "TXT_Label", "AUTO", 2.2f, Colors::Soft, {0.25f, 0.22f}, 21);
    view._text = &WorldShapes::AddText(content, "TXT_Time", "", 3.2f, Color::White(), {0.25f, -0.18f}, 21);
    // The view keeps no reference to this text, because its wording is fixed and the clips alone
    // switch it.
    WorldShapes::AddText(content, "TXT_Hurry", "EXTEND!", 2.2f, Orange, {1.45f, 0.32f}, 22);
    view._freeTillLevelText =
        &WorldShapes::AddText(content, "TXT_Free", "", 2.4f, Colors::Gold, {0.25f, -0.18f}, 21);
    // Only a picture with a label: it gets no button of its own, and taps are taken by IMG_Back
    // beneath it.
    auto& buy =
        WorldShapes::AddSprite(content, "BTN_Buy", "Card/Button", Green, {0.3f, -0.18f}, 21, {2.2f, 0.55f});
    WorldShapes::AddText(buy.Object(), "TXT_Label", "GET IT", 2.4f, Color::White(), {0, -0.02f}, 22);
    // Sits on the badge's object, not on the content, since the clip paths start with the child
    // GRP_Content and the content itself is switched off in Hide.
    auto& animator = object.AddComponent<Engine::Animator>();
    animator.SetController(Controller());
    view._animator = &animator;
    return view;
}

}  // namespace Tovak::BingoClient
