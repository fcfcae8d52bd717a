/*
 * Builds two scene templates in code: the incubator panel and its introduction pop-up. Build lays
 * out the panel and calls Slot for each incubator; Slot makes its states through StateObject,
 * StateLine and ActionButton. The parts that the components work with later are stored as pointers
 * in their fields while the tree is being built, so a new part needs both its object and its field
 * set here. Only the starting look is fixed here: hidden states, and texts that are empty or
 * placeholders.
 */
#include "collections/eggs/views/EggsIncubatorTemplate.h"

#include <string>

#include "collections/eggs/views/EggIncubatorStates.h"
#include "collections/eggs/views/EggPictureTemplate.h"
#include "collections/eggs/views/EggRarityController.h"
#include "collections/eggs/views/EggsController.h"
#include "collections/eggs/views/EggsIncubatorIntroPopUpView.h"
#include "collections/eggs/views/EggsIncubatorLocked.h"
#include "collections/eggs/views/IncubatorController.h"
#include "collections/views/CollectionsViewKit.h"
#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/LayoutIntent.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views::EggsIncubatorTemplate {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Engine::RectTransform;

// The row of slots takes 4 * 150 + 3 * 12 = 636 units, and Slot adds a margin of 20 at the right,
// so it reaches 656 units in from the panel's right edge. The count drives both the loop in Build
// and the offsets in Slot, so the row grows to the left when it is raised.
constexpr int SlotCount = 4;
constexpr float SlotWidth = 150;
constexpr float SlotHeight = 190;
constexpr float SlotGap = 12;
constexpr Color Silver = Color::FromBytes(0xC9, 0xD1, 0xDE);
constexpr Color Shade = Color(0, 0, 0, 0.55f);

// Fills the whole parent: the anchors sit at its opposite corners and the size adds nothing to
// them.
RectTransform& Stretched(Engine::SceneObject& parent, std::string name) {
    return Kit::Place(parent, std::move(name), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

// The picture belongs to the slot and not to one of its states, so it stays in place when the
// states are switched. The empty state's ring uses the same offset and size to mark where an egg
// would lie.
EggRarityController& EggPicture(Engine::SceneObject& slot) {
    return EggPictureTemplate::Build(slot, "GRP_Egg", {0, 12}, {72, 92});
}

// The state's one action button at the slot's foot, with its caption.
Engine::Button& ActionButton(Engine::SceneObject& state, Color color, const std::string& caption,
                             Color captionColor, Engine::Label** label = nullptr) {
    // The slot's column is packed tightly: the picture runs from 12 to 104, the line from 104 to
    // 138 and this button from 142 to 184, within a slot height of 190. Changing one offset means
    // checking the others.
    RectTransform& rect = Kit::PlaceFromTop(state, "BTN_Action", {0, 142}, {144, 42});
    Engine::Image& face = Kit::AddImage(rect, "UI/Pill", color);
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&face);
    Engine::Label& text =
        Kit::AddLabel(Kit::Inset(rect.Object(), "TMP_Caption", 6), caption, 20, captionColor);
    text.SetWordWrapping(false);
    // Callers that must rewrite the caption later ask for it here; the others leave the pointer
    // null and keep a fixed text.
    if (label != nullptr) {
        *label = &text;
    }
    return button;
}

// Returns the label so that a state with a changing time can keep it; fixed lines such as "EMPTY"
// ignore the result.
Engine::Label& StateLine(Engine::SceneObject& state, const std::string& text, Color color) {
    Engine::Label& label =
        Kit::AddLabel(Kit::PlaceFromTop(state, "TMP_Line", {0, 104}, {144, 34}), text, 26, color);
    label.SetWordWrapping(false);
    return label;
}

// Makes a state as a full-size child of the slot with its component on it, switched off. As each
// state starts hidden, a slot shows none of them until one is activated. Callers go on adding
// children to the inactive object.
template <class State>
State& StateObject(Engine::SceneObject& slot, const char* name) {
    RectTransform& rect = Stretched(slot, name);
    State& state = rect.Object().AddComponent<State>();
    rect.Object().SetActive(false);
    return state;
}

// Builds one slot with its picture, five states and loader, and stores each in the controller's
// matching field. The index only sets the name and the place in the row.
IncubatorController& Slot(Engine::SceneObject& panel, int index) {
    // Slots are anchored to the panel's right edge and counted back from it: index 3 lies at -20,
    // index 2 at -20 - 162 = -182 and index 0 at -20 - 3 * 162 = -506. Index 0 is therefore the
    // leftmost.
    RectTransform& rect =
        Kit::Place(panel, "Incubator_" + std::to_string(index), {1, 0.5f}, {1, 0.5f}, {1, 0.5f},
                   {-20.0f - (SlotCount - 1 - index) * (SlotWidth + SlotGap), 0}, {SlotWidth, SlotHeight});
    Kit::AddImage(rect, "UI/Panel", Color(1, 1, 1, 0.10f)).SetRaycastTarget(false);
    auto& slot = rect.Object().AddComponent<IncubatorController>();
    slot._eggView = &EggPicture(rect.Object());

    auto& empty = StateObject<IncubatorStateEmpty>(rect.Object(), "State_Empty");
    Kit::AddImage(Kit::PlaceFromTop(empty.Object(), "IMG_Place", {0, 12}, {72, 92}), "UI/Ring",
                  Color(1, 1, 1, 0.25f), Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    StateLine(empty.Object(), "EMPTY", Kit::Palette::Soft);
    slot._stateEmpty = &empty;

    auto& ready = StateObject<EggIncubatorStateReady>(rect.Object(), "State_Ready");
    // The line starts empty because the hatching time is different for each egg; the state keeps
    // the label to fill it.
    ready._hatchingTime = &StateLine(ready.Object(), "", Kit::Palette::Soft);
    ready._actionBtn = &ActionButton(ready.Object(), Kit::Palette::Green, "START", Color::White());
    slot._stateReady = &ready;

    auto& instant = StateObject<EggIncubatorStateInstantOpen>(rect.Object(), "State_InstantOpen");
    instant._hatchingTime = &StateLine(instant.Object(), "", Kit::Palette::Soft);
    instant._actionBtn = &ActionButton(instant.Object(), Kit::Palette::Blue, "OPEN NOW", Color::White());
    slot._stateInstantOpen = &instant;

    auto& incubating = StateObject<EggIncubatorStateIncubating>(rect.Object(), "State_Incubating");
    incubating._timer = &StateLine(incubating.Object(), "", Color::White());
    // Receives the button's caption from ActionButton, because here the caption is the price and
    // has to be changed later. The "0" is a placeholder.
    Engine::Label* price = nullptr;
    Engine::Button& speedUp =
        ActionButton(incubating.Object(), Kit::Palette::Gold, "0", Kit::Palette::Ink, &price);
    // The credits' icon before the price.
    price->Object().TransformAs<RectTransform>().SetAnchoredPosition({16, 0});
    // Anchored to the button's left edge, the icon covers 12 to 42 of its 144 units, which is why
    // the price is moved 16 to the right.
    Kit::AddImage(
        Kit::Place(speedUp.Object(), "IMG_Credits", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {12, 0}, {30, 30}),
        "Icons/Credits", Kit::Palette::Pink, Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    incubating._speedUpBtnLabel = price;
    incubating._actionBtn = &speedUp;
    slot._stateIncubating = &incubating;

    auto& completed = StateObject<EggsIncubatorStateCompleted>(rect.Object(), "State_Completed");
    StateLine(completed.Object(), "READY!", Kit::Palette::Gold);
    completed._actionBtn = &ActionButton(completed.Object(), Kit::Palette::Green, "OPEN", Color::White());
    slot._stateCompleted = &completed;

    // Made after the states and declared as lying over them. Unlike the slot's background, its
    // image does not switch its raycast target off. It starts hidden.
    RectTransform& loader = Stretched(rect.Object(), "GRP_Loader");
    Kit::AddImage(loader, "UI/Panel", Shade);
    Kit::AddLabel(Kit::Centred(loader.Object(), "TMP_Loading", {140, 60}), "...", 44, Color::White());
    Engine::LayoutIntent::Declare(loader.Object(), Engine::LayoutIntent::LiesOver,
                                  "the loader covers its slot while the server answers");
    loader.Object().SetActive(false);
    slot._loader = &loader.Object();
    return slot;
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> Build() {
    auto made = Engine::SceneTemplate::Create<RectTransform>("EggsController");
    Engine::SceneObject& root = made->Root();
    RectTransform& rootRect = root.TransformAs<RectTransform>();
    // The root stretches to whatever holder it is put in. The title ends 314 units from the left
    // and the slots begin 656 from the right, so a holder narrower than 970 would make them
    // overlap.
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    Kit::AddImage(rootRect, "UI/Panel", Color(1, 1, 1, 0.08f)).SetRaycastTarget(false);
    auto& view = root.AddComponent<EggsController>();

    Kit::AddLabel(Kit::Place(root, "TMP_Title", {0, 1}, {0, 1}, {0, 1}, {24, -18}, {290, 56}), "INCUBATOR",
                  38, Kit::Palette::Gold, Engine::FontStyle::Bold, Engine::TextAlignment::Left)
        .SetWordWrapping(false);
    view._eggCount =
        &Kit::AddLabel(Kit::Place(root, "TMP_EggCount", {0, 1}, {0, 1}, {0, 1}, {24, -84}, {120, 56}), "0/0",
                       40, Color::White(), Engine::FontStyle::Bold, Engine::TextAlignment::Left);
    view._eggCount->SetWordWrapping(false);
    // Placed beside the count, which ends at 24 + 120 = 144, leaving a gap of 16.
    RectTransform& info = Kit::Place(root, "BTN_Info", {0, 1}, {0, 1}, {0, 1}, {160, -84}, {56, 56});
    Engine::Image& infoFace = Kit::AddImage(info, "UI/Circle", Kit::Palette::Blue, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(info.Object(), "IMG_Info", {36, 36}), "Icons/Info", Color::White(),
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    auto& infoButton = info.Object().AddComponent<Engine::Button>();
    infoButton.SetTargetGraphic(&infoFace);
    view._infoButton = &infoButton;

    // The list follows the slots from left to right, so a position in it is also the index in the
    // object's name.
    for (int index = 0; index < SlotCount; ++index) {
        view._incubators.emplace_back(&Slot(root, index));
    }

    // The panel's own loader, separate from those of the slots. It is left active, so it shows
    // until it is switched off.
    RectTransform& loader = Kit::Place(root, "GRP_Loader", {0, 0}, {0, 0}, {0, 0}, {24, 20}, {220, 50});
    Kit::AddLabel(loader, "...", 40, Kit::Palette::Soft, Engine::FontStyle::Bold,
                  Engine::TextAlignment::Left);
    view._loader = &loader.Object();

    // Added after the slots so that it can cover them, and left active. Its text is empty here, as
    // the level it names is not known while the template is built.
    RectTransform& lock = Stretched(root, "GRP_Lock");
    Kit::AddImage(lock, "UI/Panel", Shade);
    auto& locked = lock.Object().AddComponent<EggsIncubatorLocked>();
    locked._infoText = &Kit::AddLabel(Kit::Inset(lock.Object(), "TMP_Info", 40), "", 40, Color::White());
    Engine::LayoutIntent::Declare(lock.Object(), Engine::LayoutIntent::LiesOver,
                                  "the lock lies over the slots it keeps from the player");
    view._lock = &locked;
    return made;
}

std::shared_ptr<Engine::SceneTemplate> BuildIntroPopUp() {
    constexpr float Width = 900;
    constexpr float Height = 900;
    auto made = Engine::SceneTemplate::Create<RectTransform>("EggIncubatorIntroPopUp");
    Engine::SceneObject& root = made->Root();
    Engine::SceneObject& panel = CollectionsViewKit::Frame(root, Width, Height);
    auto& view = root.AddComponent<EggsIncubatorIntroPopUpView>();
    // One band, its two titles on it.
    Engine::Label& explained = CollectionsViewKit::Band(panel, "HATCHERY", 80);
    view._titleExplained = &explained.Object();
    // The second title goes into the first one's parent, the band, so both occupy the same strip.
    // Both are active here, and the view gets each as an object that it can switch.
    Engine::Label& unlocked = Kit::AddLabel(Kit::Inset(*explained.Object().Parent(), "TMP_TitleUnlocked", 40),
                                            "UNLOCKED!", 58, Kit::Palette::Ink);
    unlocked.SetWordWrapping(false);
    view._titleUnlocked = &unlocked.Object();
    const Color eggs[] = {Kit::Palette::Cell, Silver, Kit::Palette::Gold};
    // Offsets of -200, 0 and 200 centre the three eggs; at 130 wide they leave gaps of 70.
    for (int index = 0; index < 3; ++index) {
        RectTransform& egg = Kit::PlaceFromTop(panel, "IMG_Egg_" + std::to_string(index),
                                               {(index - 1) * 200.0f, 170}, {130, 168});
        Kit::AddImage(egg, "UI/Circle", eggs[index], Engine::ImageType::Simple).SetRaycastTarget(false);
    }
    const char* lines[] = {"Eggs you win wait in the hatchery.",
                           "Start one and it hatches an animal when its time is up.",
                           "Can't wait? Open it at once for bingo credits."};
    // The lines start at 400, 540 and 680, below the eggs' end at 338. The last one ends at 800,
    // inside the frame's 900; a fourth at 820 would not fit.
    for (int index = 0; index < 3; ++index) {
        Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_Line_" + std::to_string(index), {0, 400 + index * 140.0f},
                                        {Width - 120, 120}),
                      lines[index], 40, Color::White(), Engine::FontStyle::Normal);
    }
    view._closeButton = &CollectionsViewKit::CloseButton(panel, Width);
    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController());
    return made;
}

}  // namespace Tovak::Application::Views::EggsIncubatorTemplate
