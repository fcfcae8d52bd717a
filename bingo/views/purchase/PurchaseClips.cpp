/*
 * Builds the purchase panel's animator controllers and legacy clips from keyframes in code. Each
 * controller function makes its clips, adds them as states to a layer and ties each state to a
 * value of the integer "state" through AddStateOn; the panel's buddy layer uses a bool instead.
 * Clips find their targets by object path, so a name changed in the templates has to change here
 * too. A property that one state alters is generally set again by the others, so that a state
 * looks the same whichever one came before it.
 */
#include "bingo/views/purchase/PurchaseClips.h"

#include <algorithm>
#include <string>

#include "bingo/views/ClipKit.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Color.h"

namespace Tovak::BingoClient::PurchaseClips {

namespace {

using ClipKit::Active;
using ClipKit::AddStateOn;
using ClipKit::Clip;
using ClipKit::Scale;
using ClipKit::StateController;
using ClipKit::Tint;
using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::AnimatorConditionMode;
using Engine::Keyframe;

}  // namespace

// Buying starts at scale 1, where Shown ends, so going from one to the other makes no jump. Shown
// starts at 0.8, overshoots to 1.04 at 0.2 s and settles on 1.
std::shared_ptr<Engine::AnimatorController> Panel() {
    const std::string content = "GRP_Content";
    auto hidden = Clip("BuyCardsHidden", 0.1f);
    Active(*hidden, content, false);
    auto buying = Clip("BuyCardsBuying", 0.2f);
    Active(*buying, content, true);
    Scale(*buying, content, AnimationCurve::EaseInOut(0, 1, 0.2f, 0.96f));
    auto shown = Clip("BuyCardsShown", 0.3f);
    Active(*shown, content, true);
    Scale(*shown, content, AnimationCurve({Keyframe(0, 0.8f), Keyframe(0.2f, 1.04f), Keyframe(0.3f, 1)}));

    auto controller = StateController("BuyCards");
    controller->AddParameter("isBuddy", Engine::AnimatorControllerParameterType::Bool);
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Hidden", hidden);
    layer.AddState("Buying", buying);
    layer.AddState("Shown", shown);
    AddStateOn(layer, "Hidden", 0);
    AddStateOn(layer, "Buying", 1);
    AddStateOn(layer, "Shown", 2);

    const std::string buddy = content + "/GRP_Buddy";
    auto buddyOff = Clip("BuyCardsBuddyOff", 0.1f);
    Active(*buddyOff, buddy, false);
    auto buddyOn = Clip("BuyCardsBuddyOn", 0.25f);
    Active(*buddyOn, buddy, true);
    Scale(*buddyOn, buddy, AnimationCurve::EaseInOut(0, 0.6f, 0.25f, 1));
    // A layer of its own lets the buddy mark change while the panel keeps its state. The mark is a
    // child of "GRP_Content", so a hidden panel hides it whatever this layer says.
    auto& buddyLayer = controller->AddLayer("Buddy");
    buddyLayer.AddState("Off", buddyOff)
        .AddTransition("On")
        .AddCondition(AnimatorConditionMode::If, 0, "isBuddy");
    buddyLayer.AddState("On", buddyOn)
        .AddTransition("Off")
        .AddCondition(AnimatorConditionMode::IfNot, 0, "isBuddy");
    return controller;
}

std::shared_ptr<Engine::AnimatorController> CardPackage() {
    const std::string content = "GRP_Content";
    auto hide = Clip("PackageHide", 0.1f);
    Active(*hide, content, false);
    auto disappear = Clip("PackageDisappear", 0.25f);
    // Two keys a millisecond apart make a near step: the content stays active while it shrinks and
    // goes off only at the end. A plain slope from 1 to 0 would not hold it fully on until then.
    disappear->SetCurve(content, "active",
                        AnimationCurve({Keyframe(0, 1), Keyframe(0.249f, 1), Keyframe(0.25f, 0)}));
    Scale(*disappear, content, AnimationCurve::EaseInOut(0, 1, 0.25f, 0));
    auto appear = Clip("PackageAppear", 0.3f);
    Active(*appear, content, true);
    Scale(*appear, content, AnimationCurve({Keyframe(0, 0), Keyframe(0.2f, 1.1f), Keyframe(0.3f, 1)}));
    auto select = Clip("PackageSelect", 0.3f);
    Active(*select, content, true);
    Active(*select, content + "/IMG_Selected", true);
    // Ends at 1.08 rather than 1, so a selected package stays slightly larger than the others.
    Scale(*select, content, AnimationCurve({Keyframe(0, 1), Keyframe(0.15f, 1.15f), Keyframe(0.3f, 1.08f)}));
    auto fly = Clip("PackageFly", 0.5f);
    Active(*fly, content, true);
    fly->SetCurve(content, "localPosition.y", AnimationCurve::EaseInOut(0, 0, 0.5f, 3));
    Scale(*fly, content, AnimationCurve::EaseInOut(0, 1, 0.5f, 0.4f));
    auto shake = Clip("PackageShake", 0.4f);
    Active(*shake, content, true);
    shake->SetCurve(content, "localEulerAngles.z",
                    AnimationCurve({Keyframe(0, 0), Keyframe(0.1f, 8), Keyframe(0.2f, -8), Keyframe(0.3f, 5),
                                    Keyframe(0.4f, 0)}));

    // Each state but the flight stands at the button's place; only selection shows the gold rim.
    for (const auto& clip : {hide, disappear, appear, select, shake}) {
        // The flight leaves the content 3 units up, so the other states have to write 0 or a
        // package shown after a flight could stay there.
        clip->SetCurve(content, "localPosition.y", AnimationCurve::Constant(0, clip->Length(), 0));
    }
    // Select is left out because it turns the rim on itself.
    for (const auto& clip : {hide, disappear, appear, fly, shake}) {
        Active(*clip, content + "/IMG_Selected", false);
    }
    auto controller = StateController("CardPackage");
    auto& layer = controller->AddLayer("Base Layer");
    const std::pair<const char*, std::shared_ptr<AnimationClip>> states[] = {
        {"Hide", hide}, {"Disappear", disappear}, {"Appear", appear}, {"Select", select},
        {"Fly", fly},   {"Shake", shake}};
    // Paired by index with states, so both arrays need the same length and order: Hide is -1, Fly
    // is 3 and Shake is 1001.
    const int values[] = {-1, 0, 1, 2, 3, 1001};
    for (std::size_t index = 0; index < std::size(values); ++index) {
        layer.AddState(states[index].first, states[index].second);
        AddStateOn(layer, states[index].first, values[index]);
    }

    const std::string ribbon = content + "/GRP_BigWin";
    auto bigWinOff = Clip("PackageBigWinOff", 0.1f);
    Active(*bigWinOff, ribbon, false);
    auto bigWinOn = Clip("PackageBigWinOn", 0.3f);
    Active(*bigWinOn, ribbon, true);
    Scale(*bigWinOn, ribbon, AnimationCurve({Keyframe(0, 0.5f), Keyframe(0.2f, 1.15f), Keyframe(0.3f, 1)}));
    // Both layers listen to the same integer with separate values. Setting 2001 shows the ribbon
    // and matches no base state, and setting 2 selects the package without matching a ribbon
    // state.
    auto& bigWin = controller->AddLayer("BigWin");
    bigWin.AddState("HideBigWin", bigWinOff);
    bigWin.AddState("ShowBigWin", bigWinOn);
    AddStateOn(bigWin, "HideBigWin", 2000);
    AddStateOn(bigWin, "ShowBigWin", 2001);
    return controller;
}

// Makes one state per count from 0 to slots, so eight slots give nine states. Rows after the first
// all take the lower place, so slots must not exceed twice rowLength; rowLength must be above 0,
// as it divides.
std::shared_ptr<Engine::AnimatorController> Icons(int slots, int rowLength, float spacing, float fitWidth,
                                                  float iconWidth) {
    auto controller = StateController("CardIcons");
    auto& layer = controller->AddLayer("Base Layer");
    for (int count = 0; count <= slots; ++count) {
        auto clip = Clip("CardIcons" + std::to_string(count), 0.25f);
        // A line of the count's icons wider than the room given draws them closer, overlapping, at their
        // size.
        const int inLine = std::min(count, rowLength);
        // Width from the first icon's left edge to the last one's right edge. With spacing and
        // iconWidth 1.02 and fitWidth about 2.78, two icons take 2.04 and keep their spacing;
        // three take 3.06, so their step drops to (2.78 - 1.02) / 2 = 0.88, and eight use about
        // 0.25.
        const float lineWidth = static_cast<float>(inLine - 1) * spacing + iconWidth;
        // A single icon has no gap to shrink, and the inLine test also keeps the division away
        // from zero.
        const float step = fitWidth > 0 && lineWidth > fitWidth && inLine > 1
                               ? (fitWidth - iconWidth) / static_cast<float>(inLine - 1)
                               : spacing;
        // Goes over all slots, not just the count, so that icons left from a larger count are
        // switched off.
        for (int icon = 0; icon < slots; ++icon) {
            const std::string path = "IMG_Icon_" + std::to_string(icon);
            const bool shown = icon < count;
            Active(*clip, path, shown);
            if (!shown) {
                continue;
            }
            // Each row is centred on what it shows.
            const int row = icon / rowLength;
            // The last row may be short: with six icons in rows of four, row 1 holds 6 - 4 = 2,
            // placed at -0.5 and 0.5 steps, while row 0 runs from -1.5 to 1.5 steps.
            const int inRow = std::min(rowLength, count - row * rowLength);
            const float x =
                (static_cast<float>(icon % rowLength) - (static_cast<float>(inRow) - 1) / 2) * step;
            // One row sits in the middle; two rows sit above and below it.
            const float y = count <= rowLength ? 0 : (row == 0 ? spacing * 0.62f : -spacing * 0.62f);
            clip->SetCurve(path, "localPosition.x", AnimationCurve::Constant(0, 0.25f, x));
            clip->SetCurve(path, "localPosition.y", AnimationCurve::Constant(0, 0.25f, y));
            // Only the newest icon pops in; the rest hold scale 1, so adding one card does not
            // make the whole row bounce.
            Scale(*clip, path,
                  icon == count - 1
                      ? AnimationCurve({Keyframe(0, 0.5f), Keyframe(0.18f, 1.1f), Keyframe(0.25f, 1)})
                      : AnimationCurve::Constant(0, 0.25f, 1));
        }
        const std::string state = "Count" + std::to_string(count);
        layer.AddState(state, clip);
        AddStateOn(layer, state, count);
    }
    return controller;
}

std::shared_ptr<Engine::AnimatorController> Badge() {
    const std::string icon = "IMG_Icon";
    auto off = Clip("BadgeOff", 0.1f);
    Active(*off, icon, false);
    auto unlock = Clip("BadgeUnlock", 0.5f);
    Active(*unlock, icon, true);
    // White is written out here and in the later coloured states because GreyedOut changes the
    // tint, which would otherwise carry over.
    Tint(*unlock, icon, Engine::Color::White());
    Scale(*unlock, icon, AnimationCurve({Keyframe(0, 0), Keyframe(0.35f, 1.25f), Keyframe(0.5f, 1)}));
    auto greyed = Clip("BadgeGreyedOut", 0.2f);
    Active(*greyed, icon, true);
    Tint(*greyed, icon, Engine::Color(0.42f, 0.4f, 0.48f, 0.85f));
    Scale(*greyed, icon, AnimationCurve::Constant(0, 0.2f, 0.85f));
    auto colored = Clip("BadgeColored", 0.2f);
    Active(*colored, icon, true);
    Tint(*colored, icon, Engine::Color::White());
    // Grows from 0.85, the scale GreyedOut holds, so a badge going from grey to coloured does not
    // jump.
    Scale(*colored, icon, AnimationCurve::EaseInOut(0, 0.85f, 0.2f, 1));
    auto animated = Clip("BadgeAnimated", 1.2f);
    animated->SetWrapMode(Engine::WrapMode::Loop);
    Active(*animated, icon, true);
    Tint(*animated, icon, Engine::Color::White());
    // The first and last keys are equal, here and in the tilt below, so the loop has no visible
    // seam.
    Scale(*animated, icon, AnimationCurve({Keyframe(0, 1), Keyframe(0.6f, 1.15f), Keyframe(1.2f, 1)}));
    animated->SetCurve(
        icon, "localEulerAngles.z",
        AnimationCurve({Keyframe(0, 0), Keyframe(0.3f, 8), Keyframe(0.9f, -8), Keyframe(1.2f, 0)}));

    auto controller = StateController("Badge");
    auto& layer = controller->AddLayer("Base Layer");
    const std::pair<const char*, std::shared_ptr<AnimationClip>> states[] = {{"Off", off},
                                                                             {"Unlock", unlock},
                                                                             {"GreyedOut", greyed},
                                                                             {"Colored", colored},
                                                                             {"Animated", animated}};
    // Values follow the array's order: Off 0, Unlock 1, GreyedOut 2, Colored 3, Animated 4. Moving
    // an entry changes the number callers must set, and Off has to stay first because value 0 is
    // what hides the disc and the label.
    int value = 0;
    for (const auto& [name, clip] : states) {
        // The disc behind the icon and the label go with it.
        Active(*clip, "IMG_Back", value != 0);
        Active(*clip, "TMP_Label", value != 0);
        layer.AddState(name, clip);
        AddStateOn(layer, name, value++);
    }
    return controller;
}

// Only "GRP_Picker" is switched, so its siblings under the same object, such as the feature lock,
// keep their own active state.
std::shared_ptr<Engine::AnimatorController> Picker() {
    const std::string picker = "GRP_Picker";
    auto hidden = Clip("PickerHidden", 0.1f);
    Active(*hidden, picker, false);
    auto shown = Clip("PickerShown", 0.25f);
    Active(*shown, picker, true);
    Scale(*shown, picker, AnimationCurve::EaseInOut(0, 0.9f, 0.25f, 1));
    auto controller = StateController("MultiplierPicker");
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Hidden", hidden);
    layer.AddState("Shown", shown);
    AddStateOn(layer, "Hidden", 0);
    AddStateOn(layer, "Shown", 1);
    return controller;
}

// Ends at 1.4 and stays there; ItemDimm starts from 1.4 and returns to 1, so the two are meant to
// play in that order on the same dot, and a changed peak has to change in both.
std::shared_ptr<Engine::AnimationClip> ItemUpdate() {
    auto clip = Clip("MultiplierItemUpdate", 0.2f);
    Scale(*clip, "IMG_Dot", AnimationCurve::EaseInOut(0, 1, 0.2f, 1.4f));
    return clip;
}

std::shared_ptr<Engine::AnimationClip> ItemDimm() {
    auto clip = Clip("MultiplierItemDimm", 0.2f);
    Scale(*clip, "IMG_Dot", AnimationCurve::EaseInOut(0, 1.4f, 0.2f, 1));
    return clip;
}

std::shared_ptr<Engine::AnimationClip> ItemUnlock() {
    auto clip = Clip("MultiplierItemUnlock", 0.6f);
    clip->SetCurve(
        "IMG_Lock", "localEulerAngles.z",
        AnimationCurve({Keyframe(0, 0), Keyframe(0.15f, 20), Keyframe(0.3f, -20), Keyframe(0.6f, 0)}));
    Scale(*clip, "IMG_Lock", AnimationCurve({Keyframe(0, 1), Keyframe(0.4f, 1.3f), Keyframe(0.6f, 0)}));
    return clip;
}

}  // namespace Tovak::BingoClient::PurchaseClips
