/*
 * Builds the league views' shared pieces in code, from single labels and buttons up to whole place
 * rows. The small helpers place a rect and fill it; the larger ones combine them, add a view
 * component and write the created parts into its fields, so the wiring is done by the time the
 * view is returned. FillPlaceRow is the largest of these, drawing on the avatar and reward row
 * builders. Several parts start hidden or with empty text, to be filled once there is data.
 */
#include "room/views/leagues/LeagueKit.h"

#include <memory>
#include <utility>

#include "framework/assets/DefaultAssetCollections.h"
#include "framework/avatars/ProfileAvatarView.h"
#include "framework/ui/RoundPicture.h"
#include "framework/ui/ViewKitControls.h"
#include "framework/ui/ViewKitPopUps.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "platform/engine/ui/widgets/Button.h"
#include "room/views/leagues/LeaderboardPlaceItemView.h"
#include "room/views/leagues/LeaderboardTitleRewardView.h"
#include "room/views/leagues/LeagueTemplates.h"

namespace Tovak::Application::Views::LeagueKit {

using LeagueTemplates::RowHeight;
using LeagueTemplates::RowWidth;

RectTransform& Stretched(SceneObject& parent, std::string name) {
    return Kit::Stretch(parent, std::move(name));
}

// A child anchored at the parent's top left: its left edge `at.x` across, its top edge `at.y` down.
RectTransform& FromTopLeft(SceneObject& parent, std::string name, Engine::Vector2 at, Engine::Vector2 size) {
    // Positions grow upward from the top-left anchor, so the distance down is negated: an `at` of
    // {20, 40} is placed at {20, -40}.
    return Kit::Place(parent, std::move(name), {0, 1}, {0, 1}, {0, 1}, {at.x, -at.y}, size);
}

Engine::Label& Text(RectTransform& rect, std::string text, float size, Color color,
                    Engine::TextAlignment alignment, Engine::FontStyle style) {
    Engine::Label& label = Kit::AddLabel(rect, std::move(text), size, color, style, alignment);
    // Labels made here stay on one line however long the text; Hint needs wrapping and therefore
    // builds its label through Kit directly.
    label.SetWordWrapping(false);
    return label;
}

Engine::Button& AddButton(RectTransform& rect, std::string text, Color color, float fontSize) {
    return Kit::AddCaptionedButton(
               rect, color,
               {.text = std::move(text), .size = fontSize, .inset = 16, .name = "TMP_Label", .wrap = false})
        .button;
}

Engine::Button& IconButton(SceneObject& parent, std::string name, Engine::Vector2 at, float size,
                           const char* icon, Color color) {
    // The icon is drawn at 0.55 of the button's size, so a button of 100 carries an icon of 55.
    return Kit::AddIconButton(Kit::PlaceFromTop(parent, std::move(name), at, {size, size}), color, icon,
                              size * 0.55f);
}

std::shared_ptr<Engine::Sprite> IconOf(Api::ItemId item) {
    switch (item) {
        case Api::Coins:
            return Engine::DrawnSprites::Find("Icons/Coin");
        case Api::BingoCredits:
            return Engine::DrawnSprites::Find("Icons/Credits");
        // None shares the star with league points, so an unset item does not fall through to the
        // default collection.
        case Api::None:
        case Api::LeaguePoints:
            return Engine::DrawnSprites::Find("Icons/Star");
        default:
            // The power-ups and the rest as every payout shows them.
            return Framework::DefaultAssetCollections::DrawItemIcon(item);
    }
}

// A row of reward tiles: coins, credits, the daub boosters and a dynamic tile for anything else.
RewardView& AddRewardRow(SceneObject& parent, std::string name, Engine::Vector2 at, Engine::Vector2 size,
                         float tileHeight, RewardInk ink) {
    RectTransform& rect = Kit::PlaceFromTop(parent, std::move(name), at, size);
    auto& layout = rect.Object().AddComponent<Engine::HorizontalLayoutGroup>();
    layout.SetSpacing(10);
    layout.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // The layout only spaces and centres the tiles. With size control and forced expansion off,
    // they keep the size they were built with.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    auto& view = rect.Object().AddComponent<RewardView>();
    // These items get a tile of their own, registered with the view in this order, which is also
    // their order from left to right.
    for (Api::ItemId item : {Api::Coins, Api::BingoCredits, Api::DoubleDaubBooster, Api::InstantWinBooster}) {
        auto& tile =
            AddTile<RewardItemView>(rect.Object(), "Reward_" + Api::ItemId_Name(item), item, tileHeight, ink);
        tile._itemId = item;
        view._rewardItemViews.emplace_back(&tile);
    }
    auto& dynamic =
        AddTile<DynamicRewardItemView>(rect.Object(), "Reward_Dynamic", Api::None, tileHeight, ink);
    // Built with Api::None, this tile has no item of its own yet, so it starts hidden.
    dynamic.Object().SetActive(false);
    view._dynamicRewardItemView = &dynamic;
    return view;
}

std::shared_ptr<Engine::Sprite> NoPictureSprite() {
    // Drawn on the first call and then shared by all avatars; the static pointer keeps the sprite
    // alive until the program ends.
    static const std::shared_ptr<Engine::Sprite> sprite =
        Engine::DrawnSprites::Draw({"Leagues/NoPicture", Engine::SpriteShape::Icon, 256, 256, 0, 0, 0,
                                    "\u263A", Palette::Purple, Palette::Soft});
    return sprite;
}

// The photo shows untinted and round: a square picture's corners take the row's colour.
Framework::ProfileAvatarView& AddAvatar(SceneObject& parent, Engine::Vector2 at, float size, Color surround) {
    RectTransform& rect = FromTopLeft(parent, "GRP_Avatar", at, {size, size});
    // The surround must be the colour the avatar stands on, because it is what covers the
    // picture's corners.
    Engine::Image& face =
        Kit::AddRoundPicture(rect, Palette::Gold, surround, 7, "IMG_Avatar", NoPictureSprite());
    Engine::Image& frame = Kit::AddImage(Kit::Centred(rect.Object(), "IMG_Frame", {size, size}), "UI/Ring",
                                         Palette::Gold, Engine::ImageType::Simple);
    // The ring lies over the whole picture and would otherwise take the pointer input meant for
    // what is below it.
    frame.SetRaycastTarget(false);
    auto& avatar = rect.Object().AddComponent<Framework::ProfileAvatarView>();
    avatar._avatarImage = &face;
    avatar._frameImage = &frame;
    return avatar;
}

// A row's parts over a rect of RowWidth x RowHeight.
LeaderboardPlaceItemView& FillPlaceRow(SceneObject& row, Color background) {
    Kit::AddImage(row.TransformAs<RectTransform>(), "UI/Panel", background);
    auto& view = row.AddComponent<LeaderboardPlaceItemView>();
    // Centres the 96-high disc in the row: a row 120 high would leave (120 - 96) / 2 = 12 above
    // and below it.
    const float middle = (RowHeight - 96) / 2;
    // The top three on medals, the next seven on a teal disc.
    const std::array<std::pair<std::pair<int, int>, Color>, 4> medals{
        {{{1, 1}, Palette::Gold},
         {{2, 2}, Color::FromBytes(0xC8, 0xC8, 0xD4)},
         {{3, 3}, Color::FromBytes(0xCD, 0x7F, 0x32)},
         {{4, 10}, Palette::Teal}}};
    for (const auto& [range, color] : medals) {
        RectTransform& medal =
            FromTopLeft(row, "IMG_Place_" + std::to_string(range.first), {20, middle}, {96, 96});
        Kit::AddImage(medal, "UI/Circle", color, Engine::ImageType::Simple);
        // All the discs lie on the same spot, so they start hidden. The range stored with each one
        // tells which places it stands for: place 7 falls in 4 to 10, the teal disc.
        medal.Object().SetActive(false);
        LeaderboardPlaceGraphics graphics;
        graphics.StartPlace = range.first;
        graphics.EndPlace = range.second;
        graphics.Graphics = &medal.Object();
        // The range's first place decides the ink: the three medals take BandInk, the teal disc
        // takes white.
        graphics.PlaceTextColor = range.first <= 3 ? BandInk : Color::White();
        view._placeGraphics.push_back(graphics);
    }
    // Uses the discs' own rect and is created after them, so the number is drawn on top. The text
    // stays empty until a place is set.
    view._place = &Text(FromTopLeft(row, "TMP_Place", {20, middle}, {96, 96}), "", 44, Palette::Soft);
    // Passes the row's background on as the surround, so the avatar's corners blend into the row.
    view._avatar = &AddAvatar(row, {134, (RowHeight - 100) / 2}, 100, background);
    // The loading dots take exactly the avatar's rect; a change to the position or size of one has
    // to be made to the other.
    RectTransform& loading = FromTopLeft(row, "GRP_Loading", {134, (RowHeight - 100) / 2}, {100, 100});
    Text(loading, "...", 44, Palette::Gold);
    view._loading = &loading.Object();
    // The name runs from 252 to 552 and the score from 536 to 686. They align to opposite edges,
    // so their texts come close only when both are long.
    view._name = &Text(FromTopLeft(row, "TMP_Name", {252, 0}, {300, RowHeight}), "", 42, Color::White(),
                       Engine::TextAlignment::Left);
    view._score = &Text(FromTopLeft(row, "TMP_Score", {536, 0}, {150, RowHeight}), "", 42, Palette::Gold,
                        Engine::TextAlignment::Right);
    // The tiles are as high as the row itself, 56, so the two values have to change together.
    view._reward =
        &AddRewardRow(row, "GRP_Reward", {RowWidth / 2 - 100, (RowHeight - 56) / 2}, {170, 56}, 56);
    return view;
}

void SetSizes(SceneObject& object, Engine::Vector2 size) {
    // Size delta is the object's size only while its anchors sit together; on a stretched rect it
    // is added to the parent's size.
    object.TransformAs<RectTransform>().SetSizeDelta(size);
}

// A clip that pulses the object's scale, looping.
Engine::Animation& Pulse(SceneObject& object, const std::string& name) {
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    clip->SetLength(1.0f);
    clip->SetWrapMode(Engine::WrapMode::Loop);
    // Grows from 1 to 1.12 at half a second and back to 1 at the clip's end. Equal first and last
    // values keep the loop from jumping.
    const Engine::AnimationCurve scale({{0, 1}, {0.5f, 1.12f}, {1.0f, 1}});
    // The empty path means the object that carries the animation. Both axes share one curve, so
    // the object keeps its proportions.
    clip->SetCurve("", "localScale.x", scale);
    clip->SetCurve("", "localScale.y", scale);
    auto& animation = object.AddComponent<Engine::Animation>();
    // Nothing moves until the caller plays the returned animation.
    animation.SetPlayAutomatically(false);
    animation.SetClip(clip);
    return animation;
}

// A hint bubble with its text; hidden at first.
SceneObject& Hint(SceneObject& parent, std::string name, Engine::Vector2 at, Engine::Vector2 size,
                  std::string text, Engine::Label** label) {
    RectTransform& rect = Kit::PlaceFromTop(parent, std::move(name), at, size);
    Kit::AddImage(rect, "UI/Panel", Palette::Blue);
    Engine::Label& line = Kit::AddLabel(Kit::Inset(rect.Object(), "TMP_Hint", 30), std::move(text), 40,
                                        Color::White(), Engine::FontStyle::Bold);
    line.SetWordWrapping(true);
    // The label is an optional result: a caller that has no use for it passes null.
    if (label != nullptr) {
        *label = &line;
    }
    rect.Object().SetActive(false);
    return rect.Object();
}

// The row of cosmetic chips (frame, nameplate, gift) with the plus signs between them.
LeaderboardTitleRewardView& AddCosmetics(SceneObject& parent, Engine::Vector2 at, float width) {
    // With everything shown, the chips take 260 + 40 + 240 + 40 + 140 = 720 and the four gaps of
    // 14 another 56, so the row needs a width of 776 to hold them.
    RectTransform& cosmetics = Kit::PlaceFromTop(parent, "GRP_Unlockables", at, {width, 84});
    auto& unlockables = cosmetics.Object().AddComponent<LeaderboardTitleRewardView>();
    auto& row = cosmetics.Object().AddComponent<Engine::HorizontalLayoutGroup>();
    row.SetSpacing(14);
    row.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    const auto chip = [&cosmetics](std::string name, std::string text, Color color,
                                   float chipWidth) -> SceneObject& {
        auto& rect = cosmetics.Object().CreateChild<RectTransform>(std::move(name));
        // The layout does not control sizes, so each chip sets its own; 72 leaves a little room in
        // the row's height of 84.
        rect.SetSizeDelta({chipWidth, 72});
        Kit::AddImage(rect, "UI/Button", color);
        Text(Kit::Inset(rect.Object(), "TMP_Chip", 10), std::move(text), 34, Color::White());
        return rect.Object();
    };
    // The layout follows the order of creation, so the order of these calls puts each plus between
    // its neighbours.
    unlockables._avatarFrameReward = &chip("GRP_Frame", "AVATAR FRAME", Palette::Purple, 260);
    // A plus is a chip with a fully transparent panel, so only its sign is seen while the layout
    // spaces it like the others.
    unlockables._avatarFramePlus = &chip("TMP_FramePlus", "+", Color(0, 0, 0, 0), 40);
    unlockables._chatNameplateReward = &chip("GRP_Nameplate", "NAMEPLATE", Palette::Teal, 240);
    unlockables._chatNameplatePlus = &chip("TMP_NameplatePlus", "+", Color(0, 0, 0, 0), 40);
    unlockables._giftReward = &chip("GRP_Gift", "GIFT", Palette::Pink, 140);
    // The parts are wired but not yet chosen: SetItems on the returned view decides which of them
    // show.
    return unlockables;
}

}  // namespace Tovak::Application::Views::LeagueKit
