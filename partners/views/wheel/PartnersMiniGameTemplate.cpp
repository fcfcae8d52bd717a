/*
 * Builds the wheel screen's object tree in code and wires the view components to the objects they
 * drive. Build lays out the root and calls one builder per area: BuildSummary, BuildWheel,
 * BuildControls and BuildTrack, which add a component, create its children and store their
 * addresses in its fields. BuildWheel must come before BuildControls, because the bet and spin
 * controls are stored on the game component it returns. Parts that depend on state, such as
 * badges, bubbles and notices, start inactive. Positions given to PlaceFromTop run from the
 * parent's top middle, with y growing downwards.
 */
#include "partners/views/wheel/PartnersMiniGameTemplate.h"

#include <string>

#include "partners/views/PartnersKit.h"
#include "partners/views/PartnersTemplates.h"
#include "partners/views/avatars/PartnersAvatarView.h"
#include "partners/views/popups/PartnersBubble.h"
#include "partners/views/track/PartnersProgressView.h"
#include "partners/views/wheel/PartnersMiniGameCollabView.h"
#include "partners/views/wheel/PartnersMiniGameView.h"
#include "partners/views/wheel/PartnersWheelGame.h"
#include "partners/views/wheel/PartnersWheelPictures.h"
#include "partners/views/wheel/PartnersWheelWedge.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views::PartnersMiniGameTemplate {
namespace {

namespace Kit = Framework::ViewKit;
using namespace PartnersKit;

// The wedges' radius. The rim, the backing disc and the wheel's own box are sized from it, but the
// hub, the pointer and the controls under the wheel have fixed numbers and must be checked by hand
// when it changes.
constexpr int Radius = 330;
constexpr float WheelX = -130;
constexpr float WheelTop = 640;
constexpr Engine::Color EvenWedge = Engine::Color::FromBytes(0x7E, 0x57, 0xC2);
constexpr Engine::Color OddWedge = Engine::Color::FromBytes(0x1E, 0x88, 0xE5);

// Builds a disc with an icon on it as a button. The icon takes 0.6 of the disc, 66 of 110 for the
// close button, and no raycasts, so a tap on it goes to the disc, which is the button's target
// graphic.
Engine::Button& RoundButton(Engine::SceneObject& parent, std::string name, Engine::Vector2 at, float size,
                            const char* icon, Engine::Color color) {
    Engine::RectTransform& rect = Kit::PlaceFromTop(parent, std::move(name), at, {size, size});
    Engine::Image& disc = Kit::AddImage(rect, "UI/Circle", color, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(rect.Object(), "Icon", {size * 0.6f, size * 0.6f}), icon,
                  Engine::Color::White(), Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&disc);
    return button;
}

// Builds one half of the summary. Both halves share this layout; the player flag sets the object's
// name, the disc's colour and _isPlayer, by which the view later picks whose name, picture and
// points it reads.
PartnersAvatarCollabSummaryView& Side(Engine::SceneObject& panel, bool player, float x) {
    Engine::RectTransform& side =
        Kit::PlaceFromTop(panel, player ? "Player" : "Partner", {x, 20}, {320, 300});
    auto& view = side.Object().AddComponent<PartnersAvatarCollabSummaryView>();
    view._isPlayer = player;
    Engine::RectTransform& disc = Kit::PlaceFromTop(side.Object(), "IMG_Avatar", {0, 0}, {150, 150});
    Kit::AddImage(disc, "UI/Circle", player ? Palette::Teal : Palette::Blue, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(disc.Object(), "Ring", {150, 150}), "UI/Ring", Palette::Gold,
                  Engine::ImageType::Simple);
    view._profileAvatarView = &AddAvatar(disc, 150, 76);
    view._playerName = &Kit::AddLabel(Kit::PlaceFromTop(side.Object(), "TMP_Name", {0, 160}, {300, 56}), "",
                                      40, Engine::Color::White());
    view._playerPoints = &Kit::AddLabel(Kit::PlaceFromTop(side.Object(), "TMP_Points", {0, 220}, {300, 60}),
                                        "0", 48, Palette::Gold);
    return view;
}

// Takes the screen's view as well as the content, because the progression item between the pair is
// stored on that view and not on the summary component.
PartnersMiniGameCollabView& BuildSummary(Engine::SceneObject& content, PartnersMiniGameView& view) {
    Engine::RectTransform& panel = AddPanel(content, "CollabSummary", {0, 150}, {1000, 360}, Palette::Panel);
    auto& summary = panel.Object().AddComponent<PartnersMiniGameCollabView>();
    // The sides are 320 wide, so at -250 and 250 they cover -410 to -90 and 90 to 410. That leaves
    // 180 in the middle for the progression item of 150.
    summary._playerView = &Side(panel.Object(), true, -250);
    summary._partnerView = &Side(panel.Object(), false, 250);
    // Between the pair, the partnership's progression item.
    view._partnersProgressionItem = &PartnersTemplates::AddProgressionItem(panel.Object(), {0, 40}, 150);
    Engine::RectTransform& done = Kit::PlaceFromTop(panel.Object(), "IMG_Completed", {0, 200}, {230, 64});
    Kit::AddImage(done, "UI/Pill", Palette::Green);
    Kit::AddLabel(Kit::Inset(done.Object(), "TMP_Completed", 10), "COMPLETED", 30, Engine::Color::White());
    // ShowCompleted punches the badge when it goes from inactive to active, so it has to start
    // inactive for a pair that is already completed to get the punch on the first Setup.
    done.Object().SetActive(false);
    summary._completedView = &done.Object();
    return summary;
}

// Builds one wedge with its two overlays and its value label. The caller passes the sprite in, so
// that the wedges share one picture and differ in tint and angle.
PartnersWheelWedge& BuildWedge(Engine::RectTransform& spin, int index,
                               const std::shared_ptr<Engine::Sprite>& sprite) {
    auto& rect = spin.Object().CreateChild<Engine::RectTransform>("Wedge" + std::to_string(index));
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The pivot is the wedge's bottom middle and lies on the wheel's centre, so the rotation below
    // swings the wedge round the hub. With 12 wedges the step is 30 degrees, and index 3 stands at
    // 90.
    rect.SetPivot({0.5f, 0});
    const Engine::Vector2 size{sprite->Rect().width, sprite->Rect().height};
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0, 0});
    // Wedge k sits k wedges counter-clockwise of the pointer while the wheel is at rest.
    rect.SetLocalEulerAngles({0, 0, 360.0f / Wedges * static_cast<float>(index)});
    // Alternating colours need an even number of wedges: with 12, wedge 11 is odd and meets wedge
    // 0 in the other colour, while an odd count would put two wedges of one colour side by side.
    Kit::AddImage(rect, sprite, index % 2 == 0 ? EvenWedge : OddWedge, Engine::ImageType::Simple);
    auto& wedge = rect.Object().AddComponent<PartnersWheelWedge>();
    // The gold and the glow reuse the wedge's sprite at its size, so they match its outline
    // exactly. Both are children of the wedge and turn with it.
    auto& gold = Kit::Centred(rect.Object(), "IMG_Gold", size);
    Kit::AddImage(gold, sprite, Palette::Gold, Engine::ImageType::Simple);
    gold.Object().SetActive(false);
    wedge._goldBg = &gold.Object();
    auto& glow = Kit::Centred(rect.Object(), "FX_Win", size);
    Kit::AddImage(glow, sprite, Engine::Color(1, 1, 1, 0.45f), Engine::ImageType::Simple);
    glow.Object().SetActive(false);
    wedge._fxs = &glow.Object();
    // The value reads along the wedge, from the rim inwards.
    auto& label = rect.Object().CreateChild<Engine::RectTransform>("TMP_Value");
    label.SetAnchors({0.5f, 0}, {0.5f, 0});
    label.SetSizeDelta({190, 70});
    // Measured from the wedge's foot, which is the wheel's centre: 330 * 0.66 = 217.8, between the
    // hub disc's edge at 75 and the rim at 330.
    label.SetAnchoredPosition({0, Radius * 0.66f});
    label.SetLocalEulerAngles({0, 0, 90});
    wedge._valueLabel = &Kit::AddLabel(label, "", 46, Engine::Color::White());
    return wedge;
}

// Builds the wheel from back to front: rim, backing disc, turning wedges, hub, pointer and the
// completed banner. It returns the game component with its bet, spin and notice fields still
// unset; BuildControls fills those.
PartnersWheelGame& BuildWheel(Engine::SceneObject& content) {
    Engine::RectTransform& wheelRect = Kit::PlaceFromTop(content, "PartnersWheelGame", {WheelX, WheelTop},
                                                         {2 * Radius + 40.0f, 2 * Radius + 40.0f});
    Engine::SceneObject& wheel = wheelRect.Object();
    auto& game = wheel.AddComponent<PartnersWheelGame>();
    // The rim is 700 across, the backing disc 672 and the wedges 660, which leaves a gold ring 14
    // wide and a dark gap of 6 inside it.
    Kit::AddImage(Kit::Centred(wheel, "IMG_Rim", {2 * Radius + 40.0f, 2 * Radius + 40.0f}), "UI/Circle",
                  Palette::Gold, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(wheel, "IMG_Back", {2 * Radius + 12.0f, 2 * Radius + 12.0f}), "UI/Circle",
                  Track, Engine::ImageType::Simple);
    // The wedges alone hang under this object. Turning it moves them together, while the rim, hub
    // and pointer, as children of the wheel itself, stay where they are.
    Engine::RectTransform& spin = Kit::Centred(wheel, "Spin", {2.0f * Radius, 2.0f * Radius});
    game._wheelTransform = &spin;
    // One picture for every wedge, painted once.
    const std::shared_ptr<Engine::Sprite> wedge = PartnersWheelPictures::Wedge(Wedges, Radius);
    for (int index = 0; index < Wedges; ++index) {
        // Pushed in index order, so that _wedges[k] is the wedge resting at k * 30 degrees. A
        // different order would break the match between list position and angle.
        game._wedges.push_back(&BuildWedge(spin, index, wedge));
    }
    Kit::AddImage(Kit::Centred(wheel, "IMG_Hub", {150, 150}), "UI/Circle", Palette::Gold,
                  Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(wheel, "IMG_HubHeart", {96, 96}), "Icons/Heart", Coral,
                  Engine::ImageType::Simple);

    Engine::RectTransform& pointer = Kit::PlaceFromTop(wheel, "Pointer", {0, -40}, {90, 110});
    // With the pivot at its top middle, the pointer turns about its upper end. It reaches from 40
    // above the wheel's box to 70 below its top, and so 50 over the wedge at rest there, whose
    // outer edge is 20 below that top.
    pointer.SetPivot({0.5f, 1});
    Kit::AddImage(pointer, PartnersWheelPictures::Pointer(90, 110), Coral, Engine::ImageType::Simple);
    game._pointer = &pointer;

    Engine::RectTransform& done = Kit::Centred(wheel, "CompletedView", {560, 200});
    Kit::AddImage(done, "UI/Panel", Engine::Color(0.05f, 0.02f, 0.12f, 0.88f));
    Kit::AddImage(Kit::Centred(done.Object(), "Rim", {560, 200}), "UI/Frame", Palette::Gold);
    Kit::AddLabel(Kit::Centred(done.Object(), "TMP_Completed", {520, 80}), "PARTNERSHIP", 46, Palette::Gold);
    auto& second = Kit::Centred(done.Object(), "TMP_Completed2", {520, 70});
    second.SetAnchoredPosition({0, -55});
    Kit::AddLabel(second, "COMPLETE!", 46, Palette::Gold);
    // The banner lies over the middle of the wheel, so it is kept inactive until the partnership
    // is completed.
    done.Object().SetActive(false);
    game._completedView = &done.Object();
    return game;
}

// Adds the bet and spin buttons and the notice under the wheel, and stores them on the game
// component. The wheel's box ends at 640 + 700 = 1340 and the buttons start at 1400, so a taller
// wheel means moving these rows too.
void BuildControls(Engine::SceneObject& content, PartnersWheelGame& game) {
    Engine::Button& bet = AddButton(content, "BTN_Bet", "", {-300, 1400}, {300, 160}, Palette::Blue);
    AddText(bet.Object(), "TMP_BetCaption", "BET", {0, 14}, {260, 50}, 34, Palette::Cell);
    game._betValueLabel = &Kit::AddLabel(Kit::PlaceFromTop(bet.Object(), "TMP_Bet", {0, 60}, {260, 80}), "x1",
                                         66, Engine::Color::White());
    game._betBtn = &bet;

    Engine::Button& spin = AddButton(content, "BTN_Spin", "", {130, 1400}, {500, 160}, Palette::Green);
    AddText(spin.Object(), "TMP_SpinCaption", "SPIN", {-60, 40}, {240, 80}, 70, Engine::Color::White());
    Engine::RectTransform& cost = Kit::PlaceFromTop(spin.Object(), "Cost", {140, 42}, {170, 76});
    Kit::AddImage(cost, "UI/Button", Engine::Color(0, 0, 0, 0.25f));
    // The parts of the cost box are placed from its left edge: the token covers 8 to 68 and the
    // number 74 to 164, within the box's 170. The "P" is a label of its own with the token's exact
    // place and size.
    Kit::AddImage(Kit::Place(cost.Object(), "IMG_Token", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {8, 0}, {60, 60}),
                  "UI/Circle", Coral, Engine::ImageType::Simple);
    Kit::AddLabel(
        Kit::Place(cost.Object(), "TMP_TokenMark", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {8, 0}, {60, 60}), "P",
        38, Engine::Color::White());
    game._spinValueLabel = &Kit::AddLabel(
        Kit::Place(cost.Object(), "TMP_Cost", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {74, 0}, {90, 70}), "", 40,
        Engine::Color::White());
    game._spinBtn = &spin;

    Engine::RectTransform& notice =
        AddPanel(content, "NotEnoughCurrency", {0, 1600}, {700, 100}, Palette::Pink);
    Kit::AddLabel(Kit::Inset(notice.Object(), "TMP_Notice", 20), "NOT ENOUGH PARTNER TOKENS", 40,
                  Engine::Color::White());
    notice.Object().SetActive(false);
    game._notEnoughCurrency = &notice.Object();
}

// Builds one reward slot beside the slider. The three slots come out alike and in the same place
// at the slider's foot, so they need separate heights before they are shown together.
PartnersProgressRewardView& BuildSlot(Engine::RectTransform& slider, std::string name) {
    auto& rect = slider.Object().CreateChild<Engine::RectTransform>(std::move(name));
    // Anchored to the slider's bottom middle with the pivot at its own left middle, a slot has its
    // height along the slider as its y: the value 0.35 on the 590 high slider is 206.5. The x of
    // 34 leaves 12 between the slider's edge, 22 from its middle, and the slot.
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta({200, 84});
    rect.SetAnchoredPosition({34, 0});
    Kit::AddImage(rect, "UI/Panel", Palette::Panel);
    auto& slot = rect.Object().AddComponent<PartnersProgressRewardView>();
    slot._rewardText = &Kit::AddLabel(Kit::Inset(rect.Object(), "TMP_Reward", 10), "", 30, Palette::Gold);
    Engine::RectTransform& done =
        Kit::Place(rect.Object(), "IMG_Collected", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-6, -6}, {50, 50});
    Kit::AddImage(done, "UI/Circle", Palette::Green, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(done.Object(), "Icon", {34, 34}), "Icons/Check", Engine::Color::White(),
                  Engine::ImageType::Simple);
    done.Object().SetActive(false);
    slot._collectedMark = &done.Object();
    return slot;
}

// A bubble whose body (its first child, shown while the bubble is) holds the content; hidden at first.
template <class Content>
Content& BuildBubble(Engine::RectTransform& rect, PartnersBubble*& bubble) {
    // The component sits on the outer object, which stays active, while the body is what gets
    // hidden. The content is the return value, so the bubble itself goes back through the
    // reference parameter.
    bubble = &rect.Object().AddComponent<PartnersBubble>();
    // The body copies the size delta, which equals the real size as long as the anchors meet in
    // one point; a stretched rect passed in here would give a wrong body.
    Engine::RectTransform& body = Kit::Centred(rect.Object(), "Body", rect.SizeDelta());
    Kit::AddImage(body, "UI/Panel", Palette::Cell);
    auto& content = body.Object().AddComponent<Content>();
    bubble->_content = &content;
    body.Object().SetActive(false);
    return content;
}

// The top prize's texts keep this much of the 280-wide box clear of its rim on either side.
constexpr float MainRewardTextWidth = 236;
// The track's bubbles, from the track's top middle: 45 above it, over the band between the summary panel
// (its foot 50 above the track) and the wheel (80 below the track's top), the next milestone's at the
// screen's left, the top prize's just left of the track.
constexpr float BubbleTop = -45;
// With the track's middle at 385, the 300 wide bubbles cover -500 to -200 and -73 to 227, and the
// track begins at 240. The gap between them holds the wheel's pointer, which covers -175 to -85
// and rises to 600, while the bubbles reach from 515 down to 635.
constexpr float NextBubbleX = -735;
constexpr float TopBubbleX = -308;

// Builds the milestone track: the top prize, the slider with its three slots, the points text and
// the two bubbles. The component sits on the root and the visible parts on the inner object
// "Track", so hiding that one hides the bubbles too and leaves the component's own object active.
PartnersProgressView& BuildTrack(Engine::SceneObject& content) {
    Engine::RectTransform& root = Kit::PlaceFromTop(content, "PartnersProgressView", {385, 560}, {290, 860});
    auto& track = root.Object().AddComponent<PartnersProgressView>();
    Engine::RectTransform& shown = Kit::Centred(root.Object(), "Track", {290, 860});
    track._track = &shown.Object();

    Engine::RectTransform& main = AddPanel(shown.Object(), "MainReward", {0, 0}, {280, 176}, Palette::Panel);
    Kit::AddImage(Kit::Centred(main.Object(), "Rim", {280, 176}), "UI/Frame", Palette::Gold);
    AddText(main.Object(), "TMP_TopPrize", "TOP PRIZE", {0, 14}, {MainRewardTextWidth, 40}, 30,
            Palette::Soft);
    // The grand prize's first item and its "+" clear of the rim: a three-digit amount of credits and its "+"
    // on one line, a longer amount wrapping before its item's name.
    track._mainRewardText =
        &AddText(main.Object(), "TMP_MainReward", "", {0, 58}, {MainRewardTextWidth, 104}, 28, Palette::Gold);
    Engine::RectTransform& got =
        Kit::Place(main.Object(), "IMG_Collected", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-8, -8}, {56, 56});
    Kit::AddImage(got, "UI/Circle", Palette::Green, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(got.Object(), "Icon", {38, 38}), "Icons/Check", Engine::Color::White(),
                  Engine::ImageType::Simple);
    got.Object().SetActive(false);
    track._mainRewardCollected = &got.Object();
    auto& topTap = main.Object().AddComponent<Engine::Button>();
    // The tap uses the image already on the panel, so AddPanel has to put one on this same object;
    // the same holds for the slider below, whose image is added by hand.
    topTap.SetTargetGraphic(main.Object().GetComponent<Engine::Image>());
    track._topRewardBtn = &topTap;

    Engine::RectTransform& slider = Kit::PlaceFromTop(shown.Object(), "Slider", {-110, 190}, {44, 590});
    slider.Object().AddComponent<Engine::Image>().SetColor(Palette::Panel);
    Engine::RectTransform& fill = slider.Object().CreateChild<Engine::RectTransform>("Fill");
    // Anchored along the slider's foot with a bottom pivot, the fill grows upwards when its height
    // is raised. A width of -12 against the stretched anchors makes it 32 in the 44 wide slider, 6
    // clear on either side. It starts with no height, and full is 590.
    fill.SetAnchors({0, 0}, {1, 0});
    fill.SetPivot({0.5f, 0});
    fill.SetSizeDelta({-12, 0});
    fill.Object().AddComponent<Engine::Image>().SetColor(Palette::Green);
    track._progressFill = &fill;
    track._sliderTransform = &slider;
    track._prevReward = &BuildSlot(slider, "PrevReward");
    track._currentReward = &BuildSlot(slider, "CurrentReward");
    track._nextReward = &BuildSlot(slider, "NextReward");
    track._progressText =
        &Kit::AddLabel(Kit::PlaceFromTop(shown.Object(), "TMP_Progress", {0, 800}, {280, 56}), "", 40,
                       Engine::Color::White());
    auto& climbTap = slider.Object().AddComponent<Engine::Button>();
    climbTap.SetTargetGraphic(slider.Object().GetComponent<Engine::Image>());
    track._progressBtn = &climbTap;

    // The bubbles stand in the band between the summary and the wheel, clear of the wheel, its pointer and
    // the track (and of each other, as both may be up): the next milestone's points at its left, the top
    // prize with the milestones reached beside the TOP PRIZE box.
    Engine::RectTransform& next =
        Kit::PlaceFromTop(shown.Object(), "NextRewardBubble", {NextBubbleX, BubbleTop}, {300, 120});
    PartnersBubble* nextBubble = nullptr;
    auto& nextText = BuildBubble<PartnersBubbleTextContent>(next, nextBubble);
    nextText._label =
        &AddText(nextText.Object(), "TMP_Text", "", {0, 10}, {280, 100}, 34, Palette::Ink, false);
    // Rich text is switched on here, so text written to this label is read as markup; a name or
    // other free text must be escaped before it goes in.
    nextText._label->SetRichText(true);
    track._nextRewardBubble = nextBubble;

    Engine::RectTransform& top =
        Kit::PlaceFromTop(shown.Object(), "TopRewardBubble", {TopBubbleX, BubbleTop}, {300, 120});
    PartnersBubble* topBubble = nullptr;
    auto& topContent = BuildBubble<PartnersBubbleTopRewardContent>(top, topBubble);
    topContent._rewardText =
        &AddText(topContent.Object(), "TMP_Reward", "", {0, 6}, {280, 70}, 28, Palette::Ink);
    topContent._progressText =
        &AddText(topContent.Object(), "TMP_Progress", "", {0, 76}, {280, 40}, 34, Palette::Purple);
    track._topRewardBubble = topBubble;
    return track;
}

}  // namespace

// Assembles the screen. The builders return references into the tree that the template holds, and
// the view stores their addresses, so an object replaced or renamed here must also be wired again
// to its field.
std::shared_ptr<Engine::SceneTemplate> Build() {
    auto screen = Engine::SceneTemplate::Create<Engine::RectTransform>("PartnersMiniGameView");
    Engine::SceneObject& root = screen->Root();
    auto& rootRect = root.TransformAs<Engine::RectTransform>();
    // Anchors at opposite corners with a zero size delta make the root fill its parent, whatever
    // the parent's size.
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    Kit::AddImage(rootRect, "UI/Panel", Palette::Background);
    auto& view = root.AddComponent<PartnersMiniGameView>();

    AddText(root, "TMP_Title", "PARTNERSHIP", {20, 45}, {560, 90}, 58, Palette::Gold);
    view._closeBtn = &RoundButton(root, "BTN_Close", {460, 30}, 110, "Icons/Close", Palette::Pink);
    Engine::RectTransform& tokens = AddPanel(root, "Tokens", {-400, 40}, {230, 90}, Palette::Panel);
    Kit::AddImage(
        Kit::Place(tokens.Object(), "IMG_Token", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {12, 0}, {64, 64}),
        "UI/Circle", Coral, Engine::ImageType::Simple);
    Kit::AddLabel(
        Kit::Place(tokens.Object(), "TMP_TokenMark", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {12, 0}, {64, 64}), "P",
        40, Engine::Color::White());
    view._tokensBalance = &Kit::AddLabel(
        Kit::Place(tokens.Object(), "TMP_Tokens", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {84, 0}, {140, 70}), "0",
        44, Engine::Color::White(), Engine::FontStyle::Bold, Engine::TextAlignment::Left);

    view._collabSummary = &BuildSummary(root, view);
    // The arrows are 90 wide at -455 and 455, so they cover 410 to 500 on either side: from the
    // outer edge of a summary side to the edge of the 1000 wide panel.
    view._prevBtn = &RoundButton(root, "BTN_Prev", {-455, 290}, 90, "Icons/Back", Palette::Purple);
    view._nextBtn = &RoundButton(root, "BTN_Next", {455, 290}, 90, "Icons/Forward", Palette::Purple);
    // What a spin added, in the summary's foot between the pair's points, clear of the track's bubbles: one
    // line, "+25,000" at the most (the top wedge at the top bet).
    Engine::Label& points =
        Kit::AddLabel(Kit::PlaceFromTop(root, "FX_TokenCollect", {0, 430}, {190, 70}), "", 38, Palette::Gold);
    // The label is 190 wide, -95 to 95, and the points labels on both sides begin 100 from the
    // middle. A wrapped second line would not fit either, as the 70 high box ends at 500 and the
    // panel at 510.
    points.SetWordWrapping(false);
    points.Object().SetActive(false);
    view._tokenCollectAnim = &points;

    // The wheel with its bet and spin buttons, which the hub's tutorial lifts as one.
    auto& wheelView = root.CreateChild<Engine::RectTransform>("WheelView");
    // Stretched over the whole root, so that positions inside it match positions on the root; the
    // wheel and its buttons can be moved between the two without new numbers.
    wheelView.SetAnchors({0, 0}, {1, 1});
    wheelView.SetSizeDelta({0, 0});
    view._wheelView = &wheelView.Object();
    PartnersWheelGame& game = BuildWheel(wheelView.Object());
    view._partnersWheelGame = &game;
    BuildControls(wheelView.Object(), game);
    view._partnersProgressView = &BuildTrack(root);
    AddText(root, "TMP_Hint",
            "Every spin adds points to your shared track. Reach milestones together for rewards!", {0, 1740},
            {900, 120}, 36, Palette::Soft, false);
    return screen;
}

}  // namespace Tovak::Application::Views::PartnersMiniGameTemplate
