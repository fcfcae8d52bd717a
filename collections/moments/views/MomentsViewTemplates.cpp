/*
 * Builds in code the scene templates of the moments' cards, buttons, pop-ups and pictures, and
 * registers the generated art in the asset catalogue. A builder creates a template, adds the view
 * component to its root, lays out the parts and stores pointers to them in the view's fields; the
 * larger pop-ups hold templates made by the smaller builders. Parts made later lie over earlier
 * ones, so the order of creation matters. AddPictures and AddAlbumArt register factories under
 * addresses made from set, card and album ids, and colours come from a hash of those ids.
 */
#include "collections/moments/views/MomentsViewTemplates.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "collections/moments/MomentsData.h"
#include "collections/moments/views/CardLayoutContainer.h"
#include "collections/moments/views/MomentsAlbumHistoryPopup.h"
#include "collections/moments/views/MomentsAlbumMenuView.h"
#include "collections/moments/views/MomentsAlbumPopUpView.h"
#include "collections/moments/views/MomentsCardView.h"
#include "collections/moments/views/MomentsHistoryPopup.h"
#include "collections/moments/views/MomentsIntroPictures.h"
#include "collections/moments/views/MomentsLobbyButton.h"
#include "collections/moments/views/MomentsPackRewardPopUpView.h"
#include "collections/moments/views/MomentsRewardPopUps.h"
#include "collections/moments/views/MomentsSetLogoViews.h"
#include "collections/moments/views/MomentsSetPopUpView.h"
#include "collections/moments/views/MomentsTimerView.h"
#include "collections/moments/views/ReceivingPacksDummy.h"
#include "collections/moments/views/ZoomObjectService.h"
#include "collections/views/CollectionsPopUpTemplates.h"
#include "collections/views/CollectionsViewKit.h"
#include "framework/list/ListParams.h"
#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/RectMask2D.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "protocol/api/MomentsAlbumResponse.pb.h"
#include "protocol/api/MomentsCardsHistoryResponse.pb.h"
#include "protocol/common/MomentsPackPurchaseRewardData.pb.h"
#include "protocol/common/PackReward.pb.h"

namespace Tovak::Application::Views::MomentsViewTemplates {

namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Engine::RectTransform;

// With CardHeight this is the size of the card itself, of the places it is dealt to in the pack
// pop-up and of the zoom's parent, so those follow a change here. The history row repeats 230 by
// 330 as plain numbers and has to be changed along with it.
constexpr float CardWidth = 230;

// An album's title art drawn over the object given (its rect filled): a ribbon of its colour between stars.
void DrawAlbumTitle(Engine::SceneObject& root, const std::string& name, unsigned colorSeed);
// Declared up here together with DrawAlbumTitle because BuildAlbumHistoryPopUp uses both before
// their definitions further down.
unsigned SeedOf(const std::string& id);
constexpr float CardHeight = 330;
// Common, gold, ace.
constexpr Color RarityColors[] = {Color::FromBytes(0x8F, 0xB8, 0xE8), Color::FromBytes(0xFF, 0xC1, 0x2E),
                                  Color::FromBytes(0xE0, 0x40, 0xFB)};
// The fill of the frames for a card not owned; just their rim carries the rarity's colour.
constexpr Color Locked = Color::FromBytes(0x4B, 0x3E, 0x6B);

// A badge: the shape in the colour with a white one-line text over it; its label.
Engine::Label& Badge(RectTransform& rect, const char* sprite, Color color, const char* text, float size) {
    // A circle is drawn whole. The other shapes are sliced, so that their corners keep their form
    // when the badge is stretched to a wide rect.
    const bool round = std::string_view(sprite) == "UI/Circle";
    // Badges lie over tappable parts, so their image lets the pointer through to what is under
    // them.
    Kit::AddImage(rect, sprite, color, round ? Engine::ImageType::Simple : Engine::ImageType::Sliced)
        .SetRaycastTarget(false);
    Engine::Label& label =
        Kit::AddLabel(CollectionsViewKit::Stretched(rect.Object(), "TMP_Text"), text, size, Color::White());
    label.SetWordWrapping(false);
    return label;
}

// A row of five stars near the card's foot, stretched to the card's width less 30. The row's
// component gets the stars from left to right and the colour to use for the active ones, so the
// view can light them by number.
MomentsCardStars& Stars(Engine::SceneObject& card, const char* name, Color color) {
    RectTransform& row = Kit::Place(card, name, {0, 0}, {1, 0}, {0.5F, 0}, {0, 78}, {-30, 34});
    auto& stars = row.Object().AddComponent<MomentsCardStars>();
    stars._activeColor = color;
    for (int i = 0; i < 5; ++i) {
        // Centres are 36 apart around the middle one: i = 0 to 4 gives x = -72, -36, 0, 36 and 72.
        // With stars 32 wide that leaves gaps of 4.
        RectTransform& star =
            Kit::Place(row.Object(), "IMG_Star" + std::to_string(i), {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F},
                       {(static_cast<float>(i) - 2) * 36, 0}, {32, 32});
        Engine::Image& image = Kit::AddImage(star, "Icons/Star", color, Engine::ImageType::Simple);
        image.SetRaycastTarget(false);
        stars._stars.emplace_back(&image);
    }
    return stars;
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildCard() {
    auto made = Engine::SceneTemplate::Create<RectTransform>("MomentsCard");
    Engine::SceneObject& root = made->Root();
    auto& rootRect = root.TransformAs<RectTransform>();
    rootRect.SetSizeDelta({CardWidth, CardHeight});
    auto& view = root.AddComponent<MomentsCardView>();
    view._cardViewTransform = &rootRect;
    // The two lists are filled side by side, so the index in _emptyFrames and _rarityFrames is the
    // rarity, in the order of RarityColors. A fourth rarity needs a fourth colour there, or this
    // would read past the array's end.
    for (int rarity = 0; rarity < 3; ++rarity) {
        RectTransform& empty = CollectionsViewKit::Stretched(root, "IMG_Empty" + std::to_string(rarity));
        Kit::AddImage(empty, "UI/Panel", Locked).SetRaycastTarget(false);
        // The rim is the rarity's colour at 45 percent, with its alpha kept at 1: a channel of
        // 0xFF ends at 0.45. It is inset by 8 on each side, as the size delta of -16 is shared by
        // both.
        Kit::AddImage(Kit::Place(empty.Object(), "IMG_Rim", {0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {-16, -16}),
                      "UI/Panel", RarityColors[rarity] * Color(0.45F, 0.45F, 0.45F, 1))
            .SetRaycastTarget(false);
        view._emptyFrames.emplace_back(&empty.Object());
        RectTransform& owned = CollectionsViewKit::Stretched(root, "IMG_Frame" + std::to_string(rarity));
        Kit::AddImage(owned, "UI/Panel", RarityColors[rarity]).SetRaycastTarget(false);
        view._rarityFrames.emplace_back(&owned.Object());
    }
    // The anchors span the card, so the size is the card's less the delta: 206 by 246, its centre
    // raised by 30. It therefore runs from 72 to 318 above the card's foot, which leaves the lower
    // strip to the name banner.
    RectTransform& picture =
        Kit::Place(root, "IMG_Picture", {0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 30}, {-24, -84});
    Engine::Image& area = Kit::AddImage(picture, "UI/Panel", Color(1, 1, 1, 0.6F));
    area.SetRaycastTarget(false);
    // The view gets the image itself and not just its object.
    view.frame = &area;
    // Over the picture's top, which a loaded picture fills.
    view._number =
        &Kit::AddLabel(Kit::Place(root, "TMP_Number", {0, 1}, {1, 1}, {0.5F, 1}, {0, -20}, {-36, 40}), "", 26,
                       Kit::Palette::Ink);
    // Kept on one line: the label is just 40 high, and a second line would run down into the
    // picture.
    view._number->SetWordWrapping(false);

    RectTransform& banner = Kit::Place(root, "GRP_NameBanner", {0, 0}, {1, 0}, {0.5F, 0}, {0, 10}, {-16, 64});
    Kit::AddImage(banner, "UI/Button", Kit::Palette::Background).SetRaycastTarget(false);
    // A name too long for one line goes on two.
    Engine::Label& name = Kit::AddLabel(Kit::Inset(banner.Object(), "TMP_Name", 10), "", 26, Color::White());
    view._nameBanner = &banner.Object();
    view._name = &name;
    // The two rows lie in the same place and neither is hidden here; they differ in name and in
    // active colour, gold for one and pink for the other.
    view._stars = &Stars(root, "GRP_Stars", Kit::Palette::Gold);
    view._starsAce = &Stars(root, "GRP_StarsAce", Color::FromBytes(0xFF, 0x6E, 0xC7));

    // The badge's centre is 18 in from the top right corner and its radius is 32, so it sticks out
    // of the card by 14 on both sides. A parent that clips at the card's edge would cut it.
    RectTransform& badge = Kit::Place(root, "GRP_Count", {1, 1}, {1, 1}, {0.5F, 0.5F}, {-18, -18}, {64, 64});
    Engine::Label& count = Badge(badge, "UI/Circle", Kit::Palette::Pink, "0", 32);
    count.SetWordWrapping(false);
    view._collectedLabel = &count;
    // Hangs over the opposite corner in the same way: 96 wide with its centre at 44, it passes the
    // card's left edge by 4.
    RectTransform& marker = Kit::Place(root, "GRP_New", {0, 1}, {0, 1}, {0.5F, 0.5F}, {44, -18}, {96, 44});
    Badge(marker, "UI/Pill", Kit::Palette::Green, "NEW", 28);
    view._newMarker = &marker.Object();
    // A clear face under the parts, which ignore the pointer: the card's tap area.
    Engine::Image& face = root.AddComponent<Engine::Image>();
    // Clear but still a target for the pointer, unlike the images above, which switch that off.
    // Without an image on the root there would be nothing for the button to be hit through.
    face.SetColor(Color::Clear());
    view._button = &root.AddComponent<Engine::Button>();
    view._button->SetTargetGraphic(&face);
    return made;
}

// The pop-up in which a pack is opened. The view on the root keeps the labels, the buttons and the
// card template, while the ReceivingPacksDummy on the stage keeps the parts that are animated:
// starburst, wrappers, card places, titles and the closing buttons. The view reaches the stage
// through _animationScript, and the two share the card layouts.
std::shared_ptr<Engine::SceneTemplate> BuildPackRewardPopUp() {
    constexpr float Width = 1000;
    constexpr float Height = 1560;
    auto made = Engine::SceneTemplate::Create<RectTransform>("MomentsPackRewardPopUp");
    Engine::SceneObject& root = made->Root();
    Engine::SceneObject& panel = CollectionsViewKit::Frame(root, Width, Height);
    auto& view = root.AddComponent<MomentsPackRewardPopUpView>();
    view._cardViewPrefab = BuildCard();
    CollectionsViewKit::Band(panel, "MOMENTS", 120);
    Engine::Label& info = Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_PackInfo", {0, 100}, {Width - 80, 200}),
                                        "You've just received", 52, Color::White());
    view._packInfoLabel = &info;
    Engine::Label& trigger = Kit::AddLabel(
        Kit::PlaceFromTop(panel, "TMP_Trigger", {0, 300}, {Width - 80, 70}), "", 46, Kit::Palette::Gold);
    trigger.SetWordWrapping(false);
    view._triggerLabel = &trigger;

    RectTransform& stageRect = Kit::PlaceFromTop(panel, "GRP_Stage", {0, 390}, {Width - 40, 1150});
    auto& stage = stageRect.Object().AddComponent<ReceivingPacksDummy>();
    view._animationScript = &stage;
    // Made as the first child of the stage so that COLLECT and SEE ALBUM, which come last, lie
    // over it and receive their own taps. Made after them it would cover them.
    RectTransform& tap = CollectionsViewKit::Stretched(stageRect.Object(), "BTN_Stage");
    Engine::Image& tapArea = tap.Object().AddComponent<Engine::Image>();
    // Invisible through its alpha of 0; the image is there to give the button an area that the
    // pointer can hit.
    tapArea.SetColor(Color(0, 0, 0, 0));
    view._stageButton = &tap.Object().AddComponent<Engine::Button>();
    stage.Starburst =
        &CollectionsViewKit::Disc(stageRect.Object(), "IMG_Starburst", 760, Color(1, 0.84F, 0.3F, 0.18F))
             .Object();
    const char* wrapperNames[] = {"GRP_WrapperBasic", "GRP_WrapperGold", "GRP_WrapperAce"};
    const char* wrapperTexts[] = {"COMMON", "GOLD", "ACE"};
    // Pointers to the stage's three fields, in the same order as the names, texts and colours
    // beside them. The loop below joins them by index, so an entry moved in one array has to move
    // in the other three as well.
    Engine::Ref<Engine::SceneObject>* wrappers[] = {&stage.WrapperBasic, &stage.WrapperGold,
                                                    &stage.WrapperAce};
    constexpr Color WrapperColors[] = {Color::FromBytes(0x1E, 0x88, 0xE5), Color::FromBytes(0xF9, 0xA8, 0x25),
                                       Color::FromBytes(0x9C, 0x27, 0xB0)};
    for (int i = 0; i < 3; ++i) {
        RectTransform& wrapper = Kit::Centred(stageRect.Object(), wrapperNames[i], {420, 600});
        // Raised by 80 from the stage's centre, the same as the cards' start and the single row of
        // cards, which leaves room for the buttons at the foot.
        wrapper.SetAnchoredPosition({0, 80});
        Kit::AddImage(wrapper, "UI/Panel", WrapperColors[i]).SetRaycastTarget(false);
        // The foil is an inner frame, 20 in from the wrapper's edge on each side.
        Kit::AddImage(
            Kit::Place(wrapper.Object(), "IMG_Foil", {0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {-40, -40}),
            "UI/Frame", Color(1, 1, 1, 0.55F))
            .SetRaycastTarget(false);
        Kit::AddLabel(Kit::PlaceFromTop(wrapper.Object(), "TMP_Brand", {0, 120}, {380, 90}), "MOMENTS", 64,
                      Color::White())
            .SetWordWrapping(false);
        Kit::AddLabel(Kit::PlaceFromTop(wrapper.Object(), "TMP_Kind", {0, 240}, {380, 80}), wrapperTexts[i],
                      56, Kit::Palette::Cell)
            .SetWordWrapping(false);
        Kit::AddLabel(Kit::PlaceFromTop(wrapper.Object(), "TMP_Tap", {0, 470}, {380, 60}), "TAP TO OPEN", 38,
                      Color::White())
            .SetWordWrapping(false);
        // The three wrappers lie on top of one another and start hidden, so that the stage can
        // show the one for the pack being opened.
        wrapper.Object().SetActive(false);
        *wrappers[i] = &wrapper.Object();
    }
    // Card sized and at the wrappers' centre, so that dealt cards start from where the pack is.
    RectTransform& start = Kit::Centred(stageRect.Object(), "GRP_CardsStart", {CardWidth, CardHeight});
    start.SetAnchoredPosition({0, 80});
    stage.InitialCardContainer = &start;

    // Layouts for one to seven cards: up to four in a row, then two rows.
    RectTransform& layoutsRect = CollectionsViewKit::Stretched(stageRect.Object(), "GRP_Layouts");
    // The container lies over the whole stage, as do the layouts in it, so the places are offsets
    // from the stage's centre.
    auto& layouts = layoutsRect.Object().AddComponent<CardLayoutContainer>();
    // Each pass makes one arrangement, whose children are empty rects marking where the cards go.
    // The bound comes from the stage's class, so raising it there adds arrangements here without a
    // further change.
    for (int count = 1; count <= ReceivingPacksDummy::MaxDealtCards; ++count) {
        RectTransform& layout =
            CollectionsViewKit::Stretched(layoutsRect.Object(), "GRP_Layout" + std::to_string(count));
        // From five cards on the upper row takes the larger half: 5 cards give 3 and 2, 6 give 3
        // and 3, 7 give 4 and 3.
        const int top = count <= 4 ? count : (count + 1) / 2;
        for (int i = 0; i < count; ++i) {
            const bool upper = i < top;
            const int inRow = upper ? top : count - top;
            // The place within its own row: with 5 cards, i = 3 is the first of the lower row, so
            // its index is 0.
            const int index = upper ? i : i - top;
            // Centres the row around 0 in steps of 240, a card's width and a gap of 10. Three
            // cards lie at -240, 0 and 240, four at -360, -120, 120 and 360. Four cards take up
            // 950 of the stage's 960, so a row of five would not fit.
            const float x = (static_cast<float>(index) - static_cast<float>(inRow - 1) / 2) * 240;
            // Two rows lie 390 apart, which leaves 60 between cards 330 high.
            const float y = count <= 4 ? 80 : (upper ? 280 : -110);
            Kit::Centred(layout.Object(), "Place" + std::to_string(i), {CardWidth, CardHeight})
                .SetAnchoredPosition({x, y});
        }
        layout.Object().SetActive(false);
        // Added in the order of count, so the arrangement for n cards is at index n - 1.
        layouts.packContainer.emplace_back(&layout);
    }
    stage.CardLayouts = &layouts;
    view._cardLayout = &layouts;

    Engine::Label& wow = Kit::AddLabel(Kit::PlaceFromTop(stageRect.Object(), "TMP_Wow", {0, 0}, {600, 90}),
                                       "WOW!", 72, Kit::Palette::Gold);
    stage.WowTitle = &wow.Object();
    Engine::Label& amazing =
        Kit::AddLabel(Kit::PlaceFromTop(stageRect.Object(), "TMP_Amazing", {0, 0}, {600, 90}), "AMAZING!", 72,
                      Kit::Palette::Gold);
    // AMAZING! shares its place with WOW!, so it starts hidden to keep the two from being drawn
    // over each other.
    amazing.Object().SetActive(false);
    stage.AmazingTitle = &amazing.Object();

    RectTransform& ui = CollectionsViewKit::Stretched(stageRect.Object(), "GRP_StageUI");
    // The two buttons are 400 wide with centres at -230 and 230, which leaves 60 between them.
    // They are anchored to the stage's foot and so stay there if its height changes.
    RectTransform& collect =
        Kit::Place(ui.Object(), "BTN_Collect", {0.5F, 0}, {0.5F, 0}, {0.5F, 0}, {-230, 40}, {400, 130});
    Engine::Image& collectFace = Kit::AddImage(collect, "UI/Button", Kit::Palette::Green);
    auto& collectButton = collect.Object().AddComponent<Engine::Button>();
    collectButton.SetTargetGraphic(&collectFace);
    Kit::AddLabel(CollectionsViewKit::Stretched(collect.Object(), "TMP_Collect"), "COLLECT", 52,
                  Color::White())
        .SetWordWrapping(false);
    view._confirmButton = &collectButton;
    RectTransform& album =
        Kit::Place(ui.Object(), "BTN_GoToAlbum", {0.5F, 0}, {0.5F, 0}, {0.5F, 0}, {230, 40}, {400, 130});
    Engine::Image& albumFace = Kit::AddImage(album, "UI/Button", Kit::Palette::Blue);
    auto& albumButton = album.Object().AddComponent<Engine::Button>();
    albumButton.SetTargetGraphic(&albumFace);
    Kit::AddLabel(CollectionsViewKit::Stretched(album.Object(), "TMP_GoToAlbum"), "SEE ALBUM", 52,
                  Color::White())
        .SetWordWrapping(false);
    view._goToAlbumButton = &albumButton;
    // Hidden as a group through StageUI, so one switch brings in both buttons, and neither can be
    // tapped before that.
    ui.Object().SetActive(false);
    stage.StageUI = &ui.Object();

    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController());
    return made;
}

namespace {

// The common pop-up button: a coloured face that takes the pointer, and a white label on one line.
// The text is not shortened or shrunk here, so it has to fit the size given, or the caller sets a
// smaller font on the label, as the album's MENU button does.
Engine::Button& WideButton(Engine::SceneObject& parent, const char* name, const char* text,
                           Engine::Vector2 at, Engine::Vector2 size, Color color) {
    RectTransform& rect = Kit::PlaceFromTop(parent, name, at, size);
    Engine::Image& face = Kit::AddImage(rect, "UI/Button", color);
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&face);
    Kit::AddLabel(CollectionsViewKit::Stretched(rect.Object(), "TMP_Label"), text, 46, Color::White())
        .SetWordWrapping(false);
    return button;
}

// A countdown pill anchored at `anchor` of its parent, its centre at `at`.
MomentsTimerView& Countdown(Engine::SceneObject& parent, Engine::Vector2 anchor, Engine::Vector2 at,
                            Engine::Vector2 size, float fontSize) {
    // The same point serves as both anchors, so the pill keeps its size whatever the parent's, and
    // the pivot in its middle makes `at` the centre.
    RectTransform& rect = Kit::Place(parent, "GRP_Timer", anchor, anchor, {0.5F, 0.5F}, at, size);
    Kit::AddImage(rect, "UI/Button", Color(0, 0, 0, 0.55F)).SetRaycastTarget(false);
    auto& timer = rect.Object().AddComponent<MomentsTimerView>();
    timer._timerText = &Kit::AddLabel(CollectionsViewKit::Stretched(rect.Object(), "TMP_Timer"), "", fontSize,
                                      Color::White());
    timer._timerText->SetWordWrapping(false);
    // Starts inactive so that no empty pill is seen; the timer view activates its own object when
    // an end is set while it is not hidden.
    rect.Object().SetActive(false);
    return timer;
}

}  // namespace

// A set's tile in an album. It brings no size of its own but fills the parent it is put in, so the
// caller's cell decides how large it is. The view gets the place for the picture, a loading text
// shown there meanwhile, the name, and the marks in the corners.
std::shared_ptr<Engine::SceneTemplate> BuildSetButton() {
    auto made = Engine::SceneTemplate::Create<RectTransform>("MomentsSetButton");
    Engine::SceneObject& root = made->Root();
    auto& rect = root.TransformAs<RectTransform>();
    // Anchors on the parent's corners with a size delta of 0 make the rect exactly the parent's.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto& view = root.AddComponent<MomentsSetButtonView>();
    Engine::Image& face =
        Kit::AddImage(CollectionsViewKit::Stretched(root, "IMG_Tile"), "UI/Panel", Kit::Palette::Cell);
    view._button = &root.AddComponent<Engine::Button>();
    view._button->SetTargetGraphic(&face);
    // The picture's rect is 30 narrower and 110 lower than the tile and raised by 30, so 85 stays
    // free below it for the name and 25 above.
    RectTransform& picture =
        Kit::Place(root, "GRP_Picture", {0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 30}, {-30, -110});
    view._pictureParent = &picture.Object();
    Engine::Label& loading = Kit::AddLabel(CollectionsViewKit::Stretched(picture.Object(), "TMP_Loading"),
                                           "...", 40, Kit::Palette::Ink);
    view._loadingView = &loading.Object();
    Engine::Label& name =
        Kit::AddLabel(Kit::Place(root, "TMP_Name", {0, 0}, {1, 0}, {0.5F, 0}, {0, 30}, {-30, 50}), "", 38,
                      Kit::Palette::Ink);
    name.SetWordWrapping(false);
    view._nameLabel = &name;
    // The progress, DONE and ENDED pills hang from the same corner by the same pivot. They are
    // made in that order and grow from 120 to 170 to 190 wide, so a later one that is shown covers
    // those before it completely.
    RectTransform& progress = Kit::Place(root, "GRP_Progress", {1, 1}, {1, 1}, {1, 1}, {-12, -12}, {120, 56});
    Kit::AddImage(progress, "UI/Pill", Kit::Palette::Purple).SetRaycastTarget(false);
    Engine::Label& count = Kit::AddLabel(CollectionsViewKit::Stretched(progress.Object(), "TMP_Progress"),
                                         "0/0", 34, Color::White());
    count.SetWordWrapping(false);
    view._setProgressLabel = &count;
    RectTransform& done = Kit::Place(root, "GRP_Completed", {1, 1}, {1, 1}, {1, 1}, {-12, -12}, {170, 56});
    Badge(done, "UI/Pill", Kit::Palette::Green, "DONE", 34);
    view._setCompletedOverlay = &done.Object();
    RectTransform& badge = Kit::Place(root, "GRP_New", {0, 1}, {0, 1}, {0, 1}, {12, -12}, {110, 56});
    Badge(badge, "UI/Pill", Kit::Palette::Pink, "NEW", 34);
    view._newBadge = &badge.Object();
    // A time-limited set's countdown over its picture's foot, and its end over the progress.
    view._timerView = &Countdown(root, {0.5F, 0}, {0, 124}, {330, 52}, 26);
    // When time runs out the text is emptied; without this flag the dark pill would stay over the
    // picture with nothing in it.
    view._timerView->_hideOnTimesUp = true;
    RectTransform& ended = Kit::Place(root, "GRP_SetEnded", {1, 1}, {1, 1}, {1, 1}, {-12, -12}, {190, 56});
    Badge(ended, "UI/Pill", Kit::Palette::Pink, "ENDED", 32);
    // ENDED covers the other two marks of its corner, so it has to start hidden.
    ended.Object().SetActive(false);
    view._setEnded = &ended.Object();
    return made;
}

// The pop-up of a single set. Parts that exclude each other are built in the same place, and
// MomentsSetPopUpView switches between them. The cards are not made here: the view gets the card
// template and the empty GRP_Cards, and fills it in SetData once it knows the set.
std::shared_ptr<Engine::SceneTemplate> BuildSetPopUp() {
    constexpr float Width = 1000;
    constexpr float Height = 1640;
    auto made = Engine::SceneTemplate::Create<RectTransform>("MomentsSetPopUp");
    Engine::SceneObject& root = made->Root();
    Engine::SceneObject& panel = CollectionsViewKit::Frame(root, Width, Height);
    auto& view = root.AddComponent<MomentsSetPopUpView>();
    view._cardLoaderPrefab = BuildCard();
    view._setNameLabel = &CollectionsViewKit::Band(panel, "", 120);
    view._closeButton = &CollectionsViewKit::CloseButton(panel, Width);
    Engine::Label& status = Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_Status", {0, 90}, {Width - 80, 60}),
                                          "Collect every card to win", 40, Kit::Palette::Gold);
    status.SetWordWrapping(false);
    view._statusLabel = &status;
    // Sized for the grid of the view: three rows of 370 take 1110 of the 1130, and three columns
    // of 270 take 810 of the 940. A fourth row would reach beyond it, as nothing here scrolls or
    // clips.
    RectTransform& content = Kit::PlaceFromTop(panel, "GRP_Cards", {0, 170}, {Width - 60, 1130});
    view._contentParent = &content.Object();
    RectTransform& reward = Kit::PlaceFromTop(panel, "GRP_Reward", {0, 1310}, {Width - 120, 80});
    Engine::Label& rewardText = Badge(reward, "UI/Button", Kit::Palette::Background, "", 38);
    rewardText.SetWordWrapping(false);
    view._rewardLabel = &rewardText;
    view._rewardObject = &reward.Object();
    // Takes the same strip as the reward, so it starts hidden; SetTimer in the view decides on it
    // for a time-limited set.
    Engine::Label& ended = Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_Ended", {0, 1310}, {Width - 120, 80}),
                                         "EVENT ENDED", 44, Kit::Palette::Pink);
    ended.Object().SetActive(false);
    view._eventEnded = &ended.Object();
    // GET CARDS and BACK TO LOBBY share one place too. The view's SetData shows the first for a
    // current set and the second for a past one.
    view._getCardsButton =
        &WideButton(panel, "BTN_GetCards", "GET CARDS", {0, 1420}, {440, 130}, Kit::Palette::Green);
    view._backToLobbyButton =
        &WideButton(panel, "BTN_BackToLobby", "BACK TO LOBBY", {0, 1420}, {520, 130}, Kit::Palette::Blue);
    // Anchored to the panel's top edge, with its centre 1592 below it. The pill spans 1562 to
    // 1622, between the buttons' foot at 1550 and the panel's at 1640.
    view._timerView = &Countdown(panel, {0.5F, 1}, {0, -1592}, {480, 60}, 34);

    // The zoom is made after the panel and is a child of the root, so an enlarged card and its
    // shade lie over the whole pop-up and not just over the grid.
    RectTransform& zoomRect = CollectionsViewKit::Stretched(root, "GRP_Zoom");
    auto& zoom = zoomRect.Object().AddComponent<ZoomObjectService>();
    // Made before the zoom's parent, so the shade lies behind the enlarged card while it covers
    // the rest. Its image takes the pointer, which keeps taps from reaching the cards and buttons
    // below.
    RectTransform& overlay = CollectionsViewKit::Stretched(zoomRect.Object(), "BTN_ZoomOverlay");
    Engine::Image& shade = overlay.Object().AddComponent<Engine::Image>();
    shade.SetColor(Color(0.05F, 0.02F, 0.12F, 0.75F));
    zoom._touchOverlay = &overlay.Object().AddComponent<Engine::Button>();
    // Has a card's own size, so a card put into it can keep its proportions.
    zoom._zoomObjectParent = &Kit::Centred(zoomRect.Object(), "GRP_ZoomParent", {CardWidth, CardHeight});
    view._zoomObjectService = &zoom;
    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController());
    return made;
}

// The how-to-play pop-up, three pages in one place with buttons to turn them. The pages are all
// left active here, and the view gets them in reading order through _pages.
std::shared_ptr<Engine::SceneTemplate> BuildTutorialPopUp() {
    constexpr float Width = 900;
    constexpr float Height = 1100;
    auto made = Engine::SceneTemplate::Create<RectTransform>("MomentsTutorialPopUp");
    Engine::SceneObject& root = made->Root();
    Engine::SceneObject& panel = CollectionsViewKit::Frame(root, Width, Height);
    auto& view = root.AddComponent<MomentsTutorialPopUpView>();
    CollectionsViewKit::Band(panel, "MOMENTS", 100);
    const char* titles[] = {"Collect photo cards", "Complete the sets", "Fill the album"};
    const char* texts[] = {"Win packs in bingo rounds, quests and the store. Each pack holds new cards.",
                           "Every set has nine cards. Find them all to win the set's reward.",
                           "Complete every set before the season ends to win the album's grand prize."};
    // Page i takes its title, text, picture and colour by the same index, so a new page needs an
    // entry in both text arrays, a colour and a picture for its step.
    for (int i = 0; i < 3; ++i) {
        RectTransform& page =
            Kit::PlaceFromTop(panel, "GRP_Page" + std::to_string(i), {0, 120}, {Width - 80, 700});
        // The page's step in its drawn picture, as the intro shows the three.
        Engine::Image& art = CollectionsViewKit::Disc(page.Object(), "IMG_Art", 300, RarityColors[i]);
        // The disc helper gives a plain circle in the rarity's colour, and its sprite is replaced
        // here by the drawn picture.
        art.SetSprite(MomentsIntroPictures::Step(i, RarityColors[i], 300));
        // White leaves the picture's colours as drawn; with the disc's colour kept, they would be
        // tinted a second time.
        art.SetColor(Color::White());
        art.Object().TransformAs<RectTransform>().SetAnchoredPosition({0, 150});
        Kit::AddLabel(Kit::PlaceFromTop(page.Object(), "TMP_Title", {0, 420}, {Width - 100, 80}), titles[i],
                      54, Kit::Palette::Gold)
            .SetWordWrapping(false);
        Kit::AddLabel(Kit::PlaceFromTop(page.Object(), "TMP_Text", {0, 510}, {Width - 140, 180}), texts[i],
                      40, Color::White(), Engine::FontStyle::Normal);
        view._pages.emplace_back(&page.Object());
    }
    view._prevButton = &WideButton(panel, "BTN_Prev", "BACK", {-220, 880}, {340, 130}, Kit::Palette::Purple);
    // NEXT and LET'S GO lie in the same place, so the view has to show one of them at a time.
    view._nextButton = &WideButton(panel, "BTN_Next", "NEXT", {220, 880}, {340, 130}, Kit::Palette::Green);
    view._doneButton =
        &WideButton(panel, "BTN_Done", "LET'S GO", {220, 880}, {340, 130}, Kit::Palette::Green);
    // LET'S GO doubles as the pop-up's close button, so closing needs no separate handler or cross
    // in the corner.
    view._closeButton = view._doneButton;
    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController());
    return made;
}

namespace {

// The album's and a past album's panel: the sets from under the status line to above the timer and the
// buttons at the foot.
constexpr float AlbumButtonsTop = CollectionsViewKit::NearFullScreenUnderBand.y - 170;
// Counted from the buttons' top, so the sets' area follows when the height of the near-full-screen
// frame changes. It starts at 190 in both albums, which puts its foot 50 above the buttons.
constexpr float AlbumSetsHeight = AlbumButtonsTop - 240;

// One album of the past over the album, read-only.
std::shared_ptr<Engine::SceneTemplate> BuildPastAlbumPopUp() {
    constexpr float Width = CollectionsViewKit::NearFullScreenUnderBand.x;
    auto made = Engine::SceneTemplate::Create<RectTransform>("MomentsPastAlbumPopUp");
    Engine::SceneObject& root = made->Root();
    Engine::SceneObject& panel = CollectionsViewKit::NearFullScreenFrame(root);
    auto& view = root.AddComponent<MomentsPastAlbumPopupView>();
    // A past album holds its own templates for the tiles and the set pop-up, made by the same
    // builders as the current album's, so a change to those shows in both.
    view._loaderPrefab = BuildSetButton();
    view._setPopupPrefab = BuildSetPopUp();
    Engine::Label& band = CollectionsViewKit::Band(panel, "PAST ALBUM", 140);
    // A sibling of the band's label that fills the band's object, made later and so drawn over the
    // text: title art put here hides PAST ALBUM, and without art the text remains.
    view._titleParent = &CollectionsViewKit::Stretched(*band.Object().Parent(), "GRP_Title").Object();
    view._setButtonsParent =
        &Kit::PlaceFromTop(panel, "GRP_Sets", {0, 190}, {Width - 40, AlbumSetsHeight}).Object();
    // The two buttons stand side by side: this one spans -410 to 110 and the next 140 to 440,
    // which leaves 30 between them.
    Engine::Button& back = WideButton(panel, "BTN_Back", "Back to Lobby", {-150, AlbumButtonsTop}, {520, 130},
                                      Kit::Palette::Blue);
    view._backToLobbyBtn = &back;
    // The label is found in the button itself, since WideButton returns the button alone. It
    // belongs to the back button and not to _closeButton below.
    view._closeBtnText = back.Object().GetComponentInChildren<Engine::Label>();
    view._closeButton =
        &WideButton(panel, "BTN_Close", "ALBUM", {290, AlbumButtonsTop}, {300, 130}, Kit::Palette::Purple);
    // The last child of the root, so that set pop-ups opened in it lie over the panel and its
    // buttons.
    view._setPopupsParent = &CollectionsViewKit::Stretched(root, "GRP_Popups").Object();
    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController());
    return made;
}

// The album's menu over the album, hidden until the menu button shows it.
MomentsAlbumMenuView& AlbumMenu(Engine::SceneObject& root) {
    RectTransform& menuRect = CollectionsViewKit::Stretched(root, "GRP_Menu");
    // The dim covers the whole pop-up and keeps taking the pointer, so the album under the open
    // menu cannot be tapped.
    Engine::Image& dim = Kit::AddImage(menuRect, "UI/Panel", Color(0, 0, 0, 0.6F));
    auto& menu = menuRect.Object().AddComponent<MomentsAlbumMenuView>();
    // The dim is a button as well: a tap beside the menu's panel closes it. It goes into
    // _closeBtns next to CLOSE, so the view treats the two alike.
    auto& outside = menuRect.Object().AddComponent<Engine::Button>();
    outside.SetTargetGraphic(&dim);
    menu._closeBtns.emplace_back(&outside);
    Engine::SceneObject& panel = CollectionsViewKit::Frame(menuRect.Object(), 760, 820);
    CollectionsViewKit::Band(panel, "MENU", 120);
    menu._historyBtn =
        &WideButton(panel, "BTN_History", "CARD HISTORY", {0, 140}, {600, 130}, Kit::Palette::Blue);
    menu._tutorialBtn =
        &WideButton(panel, "BTN_Tutorial", "HOW TO PLAY", {0, 300}, {600, 130}, Kit::Palette::Teal);
    menu._albumsHistoryBtn =
        &WideButton(panel, "BTN_PastAlbums", "PAST ALBUMS", {0, 460}, {600, 130}, Kit::Palette::Purple);
    menu._closeBtns.emplace_back(
        &WideButton(panel, "BTN_Close", "CLOSE", {0, 640}, {400, 120}, Kit::Palette::Pink));
    // Hidden as a whole, dim included; left active, it would block the album from the moment that
    // opens.
    menuRect.Object().SetActive(false);
    return menu;
}

}  // namespace

// The current album's pop-up and the root of the pop-ups that can be reached from it: set,
// tutorial, card history, past albums and one past album. Their templates are built along with it
// and held by its view. The albums given are just passed on to the list of past ones, which draws
// a logo for each.
std::shared_ptr<Engine::SceneTemplate> BuildAlbumPopUp(const std::vector<AlbumArt>& albums) {
    constexpr float Width = CollectionsViewKit::NearFullScreenUnderBand.x;
    auto made = Engine::SceneTemplate::Create<RectTransform>("MomentsAlbumPopUp");
    Engine::SceneObject& root = made->Root();
    Engine::SceneObject& panel = CollectionsViewKit::NearFullScreenFrame(root);
    auto& view = root.AddComponent<MomentsAlbumPopUpView>();
    view._loaderPrefab = BuildSetButton();
    view._setPopupPrefab = BuildSetPopUp();
    view._tutorialPopupPrefab = BuildTutorialPopUp();
    view._albumNameLabel = &CollectionsViewKit::Band(panel, "MOMENTS", 140);
    // The album's title art covers the band's name.
    view._titleParent =
        &CollectionsViewKit::Stretched(*view._albumNameLabel->Object().Parent(), "GRP_Title").Object();
    Engine::Label& status = Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_Status", {0, 80}, {Width - 80, 100}),
                                          "Open packs to fill your album", 40, Kit::Palette::Gold);
    view._statusLabel = &status;
    // One object serves as the active album's view and as the parent of the set tiles, so hiding
    // the view hides the tiles along with it.
    RectTransform& active = Kit::PlaceFromTop(panel, "GRP_Active", {0, 190}, {Width - 40, AlbumSetsHeight});
    view._activeAlbumView = &active.Object();
    view._setButtonsParent = &active.Object();
    // Shares the area with the active view and is made after it. It is not hidden here, so the
    // view has to choose between the two.
    Engine::Label& empty = Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_Empty", {0, 640}, {Width - 120, 200}),
                                         "A new album is coming soon!", 52, Color::White());
    view._emptyAlbumView = &empty.Object();
    // Made without a text because its label is handed to the view as _closeBtnText, to be filled
    // there.
    Engine::Button& close =
        WideButton(panel, "BTN_Back", "", {0, AlbumButtonsTop}, {560, 130}, Kit::Palette::Blue);
    view._closeButton = &close;
    view._closeBtnText = close.Object().GetComponentInChildren<Engine::Label>();
    // Spans 315 to 485, next to the close button's -280 to 280.
    view._menuBtn =
        &WideButton(panel, "BTN_Menu", "MENU", {400, AlbumButtonsTop}, {170, 130}, Kit::Palette::Purple);
    // At 170 this is the narrowest of the wide buttons, so MENU goes down from the usual 46 to 36
    // to stay on its one line.
    view._menuBtn->Object().GetComponentInChildren<Engine::Label>()->SetFontSize(36);
    // Built by hand and not with Countdown: it is placed from the panel's top and starts active.
    // _hideOnTimesUp stays false, so at the end the text goes but the pill remains.
    RectTransform& timerRect = Kit::PlaceFromTop(panel, "GRP_Timer", {0, AlbumButtonsTop - 92}, {620, 74});
    Kit::AddImage(timerRect, "UI/Button", Color(0, 0, 0, 0.35F)).SetRaycastTarget(false);
    auto& timer = timerRect.Object().AddComponent<MomentsTimerView>();
    timer._timerText = &Kit::AddLabel(CollectionsViewKit::Stretched(timerRect.Object(), "TMP_Timer"), "", 40,
                                      Color::White());
    timer._timerText->SetWordWrapping(false);
    view._momentsTimerView = &timer;
    view._historyPopupPrefab = BuildHistoryPopUp();
    // The past albums' list and the template of a single past album are separate: the first finds
    // the album, the second shows it.
    view._historyAlbumsPopupPrefab = BuildAlbumHistoryPopUp(albums);
    view._pastAlbumPopupView = BuildPastAlbumPopUp();
    // The menu comes after the panel and before GRP_Popups, so it covers the album, while a pop-up
    // opened from it covers the menu. Swapping these two lines would put the menu on top of what
    // it opens.
    view._menuView = &AlbumMenu(root);
    view._setPopupsParent = &CollectionsViewKit::Stretched(root, "GRP_Popups").Object();
    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController());
    return made;
}

namespace {

// The two history pop-ups share these sizes through HistoryFrame and take the width of their rows
// from them, so they stay alike when one is changed.
constexpr float HistoryWidth = 1000;
constexpr float HistoryHeight = 1700;
constexpr float ListTop = 170;
constexpr float ListHeight = 1290;

// A history pop-up's frame, title, scrolling list (its content inside) and close button; the list's object.
Engine::SceneObject& HistoryFrame(Engine::SceneObject& root, const char* title, const char* closeText,
                                  Framework::APopUpView& view) {
    Engine::SceneObject& panel = CollectionsViewKit::Frame(root, HistoryWidth, HistoryHeight);
    CollectionsViewKit::Band(panel, title, 120);
    RectTransform& listRect =
        Kit::PlaceFromTop(panel, "GRP_List", {0, ListTop}, {HistoryWidth - 60, ListHeight});
    // Kept as a target for the pointer: the history's rows let it through, and a drag that starts
    // on one or between two has to land on the list.
    Kit::AddImage(listRect, "UI/Panel", Color(0, 0, 0, 0.25F));
    Engine::SceneObject& list = listRect.Object();
    // The object that moves while scrolling. The rows belong in it, whereas the row pattern and
    // the empty text are children of the list and stay where they are.
    RectTransform& content = list.CreateChild<RectTransform>("Content");
    // Cuts off rows that scroll past the list's edge; without it they would run over the title
    // band and the close button.
    list.AddComponent<Engine::RectMask2D>();
    list.AddComponent<Engine::ScrollRect>().SetContent(&content);
    // Placed from the list's own numbers, at 170 + 1290 + 50 = 1510. With its height of 130 it
    // ends at 1640, inside the panel's 1700.
    view._closeButton = &WideButton(panel, "BTN_Close", closeText, {0, ListTop + ListHeight + 50}, {520, 130},
                                    Kit::Palette::Blue);
    return list;
}

// The text for a list without entries. It is a child of the list and not of its content, so it
// neither scrolls nor counts as a row, and it is returned so that the adapter can switch it.
Engine::SceneObject& EmptyInfo(Engine::SceneObject& list, const char* text) {
    Engine::Label& label = Kit::AddLabel(
        Kit::PlaceFromTop(list, "TMP_Empty", {0, 500}, {HistoryWidth - 160, 200}), text, 46, Color::White());
    return label.Object();
}

Framework::ListParams HistoryListParams(RectTransform& row, float rowHeight) {
    Framework::ListParams params;
    // Points at the pattern inside the same template, so the row has to exist before the
    // parameters are made.
    params.itemPrefab = &row;
    params.padding = {16, 16, 16, 16};
    params.spacing = 14;
    // The row's full height, given by the caller, which must match the height the row itself was
    // built with; otherwise the rows would overlap or drift apart.
    params.defaultItemSize = rowHeight;
    params.recycleBinCapacity = 3;
    return params;
}

}  // namespace

// The list of cards received. A single row is laid out here as a pattern, and the adapter on the
// list gets it together with the card template to put into it.
std::shared_ptr<Engine::SceneTemplate> BuildHistoryPopUp() {
    constexpr float RowWidth = HistoryWidth - 100;
    constexpr float RowHeight = 200;
    auto made = Engine::SceneTemplate::Create<RectTransform>("MomentsHistoryPopUp");
    Engine::SceneObject& root = made->Root();
    // The view is added before the frame is built, since HistoryFrame writes the close button into
    // it.
    auto& view = root.AddComponent<MomentsHistoryPopup>();
    Engine::SceneObject& list = HistoryFrame(root, "CARD HISTORY", "CLOSE", view);

    RectTransform& row = list.CreateChild<RectTransform>("HistoryRow");
    row.SetSizeDelta({RowWidth, RowHeight});
    Kit::AddImage(row, "UI/Panel", Kit::Palette::Panel).SetRaycastTarget(false);
    // An empty holder of a card's size. The part names in this row matter: the adapter is handed
    // the row alone and none of its labels, so the names and places are what tells them apart.
    RectTransform& card =
        Kit::Place(row.Object(), "CardView", {0, 0.5F}, {0, 0.5F}, {0.5F, 0.5F}, {90, 0}, {230, 330});
    // Scales the card down to about 120 by 172, which fits the row's height of 200. With its
    // centre at 90 it ends at 150, clear of the texts, which start at 200.
    card.SetLocalScale({0.52F, 0.52F, 1});
    // The three texts stand at the row's top, middle and foot, start at 200 and are 230 narrower
    // than the row. In a row of 900 that is 200 to 870, so 30 stays free on the right.
    Kit::AddLabel(Kit::Place(row.Object(), "Name", {0, 1}, {1, 1}, {0, 1}, {200, -22}, {-230, 60}), "", 44,
                  Color::White(), Engine::FontStyle::Bold, Engine::TextAlignment::Left)
        .SetWordWrapping(false);
    Kit::AddLabel(
        Kit::Place(row.Object(), "TriggerName", {0, 0.5F}, {1, 0.5F}, {0, 0.5F}, {200, -10}, {-230, 50}), "",
        36, Kit::Palette::Gold, Engine::FontStyle::Bold, Engine::TextAlignment::Left)
        .SetWordWrapping(false);
    Kit::AddLabel(Kit::Place(row.Object(), "Date", {0, 0}, {1, 0}, {0, 0}, {200, 22}, {-230, 44}), "", 32,
                  Kit::Palette::Soft, Engine::FontStyle::Normal, Engine::TextAlignment::Left)
        .SetWordWrapping(false);
    // The pattern itself must not be seen among the rows, so it is inactive.
    row.Object().SetActive(false);

    auto& adapter = list.AddComponent<MomentsHistoryListAdapter>(HistoryListParams(row, RowHeight));
    adapter._row = &row;
    adapter._cardPrefab = BuildCard();
    adapter._emptyListInfo = &EmptyInfo(list, "No cards yet.\nOpen packs to start your album!");
    view._historyView = &adapter;
    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController());
    return made;
}

// The list of albums of the past. Each cell holds the logos of all the albums given, of which the
// one with the cell's album id is to be shown, and a name under them for an album that has none.
// So an album missing from `albums` can still be listed by its name.
std::shared_ptr<Engine::SceneTemplate> BuildAlbumHistoryPopUp(const std::vector<AlbumArt>& albums) {
    constexpr float CellWidth = HistoryWidth - 100;
    constexpr float CellHeight = 180;
    auto made = Engine::SceneTemplate::Create<RectTransform>("MomentsAlbumHistoryPopUp");
    Engine::SceneObject& root = made->Root();
    auto& view = root.AddComponent<MomentsAlbumHistoryPopup>();
    Engine::SceneObject& list = HistoryFrame(root, "PAST ALBUMS", "Back to Lobby", view);

    RectTransform& cell = list.CreateChild<RectTransform>("AlbumCell");
    cell.SetSizeDelta({CellWidth, CellHeight});
    // The cell's contents lie in a child of their own that fills it and carries the button, while
    // the cell's root remains a bare rect for the list to place.
    RectTransform& views = CollectionsViewKit::Stretched(cell.Object(), "Views");
    Engine::Image& face = Kit::AddImage(views, "UI/Button", Kit::Palette::Purple);
    views.Object().AddComponent<Engine::Button>().SetTargetGraphic(&face);
    // The name stands for an album without a logo here.
    Kit::AddLabel(Kit::Place(views.Object(), "TMP_Name", {0, 0}, {1, 1}, {0, 0.5F}, {40, 0}, {-320, -40}), "",
                  48, Color::White(), Engine::FontStyle::Bold, Engine::TextAlignment::Left)
        .SetWordWrapping(false);
    // Each known album's logo, the one of the cell's album shown.
    auto& logos = views.Object().AddComponent<MomentsSetLogoViewsHolder>();
    for (const AlbumArt& album : albums) {
        // The logo takes the cell's width less 300, so 600 by 130 starting at 24. It ends at 624,
        // before the VIEW badge, which begins at 650.
        Engine::SceneObject& logo = Kit::Place(views.Object(), "IMG_AlbumLogo_" + album.id, {0, 0.5F},
                                               {1, 0.5F}, {0, 0.5F}, {24, 0}, {-300, 130})
                                        .Object();
        // Uses the same drawing and the same seed as the title art from AddAlbumArt, so an album
        // has one colour in the list, in its pop-up and in its reward.
        DrawAlbumTitle(logo, album.name, SeedOf(album.id));
        // DrawAlbumTitle sets the title at 56, which is meant for a wider band, so it is reduced
        // here. The lookup finds the right label because the drawing contains just one.
        logo.GetComponentInChildren<Engine::Label>()->SetFontSize(46);
        // This name hides the pop-up's `view` inside the loop; after the loop the outer one is
        // meant again.
        auto& view = logo.AddComponent<MomentsSetObjectView>();
        // The field holds the album's id here, not a set's; the holder compares plain strings and
        // does not care which it is.
        view._setName = album.id;
        // Hidden until the holder's ShowLogo runs, which activates the logo whose id matches and
        // deactivates the rest. An id without a logo therefore leaves just the name visible.
        logo.SetActive(false);
        logos._setLogoViews.emplace_back(&view);
    }
    // A badge and no button, although it looks like one: it lets the pointer through, and the tap
    // goes to the button that covers the cell.
    Badge(Kit::Place(cell.Object(), "GRP_View", {1, 0.5F}, {1, 0.5F}, {1, 0.5F}, {-30, 0}, {220, 100}),
          "UI/Button", Kit::Palette::Green, "VIEW", 42);
    cell.Object().SetActive(false);

    auto& adapter = list.AddComponent<MomentsAlbumHistoryGridAdapter>(HistoryListParams(cell, CellHeight));
    adapter._cell = &cell;
    adapter._emptyListInfo = &EmptyInfo(list, "No past albums yet.");
    view._historyView = &adapter;
    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController());
    return made;
}

// The button for the lobby. It fills the place it is put in, as the set's tile does, and adds its
// parts around that place: the hint and the countdown stand above its top edge, the NEW badge and
// the star lie over its corners. No tap area or button is made here.
std::shared_ptr<Engine::SceneTemplate> BuildLobbyButton() {
    auto made = Engine::SceneTemplate::Create<RectTransform>("MomentsLobbyButton");
    Engine::SceneObject& root = made->Root();
    auto& rootRect = root.TransformAs<RectTransform>();
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    auto& view = root.AddComponent<MomentsLobbyButton>();
    // Anchored to the top edge with the pivot at its own foot, so it grows upwards out of the
    // button. The hint spans 6 to 50 above the edge and the countdown 56 to 100, so the two never
    // touch.
    RectTransform& info = Kit::Place(root, "GRP_Info", {0.5F, 1}, {0.5F, 1}, {0.5F, 0}, {0, 6}, {250, 44});
    view._infoLabel =
        &Badge(info, "UI/Button", Color(0, 0, 0, 0.6F), MomentsLobbyButton::CompleteAllSets, 20);
    view._infoLabelParent = &info.Object();
    RectTransform& timerRect =
        Kit::Place(root, "GRP_Timer", {0.5F, 1}, {0.5F, 1}, {0.5F, 0}, {0, 56}, {250, 44});
    Kit::AddImage(timerRect, "UI/Button", Kit::Palette::Pink).SetRaycastTarget(false);
    auto& timer = timerRect.Object().AddComponent<MomentsTimerView>();
    timer._timerText = &Kit::AddLabel(CollectionsViewKit::Stretched(timerRect.Object(), "TMP_Timer"), "", 24,
                                      Color::White());
    timer._timerText->SetWordWrapping(false);
    // Takes the pink pill away when the time is up, as an empty one would be left floating above
    // the button.
    timer._hideOnTimesUp = true;
    view._timerView = &timer;
    RectTransform& badge = Kit::Place(root, "GRP_New", {1, 1}, {1, 1}, {0.5F, 0.5F}, {-20, -16}, {80, 40});
    Badge(badge, "UI/Button", Kit::Palette::Green, "NEW", 24);
    view._newBadge = &badge.Object();
    badge.Object().SetActive(false);
    // The gold star for the active state and the pale one for the default lie in exactly the same
    // place. Neither is hidden here, and the pale one is on top, so the view has to switch them.
    RectTransform& active =
        Kit::Place(root, "IMG_LogoActive", {0, 1}, {0, 1}, {0.5F, 0.5F}, {30, -24}, {40, 40});
    Kit::AddImage(active, "Icons/Star", Kit::Palette::Gold, Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    view._activeLogo = &active.Object();
    RectTransform& idle =
        Kit::Place(root, "IMG_LogoDefault", {0, 1}, {0, 1}, {0.5F, 0.5F}, {30, -24}, {40, 40});
    Kit::AddImage(idle, "Icons/Star", Kit::Palette::Soft, Engine::ImageType::Simple).SetRaycastTarget(false);
    view._defaultLogo = &idle.Object();
    return made;
}

// The pop-up that introduces the albums and offers the first pack. Its single button is the
// confirm button, and no close button is set here. The pictures are the ones the tutorial shows,
// drawn at 220 instead of 300.
std::shared_ptr<Engine::SceneTemplate> BuildIntroPopUp() {
    constexpr float Width = 900;
    constexpr float Height = 1160;
    auto made = Engine::SceneTemplate::Create<RectTransform>("MomentsIntroPopUp");
    Engine::SceneObject& root = made->Root();
    Engine::SceneObject& panel = CollectionsViewKit::Frame(root, Width, Height);
    auto& view = root.AddComponent<MomentsIntroPopUpView>();
    CollectionsViewKit::Band(panel, "MOMENTS", 100);
    // The how-to in three pictures: a card collected, a set of them, the prize it wins.
    for (int i = 0; i < 3; ++i) {
        RectTransform& step = Kit::Centred(panel, "IMG_Card" + std::to_string(i), {220, 220});
        // The colour goes into the drawing and the image stays white, so it is not tinted twice.
        Kit::AddImage(step, MomentsIntroPictures::Step(i, RarityColors[i], 220), Color::White(),
                      Engine::ImageType::Simple)
            .SetRaycastTarget(false);
        // Centres at -240, 0 and 240 leave 20 between pictures 220 wide.
        step.SetAnchoredPosition({(static_cast<float>(i) - 1) * 240, 260});
    }
    Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_Title", {0, 520}, {Width - 80, 80}), "Photo albums are here!",
                  54, Kit::Palette::Gold)
        .SetWordWrapping(false);
    Kit::AddLabel(
        Kit::PlaceFromTop(panel, "TMP_Text", {0, 620}, {Width - 140, 220}),
        "Collect photo cards of your favourite hosts, complete sets and win prizes. Here is a welcome "
        "pack to start your album!",
        40, Color::White(), Engine::FontStyle::Normal);
    view._confirmButton =
        &WideButton(panel, "BTN_Open", "OPEN MY PACK", {0, 920}, {520, 140}, Kit::Palette::Green);
    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController());
    return made;
}

namespace {

// A photo's people: skin, hair and shirt colours that vary from picture to picture.
constexpr Color Skins[] = {Color::FromBytes(0xF6, 0xD2, 0xB4), Color::FromBytes(0xE0, 0xAC, 0x80),
                           Color::FromBytes(0xB8, 0x80, 0x58), Color::FromBytes(0x8A, 0x5A, 0x3C)};
// The palettes may differ in length, as the shirts already do with five against four: AddPerson
// takes the remainder by each one's own size.
constexpr Color Hairs[] = {Color::FromBytes(0x3B, 0x25, 0x1A), Color::FromBytes(0x1E, 0x16, 0x12),
                           Color::FromBytes(0xC2, 0x8A, 0x3A), Color::FromBytes(0x8E, 0x3B, 0x22)};
constexpr Color Shirts[] = {Color::FromBytes(0xE9, 0x1E, 0x63), Color::FromBytes(0x1E, 0x88, 0xE5),
                            Color::FromBytes(0xFB, 0x8C, 0x00), Color::FromBytes(0x43, 0xA0, 0x47),
                            Color::FromBytes(0x8E, 0x24, 0xAA)};

// A person from the shoulders up, standing on the picture's foot: shirt, hair, face and its smile.
void AddPerson(Engine::SceneObject& root, const std::string& name, float x, float scale, unsigned look) {
    // Everything is measured from the foot's middle, so a smaller person still stands on the
    // picture's lower edge and is not left hanging at its centre.
    RectTransform& person =
        Kit::Place(root, name, {0.5F, 0}, {0.5F, 0}, {0.5F, 0}, {x, 0}, {130 * scale, 170 * scale});
    // Places one circle or icon of the person. Offset and size are both multiplied by the scale,
    // so at 0.8 the face stays in its hair and the shirt under the chin.
    const auto part = [&](const char* partName, const char* sprite, Engine::Vector2 at, Engine::Vector2 size,
                          Color color) {
        RectTransform& rect = Kit::Place(person.Object(), partName, {0.5F, 0}, {0.5F, 0}, {0.5F, 0.5F},
                                         at * scale, size * scale);
        Kit::AddImage(rect, sprite, color, Engine::ImageType::Simple).SetRaycastTarget(false);
    };
    // The look's bits, spread so that neighbouring looks differ in every colour.
    const unsigned mixed = look * 2654435761U;
    // The shifts read different bits of the product, whose overflow wraps as unsigned arithmetic
    // does. A look of 1 takes shirt 4, hair 1 and skin 3; a look of 2 takes shirt 3, hair 3 and
    // skin 2. The same look gives the same person each time. The shirt's circle is centred at 12
    // and 110 high, so 43 of it lie below the foot.
    part("IMG_Shirt", "UI/Circle", {0, 12}, {130, 110}, Shirts[(mixed >> 8) % std::size(Shirts)]);
    // Drawn before the face and a little larger: it reaches from 58 to 150 and the face from 56 to
    // 136, so the hair shows as a rim at the top and the sides.
    part("IMG_Hair", "UI/Circle", {0, 104}, {92, 92}, Hairs[(mixed >> 14) % std::size(Hairs)]);
    part("IMG_Face", "UI/Circle", {0, 96}, {76, 80}, Skins[(mixed >> 20) % std::size(Skins)]);
    part("IMG_Smile", "Icons/Smile", {0, 96}, {70, 70}, Color::FromBytes(0x4A, 0x2C, 0x22));
}

// What a card's moment shows beside its host, by the card's place in its set (1 to 9): the first ball,
// lucky hearts, a full card's star, the golden ball, an encore's note, the spotlight's star, the win's coin,
// the last ball and the star host's star.
void AddMoment(Engine::SceneObject& root, int card, unsigned seed) {
    struct Moment {
        const char* sprite;
        Color color;
    };
    const Moment moments[] = {{nullptr, Color::White()},
                              {"Icons/Heart", Color::FromBytes(0xFF, 0x6E, 0xC7)},
                              {"Icons/Star", Kit::Palette::Gold},
                              {"UI/Circle", Kit::Palette::Gold},
                              {"Icons/Music", Color::White()},
                              {"Icons/Star", Color::White()},
                              {"Icons/Coin", Color::White()},
                              {nullptr, Color::White()},
                              {"Icons/Star", Color::FromBytes(0xFF, 0x6E, 0xC7)}};
    // Wraps for sets of more than nine cards: card 10 gets the first card's moment again. The card
    // must be 1 or more, since 0 would give the index -1; BuildPicture calls this for positive
    // cards alone.
    const Moment& moment = moments[(card - 1) % 9];
    // A called ball where the moment has none of its own: the first ball a low one, the last a high one.
    const std::string ball = "Balls/" + std::to_string(card == 8 ? 61 + static_cast<int>(seed % 15)
                                                                 : 1 + static_cast<int>(seed % 15));
    RectTransform& rect =
        Kit::Place(root, "IMG_Moment", {1, 0.5F}, {1, 0.5F}, {1, 0.5F}, {-14, 20}, {64, 64});
    // An entry without a sprite uses the ball, whose number follows from the seed: a seed of 20
    // gives ball 6 for card 1 and ball 66 for card 8, from the ranges 1 to 15 and 61 to 75. The
    // string is a local of this function, so the pointer from c_str() holds through the call.
    Kit::AddImage(rect, moment.sprite != nullptr ? moment.sprite : ball.c_str(), moment.color,
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    if (card == 4) {
        // The golden ball's shine.
        RectTransform& shine = Kit::Place(rect.Object(), "IMG_Shine", {0.5F, 0.5F}, {0.5F, 0.5F},
                                          {0.5F, 0.5F}, {-12, 12}, {18, 18});
        Kit::AddImage(shine, "UI/Circle", Color(1, 1, 1, 0.85F), Engine::ImageType::Simple)
            .SetRaycastTarget(false);
    }
}

}  // namespace

// Draws the photo of a card, or of a whole set when the card is 0 or less. It depends on its two
// arguments alone, so the same seed and card give the same picture again. The parts go from back
// to front: sky, glow, people, and the moment at the right edge.
std::shared_ptr<Engine::SceneTemplate> BuildPicture(unsigned colorSeed, int card) {
    auto made = Engine::SceneTemplate::Create<RectTransform>("MomentsPicture");
    Engine::SceneObject& root = made->Root();
    auto& rect = root.TransformAs<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    // The people's shoulders run on under the photo's foot, cut by its edge.
    root.AddComponent<Engine::RectMask2D>();
    // The seed picks one of twelve hues: 0 gives 0, 14 gives 2/12, and seeds 12 apart share their
    // sky.
    const float hue = static_cast<float>(colorSeed % 12) / 12.0F;
    auto channel = [hue](float shift) {
        // A cosine turned into a channel between 0.35 and 0.75, so the sky is never black or
        // glaring. The three channels use shifts about a third of a turn apart: a hue of 0 gives
        // about 0.75, 0.45 and 0.44, a soft red.
        return 0.35F + 0.4F * (0.5F + 0.5F * std::cos(6.2831853F * (hue + shift)));
    };
    // The stage: the set's colour behind, the spotlight's glow over the host's head.
    const Color sky(channel(0), channel(0.33F), channel(0.66F), 1);
    Kit::AddImage(CollectionsViewKit::Stretched(root, "IMG_Sky"), "UI/Panel", sky).SetRaycastTarget(false);
    RectTransform& glow =
        Kit::Place(root, "IMG_Spot", {0.5F, 0}, {0.5F, 0}, {0.5F, 0.5F}, {0, 120}, {170, 170});
    Kit::AddImage(glow, "UI/Circle", Color(1, 0.92F, 0.55F, 0.5F), Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    if (card <= 0) {
        // A set's picture: its people together, the host in front.
        AddPerson(root, "GRP_Left", -105, 0.8F, colorSeed + 1);
        // The side people come before the host, so he overlaps them where they meet, and they are
        // smaller at 0.8. Their looks are the seed plus 1 and plus 2, which makes three different
        // people.
        AddPerson(root, "GRP_Right", 105, 0.8F, colorSeed + 2);
        AddPerson(root, "GRP_Host", 0, 1, colorSeed);
    } else {
        // The host moves 12 to the left to leave room for the moment on the right.
        AddPerson(root, "GRP_Host", -12, 1, colorSeed);
        AddMoment(root, card, colorSeed);
    }
    return made;
}

// Registers a set's picture and those of its cards. What goes into the catalogue are functions
// that build a picture, with the values they need captured by copy, so they do not depend on this
// call's locals. With no cards the set's picture is still added.
void AddPictures(Engine::AssetCatalog& catalog, const std::string& setId, int cards) {
    // No caption: a set's tile names the set, a card's view numbers the card.
    const unsigned seed = static_cast<unsigned>(std::hash<std::string>{}(setId) % 1000);
    catalog.Add<Engine::SceneTemplate>("Moments/Sets/" + setId, [seed] { return BuildPicture(seed, 0); });
    // Cards count from 1, since 0 means the set's own picture to BuildPicture. Set "abc" with 2
    // cards gives "Moments/Cards/abc-1" and "Moments/Cards/abc-2"; whoever loads a card has to
    // form the id in the same way.
    for (int c = 1; c <= cards; ++c) {
        const std::string id = setId + "-" + std::to_string(c);
        // Adding the card's number to the seed moves the hue on by one and changes the host's look
        // from card to card, while the set's picture keeps the plain seed.
        catalog.Add<Engine::SceneTemplate>("Moments/Cards/" + id,
                                           [c, seed] { return BuildPicture(seed + c, c); });
    }
}

namespace {

// A colour of the album's or set's own, from its seed.
Color SeedColor(unsigned colorSeed, float lightness) {
    // The same cosine as in BuildPicture, so an equal seed gives the same hue there and here. Just
    // the base differs: channels run from `lightness` to `lightness` + 0.4, and a value above 0.6
    // would pass 1.
    const float hue = static_cast<float>(colorSeed % 12) / 12.0F;
    auto channel = [hue, lightness](float shift) {
        return lightness + 0.4F * (0.5F + 0.5F * std::cos(6.2831853F * (hue + shift)));
    };
    return Color(channel(0), channel(0.33F), channel(0.66F), 1);
}

unsigned SeedOf(const std::string& id) {
    // Gives 0 to 999 and has to stay the same calculation as the seed in AddPictures, or a set's
    // logo and its tile would part in colour. The standard does not fix the hash between
    // libraries, so the colours may differ by platform and the number is not fit for storing.
    return static_cast<unsigned>(std::hash<std::string>{}(id) % 1000);
}

// A reward pop-up's frame: the band, the headline, the art's place over a burst, the payout row of the
// moments' reward view and COLLECT; the art's place.
template <class View>
Engine::SceneObject& RewardFrame(Engine::SceneObject& root, View& view, const char* band,
                                 const char* headline, Engine::Vector2 artSize) {
    // Shared by the set's and the album's reward. It is a template because it writes _rewardView
    // and _confirmButton, which the two views declare separately, so a further view has to offer
    // both members. What it returns is an empty rect for the art, in the size asked for.
    constexpr float Width = 940;
    constexpr float Height = 1300;
    Engine::SceneObject& panel = CollectionsViewKit::Frame(root, Width, Height);
    CollectionsViewKit::Band(panel, band, 80);
    Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_Headline", {0, 110}, {Width - 100, 90}), headline, 64,
                  Kit::Palette::Gold)
        .SetWordWrapping(false);
    RectTransform& stage = Kit::PlaceFromTop(panel, "GRP_Stage", {0, 220}, {Width - 100, 520});
    // Made before the art's place, so the glow lies behind the logo or title that is put there.
    CollectionsViewKit::Disc(stage.Object(), "IMG_Burst", 500, Color(1, 0.84F, 0.3F, 0.2F));
    RectTransform& art = Kit::Centred(stage.Object(), "GRP_Art", artSize);
    Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_YouWin", {0, 760}, {Width - 100, 60}), "You win", 44,
                  Kit::Palette::Soft, Engine::FontStyle::Normal)
        .SetWordWrapping(false);
    // The row helper returns the base type, while the view's field wants the derived one. The cast
    // holds because the function passed in adds a MomentsRewardView; adding another type there
    // would compile and make the cast invalid.
    view._rewardView = static_cast<MomentsRewardView*>(&CollectionsPopUpTemplates::RewardRow(
        panel, 830,
        [](Engine::SceneObject& row) -> RewardView& { return row.AddComponent<MomentsRewardView>(); }));
    // Spans 1100 to 1240 in a panel 1300 high, below the payout row that starts at 830.
    view._confirmButton =
        &WideButton(panel, "BTN_Collect", "COLLECT", {0, Height - 200}, {520, 140}, Kit::Palette::Green);
    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController());
    return art.Object();
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildSetCompletePopUp() {
    auto made = Engine::SceneTemplate::Create<RectTransform>("MomentsSetCompletePopUp");
    Engine::SceneObject& root = made->Root();
    auto& view = root.AddComponent<MomentsSetCompletePopUpView>();
    // 440 square holds the largest disc of BuildSetLogos, which is 420, with 10 to spare on each
    // side. The place stays empty until the view has loaded the logos.
    view._logoViewsHolder = &RewardFrame(root, view, "MOMENTS", "SET COMPLETE!", {440, 440});
    return made;
}

std::shared_ptr<Engine::SceneTemplate> BuildAlbumCompletePopUp() {
    auto made = Engine::SceneTemplate::Create<RectTransform>("MomentsAlbumCompletePopUp");
    Engine::SceneObject& root = made->Root();
    auto& view = root.AddComponent<MomentsAlbumCompletePopUpView>();
    // Wide and low, in the form of a title ribbon, where the set's logo gets a square.
    Engine::SceneObject& art = RewardFrame(root, view, "MOMENTS", "ALBUM COMPLETE!", {780, 124});
    // Behind the title art: a trophy of every set.
    for (int i = 0; i < 3; ++i) {
        // The discs are centred 130 above the middle, the centre one 150, and have a radius of 90.
        // Their lower edges are at 40 and 60, just under the ribbon's upper edge at 62, so they
        // look as if they rise from behind it. They are made now, and the title art is added to
        // the same parent later, which puts it in front.
        CollectionsViewKit::Disc(art, "IMG_Card" + std::to_string(i), 180, RarityColors[i])
            .Object()
            .TransformAs<RectTransform>()
            .SetAnchoredPosition({(static_cast<float>(i) - 1) * 200, i == 1 ? 150.0F : 130.0F});
    }
    view._titleParent = &art;
    return made;
}

namespace {

// Draws onto an object that the caller has already placed, so the same title serves as a template
// of its own and as a logo in the past albums' cells. The root itself receives the ribbon's image,
// and the rim, stars and name become its children.
void DrawAlbumTitle(Engine::SceneObject& root, const std::string& name, unsigned colorSeed) {
    auto& rect = root.TransformAs<RectTransform>();
    Kit::AddImage(rect, "UI/Button", SeedColor(colorSeed, 0.3F)).SetRaycastTarget(false);
    Kit::AddImage(Kit::Place(root, "IMG_Rim", {0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {-14, -14}), "UI/Frame",
                  Kit::Palette::Gold)
        .SetRaycastTarget(false);
    // The sign picks the side and turns the offset inwards: -1 anchors to the left edge and moves
    // 56 right, 1 anchors to the right edge and moves 56 left.
    for (float side : {-1.0F, 1.0F}) {
        Kit::AddImage(
            Kit::Place(root, side < 0 ? "IMG_StarLeft" : "IMG_StarRight", {side < 0 ? 0.0F : 1.0F, 0.5F},
                       {side < 0 ? 0.0F : 1.0F, 0.5F}, {0.5F, 0.5F}, {-side * 56, 0}, {60, 60}),
            "Icons/Star", Kit::Palette::Gold, Engine::ImageType::Simple)
            .SetRaycastTarget(false);
    }
    std::string upper = name;
    // The bytes go through unsigned char because toupper is undefined for negative values, which a
    // plain char can hold for letters outside ASCII. It works byte by byte, so letters made of
    // several bytes are not turned into capitals.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // The inset of 100 keeps the name clear of the stars, which end 86 from the edges. It stays on
    // one line, so a long album name has the ribbon's width less 200.
    Engine::Label& title = Kit::AddLabel(Kit::Inset(root, "TMP_AlbumTitle", 100), upper, 56, Color::White());
    title.SetWordWrapping(false);
}

}  // namespace

// The title as a template that fills whatever parent it is put in, since the album's band and the
// reward's art place differ in size.
std::shared_ptr<Engine::SceneTemplate> BuildAlbumTitle(const std::string& name, unsigned colorSeed) {
    auto made = Engine::SceneTemplate::Create<RectTransform>("MomentsAlbumTitle");
    Engine::SceneObject& root = made->Root();
    auto& rect = root.TransformAs<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    DrawAlbumTitle(root, name, colorSeed);
    return made;
}

// One template with the logos of all the sets of an album, given as pairs of id and name. They lie
// on top of one another, and the holder on the root shows the one asked for. An empty list gives a
// holder without logos, whose HasLogo is false for any id.
std::shared_ptr<Engine::SceneTemplate> BuildSetLogos(
    const std::vector<std::pair<std::string, std::string>>& sets) {
    auto made = Engine::SceneTemplate::Create<RectTransform>("MomentsSetLogos");
    Engine::SceneObject& root = made->Root();
    auto& rect = root.TransformAs<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto& holder = root.AddComponent<MomentsSetLogoViewsHolder>();
    for (const auto& [id, name] : sets) {
        RectTransform& logo = CollectionsViewKit::Stretched(root, "IMG_Logo_" + id);
        Engine::SceneObject& object = logo.Object();
        // The seed comes from the set's id, as for its tile, so the logo has the tile's hue.
        CollectionsViewKit::Disc(object, "IMG_Disc", 420, SeedColor(SeedOf(id), 0.35F));
        CollectionsViewKit::Disc(object, "IMG_Inner", 330, Color(1, 1, 1, 0.18F));
        Kit::AddImage(Kit::PlaceFromTop(object, "IMG_Star", {0, 70}, {110, 110}), "Icons/Star",
                      Kit::Palette::Gold, Engine::ImageType::Simple)
            .SetRaycastTarget(false);
        Kit::AddLabel(Kit::PlaceFromTop(object, "TMP_SetName", {0, 200}, {340, 120}), name, 48,
                      Color::White());
        auto& view = object.AddComponent<MomentsSetObjectView>();
        // The id is what a logo is found by; the name is just drawn and may be changed or
        // translated freely.
        view._setName = id;
        // Hidden before it is handed to the holder, so no logo flashes up between the template's
        // creation and ShowLogo.
        object.SetActive(false);
        holder._setLogoViews.emplace_back(&view);
    }
    return made;
}

// Registers a title and a set-logo template for each album, and then the index that tells which
// addresses belong to which album id. A reader goes through the index, so the address format
// matters in this function alone.
void AddAlbumArt(Engine::AssetCatalog& catalog, const std::vector<AlbumArt>& albums) {
    std::vector<MomentsData::AlbumData> entries;
    for (const AlbumArt& album : albums) {
        const std::string title = "Moments/Albums/" + album.id + "/Title";
        const std::string logos = "Moments/Albums/" + album.id + "/SetLogos";
        // Name and seed are copied into the function, as `album` is a reference into the caller's
        // list and may be gone when the title is built.
        catalog.Add<Engine::SceneTemplate>(
            title, [name = album.name, seed = SeedOf(album.id)] { return BuildAlbumTitle(name, seed); });
        catalog.Add<Engine::SceneTemplate>(logos, [sets = album.sets] { return BuildSetLogos(sets); });
        // The very strings used for registering go into the index, which keeps the two from
        // drifting apart.
        entries.emplace_back(album.id, title, logos);
    }
    // Added after the loop because the function copies `entries` as it is at that moment; added
    // earlier it would miss albums. With no albums an empty index is still registered, so the
    // address exists.
    catalog.Add<MomentsData>(MomentsDataHelper::DefaultAddress,
                             [entries] { return std::make_shared<MomentsData>(entries); });
}

}  // namespace Tovak::Application::Views::MomentsViewTemplates
