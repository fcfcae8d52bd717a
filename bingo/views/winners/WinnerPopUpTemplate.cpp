/*
 * Builds the winner pop-up and the template of its rows, and connects their parts to
 * WinnerPopUpView and WinnerItemView. BuildWinnerPopUp puts a masked, vertically scrolling
 * container into the shared frame and gives the view the row template, from which the view makes a
 * row for each winner when it opens. The sizes set here are the ones the view later measures to
 * shrink or scroll the rows, so the container's anchors, pivot and layout settings belong together
 * with that code.
 */
#include "bingo/views/winners/WinnerPopUpTemplate.h"

#include <iterator>
#include <string>

#include "bingo/views/RoundScreenColors.h"
#include "bingo/views/popups/BingoPopUpFrame.h"
#include "bingo/views/winners/WinnerPopUpView.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/LayoutIntent.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/RectMask2D.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "protocol/common/RewardWinner.pb.h"

namespace Tovak::BingoClient {
namespace {

namespace Kit = Framework::ViewKit;
namespace Colors = RoundScreenColors;
using Engine::Color;

constexpr float RowWidth = 820;
// Five rows with gaps of 10 need 5 * 150 + 4 * 10 = 790 and fit the list's 800; a sixth brings it
// to 950, and the view starts shrinking them.
constexpr float RowHeight = 150;
// From beside the avatar to just short of the reward badge.
constexpr float LabelWidth = 330;

// A name over its place line, left aligned beside the avatar.
WinnerLabelView& Label(Engine::SceneObject& row, const std::string& name, Color accent, bool withPlace) {
    // Centred 45 left of the row's middle, the label runs from -210 to 120, between the avatar's
    // right edge at -265 and the badge's left edge at 130. Widening it means moving one of those.
    Engine::RectTransform& rect = Kit::PlaceFromTop(row, name, {-45, 14}, {LabelWidth, RowHeight - 28});
    auto& label = rect.Object().AddComponent<WinnerLabelView>();
    // With a place line the name moves up to 8, since that line starts at 66; alone it stands near
    // the middle of the 122 high box.
    Engine::RectTransform& nameRect =
        Kit::PlaceFromTop(rect.Object(), "TMP_Name", {0, withPlace ? 8.0f : 30.0f}, {LabelWidth, 60});
    label._nameText = &Kit::AddLabel(nameRect, "", 44, Color::White(), Engine::FontStyle::Bold,
                                     Engine::TextAlignment::Left);
    label._nameWidth = LabelWidth;
    Engine::LayoutIntent::Declare(nameRect.Object(), Engine::LayoutIntent::Shortens,
                                  "a long player name is cut to its box with an ellipsis");
    if (withPlace) {
        Engine::RectTransform& placeRect =
            Kit::PlaceFromTop(rect.Object(), "TMP_Place", {0, 66}, {LabelWidth, 48});
        label._placeText =
            &Kit::AddLabel(placeRect, "", 36, accent, Engine::FontStyle::Bold, Engine::TextAlignment::Left);
    }
    return label;
}

}  // namespace

// Makes the row with all its labels in place; which label shows and what the texts say is set
// later through WinnerItemView.
std::shared_ptr<Engine::SceneTemplate> BuildWinnerItem() {
    auto item = Engine::SceneTemplate::Create<Engine::RectTransform>("WinnerItem");
    Engine::SceneObject& root = item->Root();
    root.TransformAs<Engine::RectTransform>().SetSizeDelta({RowWidth, RowHeight});
    auto& view = root.AddComponent<WinnerItemView>();

    // Added before the tile, which covers all but a rim: 12 more in each direction leaves 6 of
    // gold on every side. The view switches this object on for the player's own entry.
    Engine::RectTransform& mine = Kit::Centred(root, "IMG_CurrentPlayer", {RowWidth + 12, RowHeight + 12});
    Kit::AddImage(mine, "UI/Panel", Colors::Gold);
    view._currentPlayer = &mine.Object();
    Engine::RectTransform& tile = Kit::Centred(root, "IMG_Row", {RowWidth, RowHeight});
    Kit::AddImage(tile, "UI/Panel", Colors::Dim);

    Engine::RectTransform& avatarRect =
        Kit::PlaceFromTop(root, "Avatar", {-RowWidth / 2 + 85, 15}, {120, 120});
    // The avatar view gets its face and frame images before the row view refers to it; the smile
    // is the picture in place until one is loaded.
    auto& avatar = avatarRect.Object().AddComponent<Framework::ProfileAvatarView>();
    Engine::RectTransform& face = Kit::Centred(avatarRect.Object(), "IMG_Face", {100, 100});
    avatar._avatarImage = &Kit::AddImage(face, "Icons/Smile", Colors::Soft, Engine::ImageType::Simple);
    Engine::RectTransform& ring = Kit::Centred(avatarRect.Object(), "IMG_Frame", {120, 120});
    avatar._frameImage = &Kit::AddImage(ring, "UI/Ring", Colors::Gold, Engine::ImageType::Simple);
    view._faceImage = &avatar;

    const Color places[] = {Colors::Gold, Color::FromBytes(0xB0, 0xBE, 0xC5),
                            Color::FromBytes(0xD0, 0x8A, 0x4E)};
    // The labels lie on top of each other, and SetCurrentLabel leaves one active. Their order is
    // their meaning, index 0 being place 1, and the number of colours decides how many places have
    // a label of their own.
    for (std::size_t index = 0; index < std::size(places); ++index) {
        view._places.emplace_back(&Label(root, "Place_" + std::to_string(index + 1), places[index], true));
    }
    // For the places past the coloured ones, from the fourth on.
    view._commonPlace = &Label(root, "Place_Common", Colors::Soft, true);

    Engine::RectTransform& badgeRect = Kit::PlaceFromTop(root, "Badge", {RowWidth / 2 - 150, 35}, {260, 80});
    Kit::AddImage(badgeRect, "UI/Button", Kit::Palette::Green);
    auto& badge = badgeRect.Object().AddComponent<WinnerBadgeView>();
    // The icon ends at -64 and the amount's box starts at -65, so a wider amount box would run
    // under the icon.
    Engine::RectTransform& coin = Kit::PlaceFromTop(badgeRect.Object(), "IMG_Coin", {-92, 12}, {56, 56});
    badge._itemIcon = &Kit::AddImage(coin, "Icons/Coin", Color::White(), Engine::ImageType::Simple);
    Engine::RectTransform& amount = Kit::PlaceFromTop(badgeRect.Object(), "TMP_Reward", {30, 10}, {190, 60});
    badge._rewardText = &Kit::AddLabel(amount, "", 40, Color::White());
    view._rewardBadge = &badge;
    return item;
}

// The frame comes first, since its panel and buttons are what the rest is attached to.
std::shared_ptr<Engine::SceneTemplate> BuildWinnerPopUp() {
    BingoPopUpFrame frame =
        BingoPopUpFrame::Build("WinnerPopUp", "BINGO!", "Congratulations to this round's winners!", 1320);
    auto& view = frame.popUp->Root().AddComponent<WinnerPopUpView>();
    view._closeButton = frame.closeButton;
    view._confirmButton = &frame.AddButton("BTN_Confirm", "COLLECT", 0, 1140, 460, true);
    // The rows stand in a masked list that scrolls once they no longer fit at the smallest size they shrink
    // to.
    Engine::RectTransform& list = Kit::PlaceFromTop(*frame.panel, "GRP_Winners", {0, 320}, {RowWidth, 800});
    // Cuts off the rows that stand outside the list's 800 while it scrolls.
    list.Object().AddComponent<Engine::RectMask2D>();
    Engine::RectTransform& content = list.Object().CreateChild<Engine::RectTransform>("Content");
    // Anchored along the list's top edge and stretched to its width, so a size delta of 0 means
    // the full width while 800 is a plain height. With the pivot at the top middle, the view's
    // scaling shrinks the rows towards the top and keeps them centred.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 800});
    auto& scroll = list.Object().AddComponent<Engine::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    view._winnerScroll = &scroll;
    auto& layout = content.Object().AddComponent<Engine::VerticalLayoutGroup>();
    layout.SetSpacing(10);
    layout.SetChildAlignment(Engine::TextAnchor::UpperCenter);
    // The layout places the rows but leaves their size alone: they keep the 820 by 150 of their
    // template, which is the height the view adds up when it fits them.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    view._winnerContainer = &content.Object();
    view._winnerItemTemplate = BuildWinnerItem();
    return frame.popUp;
}

}  // namespace Tovak::BingoClient
