/*
 * Builds the host screen's information views in code: counters, person columns, menu and loading
 * cover, the ball strip, the next round countdown and the winners list. The helpers in the unnamed
 * namespace make the repeated parts, and the public builders attach a view component to the given
 * object and store references to the parts in its fields. Texts that change during play are
 * created empty. Repeated rows come from a single instance, built here and kept inactive where it
 * serves only as a template. Build order matters in places, since later siblings are drawn over
 * earlier ones.
 */
#include "apps/vandrel-host/views/info/HostInfoTemplates.h"

#include <string>

#include "apps/vandrel-host/views/info/HostBallCallsHistoryView.h"
#include "apps/vandrel-host/views/info/HostBingoCallsLeftView.h"
#include "apps/vandrel-host/views/info/HostInfoView.h"
#include "apps/vandrel-host/views/info/HostNextRoundView.h"
#include "apps/vandrel-host/views/winners/HostAppWinnerItemView.h"
#include "apps/vandrel-host/views/winners/HostAppWinnersView.h"
#include "bingo/views/RoundScreenSprites.h"
#include "framework/avatars/ProfileAvatarView.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/LayoutIntent.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/ContentSizeFitter.h"
#include "platform/engine/ui/layout/GridLayoutGroup.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/RectMask2D.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "protocol/api/GiftNotification.pb.h"
#include "protocol/api/HostAppNotification.pb.h"
#include "protocol/api/HostFollowedNotification.pb.h"
#include "room/views/host/HostBreakEndView.h"
#include "room/views/host/HostMessageView.h"
#include "room/views/host/HostViewTemplate.h"

namespace Tovak::HostApplication::Views::HostInfoTemplates {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;

// The strip's layout is derived from these two sizes, and so are a ball's number box and font: the
// large ball gets a font of 69, a strip ball one of 30.
constexpr float LargeBall = 230;
constexpr float StripBall = 100;

// A ball: its column's picture with the number over its white face.
HostBallView& BuildBall(Engine::SceneObject& parent, const std::string& name, Engine::Vector2 at,
                        float size) {
    Engine::RectTransform& rect = Kit::Place(parent, name, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, at, {size, size});
    auto& ball = rect.Object().AddComponent<HostBallView>();
    ball._sprite = &Kit::AddImage(rect, BingoClient::RoundScreenSprites::Load("Ball/B"), Color::White(),
                                  Engine::ImageType::Simple);
    // The box is 0.6 by 0.42 of the ball, which is 60 by 42 on a strip ball, so the number stays
    // inside the round picture.
    Engine::RectTransform& number = Kit::Centred(rect.Object(), "TMP_Number", {size * 0.6f, size * 0.42f});
    ball._numberText = &Kit::AddLabel(number, "", size * 0.3f, Kit::Palette::Ink);
    return ball;
}

// The three plain counters share the size of the bingos-left box, so the four stand as one even
// row.
constexpr float CounterWidth = BingosLeftWidth;
constexpr float CounterHeight = BingosLeftHeight;
// The counters' centres across the top, the bingos-left counter last; the menu button keeps the corner.
constexpr float CounterX[] = {-415, -190, 35, 260};

// A counter: its caption over its value.
Engine::AText& BuildCounter(Engine::SceneObject& parent, const std::string& name, float x,
                            const char* caption) {
    Engine::RectTransform& box = Kit::PlaceFromTop(parent, name, {x, 20}, {CounterWidth, CounterHeight});
    Kit::AddImage(box, "UI/Panel", Kit::Palette::Panel);
    // The caption takes 12 to 56 from the box's top and the value 58 to 138, so the two do not
    // overlap.
    Kit::AddLabel(Kit::PlaceFromTop(box.Object(), "TMP_Caption", {0, 12}, {CounterWidth - 20, 44}), caption,
                  30, Kit::Palette::Gold);
    // The value label is what the caller gets, to be written later; the caption stays as built.
    return Kit::AddLabel(Kit::PlaceFromTop(box.Object(), "TMP_Value", {0, 58}, {CounterWidth - 20, 80}), "",
                         64, Color::White());
}

// A person of a column: avatar and name on a row.
template <class T>
T& BuildPersonRow(Engine::SceneObject& parent, const std::string& name, float width) {
    // T must offer the avatar, frame and name fields of a profile view, as the follower and
    // jackpot winner types do. The width given here is the starting one; inside a column the
    // layout group sets it anew.
    Engine::RectTransform& row = Kit::Place(parent, name, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {width, 96});
    Kit::AddImage(row, "UI/Panel", Color(1, 1, 1, 0.08f));
    auto& view = row.Object().AddComponent<T>();
    Engine::RectTransform& avatar =
        Kit::Place(row.Object(), "ProfileAvatar", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {10, 0}, {80, 80});
    view._avatarImage = &Kit::AddImage(Kit::Centred(avatar.Object(), "IMG_Face", {56, 56}), "Icons/Smile",
                                       Kit::Palette::Purple, Engine::ImageType::Simple);
    view._frameImage = &Kit::AddImage(Kit::Centred(avatar.Object(), "IMG_Frame", {80, 80}), "UI/Ring",
                                      Kit::Palette::Gold, Engine::ImageType::Simple);
    // The name starts 14 after the avatar, at 10 + 80 + 14 = 104, and the 116 taken off the row's
    // width leaves 12 free at the right.
    Engine::RectTransform& label =
        Kit::Place(row.Object(), "TMP_Name", {0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {104, 0}, {-116, 60});
    view._nameText =
        &Kit::AddLabel(label, "", 28, Color::White(), Engine::FontStyle::Bold, Engine::TextAlignment::Left);
    // Kept to one line, as the row is 96 high and its label 60.
    view._nameText->SetWordWrapping(false);
    Engine::LayoutIntent::Declare(label.Object(), Engine::LayoutIntent::Shortens,
                                  "a long player name runs on under the column's edge");
    return view;
}

// A column under its headline, its rows stacked from the top.
Engine::SceneObject& BuildColumn(Engine::SceneObject& parent, const std::string& name, float x, float top,
                                 Engine::AText** headline, const char* title) {
    // The top is given as a distance downwards and negated, because y points up from the top left
    // anchor.
    Engine::RectTransform& column =
        Kit::Place(parent, name, {0, 1}, {0, 1}, {0, 1}, {x, -top}, {ColumnWidth, ColumnHeight});
    Kit::AddImage(column, "UI/Panel", Color(0.06f, 0.03f, 0.14f, 0.96f));
    Engine::Label& heading =
        Kit::AddLabel(Kit::PlaceFromTop(column.Object(), "TMP_Title", {0, 12}, {ColumnWidth - 20, 50}), title,
                      28, Kit::Palette::Gold);
    // A caller that changes the title later passes a pointer to receive the label; one with a
    // fixed title passes null.
    if (headline != nullptr) {
        *headline = &heading;
    }
    // Taking 96 off the height and shifting down by 36 leaves 48 + 36 = 84 free above and 48 - 36
    // = 12 below. The heading ends at 62, so the rows begin 22 under it. The sides keep 12 each.
    Engine::RectTransform& rows =
        Kit::Place(column.Object(), "Rows", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -36}, {-24, -96});
    auto& layout = rows.Object().AddComponent<Engine::VerticalLayoutGroup>();
    layout.SetSpacing(8);
    // Rows are stretched to the column's width but keep their own height, so person rows of 96
    // follow each other at steps of 104.
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(true);
    layout.SetChildForceExpandHeight(false);
    // The rows object is returned, not the column, so that what the caller adds is stacked under
    // the heading.
    return rows.Object();
}

}  // namespace

// Puts the counters, the countdown, the two columns, the menu button and the loading cover on one
// object, then lets the shared host template add its parts and moves the break notices. The back
// button is left to AddGoBackButton.
HostInfoView& BuildHostInfoView(Engine::SceneObject& object) {
    auto& view = object.AddComponent<HostInfoView>();
    view._ballsCountText = &BuildCounter(object, "GRP_Balls", CounterX[0], "BALLS");
    view._playersOnlineText = &BuildCounter(object, "GRP_Online", CounterX[1], "ONLINE");
    view._playersInRoundText = &BuildCounter(object, "GRP_InRound", CounterX[2], "IN ROUND");
    Engine::RectTransform& left =
        Kit::PlaceFromTop(object, "GRP_BingosLeft", {CounterX[3], 20}, {BingosLeftWidth, BingosLeftHeight});
    view._bingoCallsLeft = &BuildHostBingoCallsLeftView(left.Object());

    // Between rounds the countdown takes the current ball's place at the strip's left.
    Engine::RectTransform& next =
        Kit::PlaceFromTop(object, "NextRound", {-360, 205}, {NextRoundWidth, NextRoundHeight});
    view._nextRound = &BuildHostNextRoundView(next.Object());

    // Filled in by BuildColumn. The heading starts with no text and is reached through
    // _textJackpotWinners afterwards.
    Engine::AText* jackpotTitle = nullptr;
    // The column's width less the 12 that its rows area keeps free on either side.
    constexpr float rowWidth = ColumnWidth - 24;
    Engine::SceneObject& jackpots = BuildColumn(object, "GRP_Jackpot", 20, ColumnTop, &jackpotTitle, "");
    view._textJackpotWinners = jackpotTitle;
    view._jackpotWinnerViews.emplace_back(
        &BuildPersonRow<HostJackpotWinnerView>(jackpots, "JackpotWinner", rowWidth));

    // Stands to the right of the jackpot column with a gap of 15, at the same height.
    Engine::SceneObject& followers =
        BuildColumn(object, "GRP_Followers", 20 + ColumnWidth + 15, ColumnTop, nullptr, "NEW FOLLOWERS");
    view._hostFollowersTransform = &followers;
    // The template waits outside the column, inactive.
    HostFollowerItem& follower = BuildPersonRow<HostFollowerItem>(object, "HostFollower", rowWidth);
    follower.Object().SetActive(false);
    view._hostFollowerTemplate = &follower;

    // Anchored and pivoted at the top right corner, so the two margins are negated to move the
    // button inwards.
    Engine::RectTransform& menu =
        Kit::Place(object, "BTN_Menu", {1, 1}, {1, 1}, {1, 1}, {-MenuButtonRight, -MenuButtonTop},
                   {MenuButtonSize, MenuButtonSize});
    Engine::Image& menuBack =
        Kit::AddImage(menu, "UI/Circle", Kit::Palette::Purple, Engine::ImageType::Simple);
    view._menuButton = &menu.Object().AddComponent<Engine::Button>();
    // The button sits on the same object as its background, and that image is named as the graphic
    // it acts on.
    view._menuButton->SetTargetGraphic(&menuBack);
    Kit::AddImage(Kit::Centred(menu.Object(), "IMG_Menu", {64, 64}), "Icons/Menu", Color::White(),
                  Engine::ImageType::Simple);

    // Created after the counters, the columns and the menu button, so that it lies over them while
    // the room is being joined.
    Engine::RectTransform& cover = Kit::Inset(object, "GRP_Loading", 0);
    Kit::AddImage(cover, "UI/Panel", Kit::Palette::Background);
    Kit::AddLabel(Kit::Centred(cover.Object(), "TMP_Loading", {800, 90}), "Joining the room...", 56,
                  Kit::Palette::Gold);
    view._loadingScreen = &cover.Object();
    // Has to run before the lines below: they move the break notice and the break countdown, which
    // this call places in the view. The notice is read without a test and must be set by then.
    Application::Views::HostViewTemplate::Build(object, view);
    // During a break the strip is empty: the break notice and, under it, the countdown to the break's end
    // take the strip's place right of the next round's countdown, clear of the counters above and of the
    // band, the winners and the chat below. Each still rests beyond the screen's top edge while hidden.
    const auto overTheStrip = [](Engine::SceneObject* slot, float top, float height) {
        if (slot == nullptr) {
            return;
        }
        auto& rect = slot->TransformAs<Engine::RectTransform>();
        rect.SetAnchors({0.5f, 1}, {0.5f, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({BreakNoticeWidth, height});
        // BreakNoticeLeft is a left edge, while anchor and pivot sit at the horizontal centre:
        // half the width leads to the box's middle, and 540 makes that an offset from the centre.
        // A left edge of 300 and a width of 600 would give 300 + 300 - 540 = 60.
        rect.SetAnchoredPosition({BreakNoticeLeft + BreakNoticeWidth / 2 - 540, -top});
    };
    overTheStrip(view._roundBreakMessageView->Object().Parent(), BreakNoticeTop, BreakNoticeHeight);
    // The break countdown is optional, unlike the notice above.
    if (view._hostBreakEndView) {
        overTheStrip(view._hostBreakEndView->Object().Parent(), BreakEndTop, BreakEndHeight);
        auto& pill = view._hostBreakEndView->Object().TransformAs<Engine::RectTransform>();
        // The resting place follows from the slot's new position: up by the slot's distance from
        // the top, by its height, and by 40 more as a margin. A change to either constant
        // therefore carries over here.
        pill.SetAnchoredPosition({0, BreakEndTop + BreakEndHeight + 40});
        // One line in the strip's lower part.
        if (view._hostBreakEndView->_message) {
            view._hostBreakEndView->_message->SetFontSize(44);
        }
    }
    return view;
}

// Places the button under a parent of the caller's choice, which need not be the view's own
// object, and records it in the view. The position counts from the parent's top left corner, so a
// negative y moves it down.
Engine::Button& AddGoBackButton(HostInfoView& view, Engine::SceneObject& parent, Engine::Vector2 at) {
    Engine::RectTransform& back = Kit::Place(parent, "BTN_GoBack", {0, 1}, {0, 1}, {0, 1}, at, {100, 100});
    Engine::Image& backBack =
        Kit::AddImage(back, "UI/Circle", Kit::Palette::Purple, Engine::ImageType::Simple);
    view._goBackButton = &back.Object().AddComponent<Engine::Button>();
    view._goBackButton->SetTargetGraphic(&backBack);
    Kit::AddImage(Kit::Centred(back.Object(), "IMG_Back", {56, 56}), "Icons/Back", Color::White(),
                  Engine::ImageType::Simple);
    return *view._goBackButton;
}

HostBallCallsHistoryView& BuildHostBallCallsHistoryView(Engine::SceneObject& object) {
    // Added before the balls so that they lie on top of it. Taking off 120 and shifting by 60
    // leaves 120 free at the left and nothing at the right: the bar begins behind the large ball,
    // whose middle is at 115.
    Kit::AddImage(
        Kit::Place(object, "IMG_Bar", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {60, 0}, {-120, StripBall + 40}),
        "UI/Button", Color(0.06f, 0.03f, 0.14f, 0.85f));
    auto& view = object.AddComponent<HostBallCallsHistoryView>();
    // The order is the card's column order and must stay so, because GetBingoSprite uses the
    // column's index to pick from this list.
    for (const char* column : {"Ball/B", "Ball/I", "Ball/N", "Ball/G", "Ball/O"}) {
        view._bingoBallSprites.push_back(BingoClient::RoundScreenSprites::Load(column));
    }
    view._hugeCurrentBall = &BuildBall(object, "BingoBall_Current", {0, 0}, LargeBall);
    // Place 0, which takes the newest ball, is next to the large one at 230 + 24 = 254. The others
    // follow at steps of 108, so the seventh starts at 902 and ends at 1002.
    for (int place = 0; place < HostBallCallsHistoryView::StripBalls; ++place) {
        view._bingoBalls.emplace_back(&BuildBall(object, "BingoBall_" + std::to_string(place),
                                                 {LargeBall + 24 + place * (StripBall + 8), 0}, StripBall));
    }
    return view;
}

// Stacks title, number and unit from the top at 14 to 58, 60 to 160 and 160 to 204. The number and
// the unit are separate labels, so the view can write them independently.
HostNextRoundView& BuildHostNextRoundView(Engine::SceneObject& object) {
    Kit::AddImage(Kit::Inset(object, "IMG_Back", 0), "UI/Panel", Kit::Palette::Panel);
    auto& view = object.AddComponent<HostNextRoundView>();
    Engine::RectTransform& title = Kit::PlaceFromTop(object, "TMP_Title", {0, 14}, {NextRoundWidth - 30, 44});
    Kit::AddLabel(title, "NEXT ROUND", 32, Kit::Palette::Gold);
    Engine::RectTransform& timer =
        Kit::PlaceFromTop(object, "TMP_Timer", {0, 60}, {NextRoundWidth - 30, 100});
    view._timerTextUGUI = &Kit::AddLabel(timer, "", 88, Color::White());
    Engine::RectTransform& unit =
        Kit::PlaceFromTop(object, "TMP_Seconds", {0, 160}, {NextRoundWidth - 30, 44});
    view._secondsTextUGUI = &Kit::AddLabel(unit, "", 34, Kit::Palette::Soft, Engine::FontStyle::Normal);
    return view;
}

HostBingoCallsLeftView& BuildHostBingoCallsLeftView(Engine::SceneObject& object) {
    Kit::AddImage(Kit::Inset(object, "IMG_Back", 0), "UI/Panel", Kit::Palette::Panel);
    auto& view = object.AddComponent<HostBingoCallsLeftView>();
    Engine::RectTransform& label =
        Kit::PlaceFromTop(object, "TMP_BingosLeftLabel", {0, 8}, {BingosLeftWidth - 20, 64});
    // The line break is part of the text: the box is 64 high to take two lines at size 26, and the
    // count begins below it at 74.
    view._bingosLeftLabelUGUI = &Kit::AddLabel(label, "BINGOS\nLEFT", 26, Kit::Palette::Gold);
    Engine::RectTransform& count =
        Kit::PlaceFromTop(object, "TMP_BingosLeft", {0, 74}, {BingosLeftWidth - 20, 70});
    view._bingosLeftTextUGUI = &Kit::AddLabel(count, "", 60, Color::White());
    return view;
}

// Nests a scrolling list: the list clips and takes the drags, the content inside it grows with the
// grid, and the grid places the rows. The partner room flag is passed on to the row builder.
HostAppWinnersView& BuildHostAppWinnersView(Engine::SceneObject& object, bool partnerRoom) {
    Kit::AddImage(Kit::Inset(object, "IMG_Back", 0), "UI/Panel", Color(0.06f, 0.03f, 0.14f, 0.96f));
    auto& view = object.AddComponent<HostAppWinnersView>();
    Engine::RectTransform& heading =
        Kit::PlaceFromTop(object, "TMP_Winners", {0, 16}, {WinnersListWidth - 40, 70});
    view._textWinners = &Kit::AddLabel(heading, "", 48, Kit::Palette::Gold);
    constexpr float gridWidth = 2 * WinnerRowWidth + WinnerColumnGap;
    // The width taken off leaves exactly the two rows and their gap when the object is
    // WinnersListWidth wide. Vertically 62 + 50 = 112 stays free above, clear of the heading that
    // ends at 86, and 62 - 50 = 12 below.
    Engine::RectTransform& list = Kit::Place(object, "List", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -50},
                                             {-(WinnersListWidth - gridWidth), -124});
    // An image at one percent opacity gives the list a surface that can take drags between the
    // rows while staying practically unseen.
    list.Object().AddComponent<Engine::Image>().SetColor(Color(0, 0, 0, 0.01f));
    // Fixed to the list's top edge with its pivot there and a height of 0, so that the content
    // grows downwards as rows are added.
    Engine::RectTransform& content =
        Kit::Place(list.Object(), "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    list.Object().AddComponent<Engine::ScrollRect>().SetContent(&content);
    list.Object().AddComponent<Engine::RectMask2D>();
    // Two rows a line, in place order: a round's winners stand in sight together.
    auto& grid = content.Object().AddComponent<Engine::GridLayoutGroup>();
    grid.SetCellSize({WinnerRowWidth, WinnerRowHeight});
    grid.SetSpacing({WinnerColumnGap, WinnerLineGap});
    grid.SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    // Five winners make three lines, the last one half filled.
    grid.SetConstraintCount(2);
    // Takes the content's height from the grid; without it the height would stay 0 and the list
    // would have nothing to scroll.
    content.Object().AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    // The first row is a child of the content itself and also the first entry of the view's item
    // list. It stays hidden until the view switches it on, and an inactive child takes no cell in
    // the grid.
    Engine::RectTransform& row = content.Object().CreateChild<Engine::RectTransform>("HostAppWinnerItem");
    row.SetSizeDelta({WinnerRowWidth, WinnerRowHeight});
    HostAppWinnerItemView& item = BuildHostAppWinnerItemView(row.Object(), partnerRoom);
    row.Object().SetActive(false);
    view._winnersItemViews.emplace_back(&item);
    return view;
}

// Both rooms get the same tree and differ in the component's type alone, so the rest of the
// builder works through the common base.
HostAppWinnerItemView& BuildHostAppWinnerItemView(Engine::SceneObject& object, bool partnerRoom) {
    HostAppWinnerItemView& view = partnerRoom ? object.AddComponent<BrasswingHostWinnerItemView>()
                                              : object.AddComponent<HostAppWinnerItemView>();
    // Deep gold, silver and bronze, then one style for every later place: the names' white, yellow and red
    // stay legible on each.
    const Color styles[] = {Color::FromBytes(0x8A, 0x6A, 0x00), Color::FromBytes(0x55, 0x62, 0x6B),
                            Color::FromBytes(0x7A, 0x45, 0x1C), Color::FromBytes(0x4A, 0x2E, 0x86)};
    // The whole row can be pressed: this nearly clear image covers it and serves as the button's
    // graphic, leaving the place styles out of the button's effects.
    Engine::Image& target = object.AddComponent<Engine::Image>();
    target.SetColor(Color(0, 0, 0, 0.01f));
    view._button = &object.AddComponent<Engine::Button>();
    view._button->SetTargetGraphic(&target);
    constexpr float avatar = 56;
    // The text starts at 8 + 56 + 12 = 76 and keeps 10 free at the right; a row 500 wide would
    // leave 500 - 76 - 10 = 414 for it.
    constexpr float textLeft = 8 + avatar + 12;
    constexpr float textWidth = WinnerRowWidth - textLeft - 10;
    // Builds a full-size panel and a small badge for each style, stacked in the same spot. The
    // position in _bgPlaces follows the order of the styles, so index 0 is gold and index 3 the
    // style of the later places, while the object names count from 1.
    for (std::size_t k = 0; k < std::size(styles); ++k) {
        Engine::RectTransform& back = Kit::Inset(object, "BG_Place_" + std::to_string(k + 1), 0);
        Kit::AddImage(back, "UI/Panel", styles[k]);
        // Measured from the bottom left corner: the badge takes 6 to 34 above the row's lower edge
        // and lines up with the name.
        Engine::RectTransform& badge = Kit::Place(object, "BG_Badge_" + std::to_string(k + 1), {0, 0}, {0, 0},
                                                  {0, 0}, {textLeft, 6}, {150, 28});
        Kit::AddImage(badge, "UI/Button", Color(0, 0, 0, 0.35f));
        BGWinnerPlaceView place;
        place.panel = &back.Object();
        place.panel2 = &badge.Object();
        place._placeBingoText =
            &Kit::AddLabel(Kit::Inset(badge.Object(), "TMP_Place", 4), "", 20, Color::White());
        view._bgPlaces.push_back(place);
    }
    // Avatar and name come after the loop, so they are drawn over the panels that fill the row.
    Engine::RectTransform& avatarRect =
        Kit::Place(object, "ProfileAvatar", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {8, 0}, {avatar, avatar});
    view._avatarImage = &Kit::AddImage(Kit::Centred(avatarRect.Object(), "IMG_Face", {40, 40}), "Icons/Smile",
                                       Kit::Palette::Purple, Engine::ImageType::Simple);
    // Read straight after the image is built, while it still holds the default face icon.
    view._ownFace = view._avatarImage->Sprite();
    view._frameImage = &Kit::AddImage(Kit::Centred(avatarRect.Object(), "IMG_Frame", {avatar, avatar}),
                                      "UI/Ring", Kit::Palette::Gold, Engine::ImageType::Simple);
    Engine::RectTransform& name =
        Kit::Place(object, "TMP_Name", {0, 1}, {0, 1}, {0, 1}, {textLeft, -4}, {textWidth, 34});
    view._nameText =
        &Kit::AddLabel(name, "", 24, Color::White(), Engine::FontStyle::Bold, Engine::TextAlignment::Left);
    view._nameText->SetWordWrapping(false);
    // The width for fitting the name is kept 4 below the label's own, so a cut name does not touch
    // the edge of its box: 410 in a label of 414.
    view._nameWidth = textWidth - 4;
    Engine::LayoutIntent::Declare(name.Object(), Engine::LayoutIntent::Shortens,
                                  "a long winner name is cut to its box with an ellipsis");
    return view;
}

}  // namespace Tovak::HostApplication::Views::HostInfoTemplates
