#pragma once

#include <array>
#include <string>

#include "economy/contracts/popups/RewardView.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Engine {
class Animation;
class Button;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class ProfileAvatarView;
}  // namespace Tovak::Framework

namespace Tovak::Application::Views {

class LeaderboardPlaceItemView;
class LeaderboardTitleRewardView;

// The league views' shared looks: their colours, the seven leagues' colours and titles, and the parts the
// templates are made of (labels, buttons, reward tiles, avatars, the player's row, hints, pulses).
namespace LeagueKit {

namespace Kit = Framework::ViewKit;
namespace Palette = Kit::Palette;
using Engine::Color;
using Engine::RectTransform;
using Engine::SceneObject;

constexpr Color Dim = Color(0.04f, 0.01f, 0.10f, 0.82f);
constexpr Color BandInk = Color::FromBytes(0x4A, 0x25, 0x00);
constexpr Color RowColor = Color::FromBytes(0x4B, 0x2C, 0x8A);
constexpr Color PlayerRowColor = Color::FromBytes(0x1E, 0x6E, 0x5A);

struct League {
    Api::LeaderboardLeagueType type;
    const char* title;
    Color color;
};

constexpr std::array<League, 7> Leagues{{
    {Api::league_tin, "TIN", Color::FromBytes(0x90, 0xA4, 0xAE)},
    {Api::league_bronze, "BRONZE", Color::FromBytes(0xCD, 0x7F, 0x32)},
    {Api::league_silver, "SILVER", Color::FromBytes(0xC8, 0xC8, 0xD4)},
    {Api::league_gold, "GOLD", Palette::Gold},
    {Api::league_diamond, "DIAMOND", Color::FromBytes(0x4F, 0xC3, 0xF7)},
    {Api::league_master, "MASTER", Color::FromBytes(0xB3, 0x88, 0xFF)},
    {Api::league_baller, "BALLER", Palette::Pink},
}};

RectTransform& Stretched(SceneObject& parent, std::string name);
// A child anchored at the parent's top left: its left edge `at.x` across, its top edge `at.y` down.
RectTransform& FromTopLeft(SceneObject& parent, std::string name, Engine::Vector2 at, Engine::Vector2 size);
// A one-line label.
Engine::Label& Text(RectTransform& rect, std::string text, float size, Color color,
                    Engine::TextAlignment alignment = Engine::TextAlignment::Center,
                    Engine::FontStyle style = Engine::FontStyle::Bold);
Engine::Button& AddButton(RectTransform& rect, std::string text, Color color, float fontSize);
Engine::Button& IconButton(SceneObject& parent, std::string name, Engine::Vector2 at, float size, const char* icon,
                           Color color);
// A reward tile's icon: the coin, the credits, a star for league points (and a tile still empty), else the
// item's own icon.
std::shared_ptr<Engine::Sprite> IconOf(Api::ItemId item);
// A player without a picture: a smile on a soft disc, drawn untinted like a photo.
std::shared_ptr<Engine::Sprite> NoPictureSprite();

// A reward tile's pill and the ink of its amount. The default reads on the dark rows; a light league tile
// takes a darker pill and white ink.
struct RewardInk {
    Color pill = Color(0, 0, 0, 0.3f);
    Color amount = Palette::Gold;
};
inline constexpr RewardInk OnLightTile{Color(0, 0, 0, 0.55f), Color::White()};

// A small reward tile: the item's icon and its amount side by side.
template <class View>
View& AddTile(SceneObject& row, std::string name, Api::ItemId item, float height, RewardInk ink = {}) {
    auto& rect = row.CreateChild<RectTransform>(std::move(name));
    rect.SetSizeDelta({height * 2.8f, height});
    Kit::AddImage(rect, "UI/Button", ink.pill);
    RectTransform& icon = FromTopLeft(rect.Object(), "IMG_Icon", {6, 6}, {height - 12, height - 12});
    Kit::AddImage(icon, IconOf(item), item == Api::Coins ? Palette::Gold : Color::White(), Engine::ImageType::Simple)
        .SetPreserveAspect(true);
    RectTransform& amount = FromTopLeft(rect.Object(), "TMP_Amount", {height, 0}, {height * 1.7f, height});
    auto& view = rect.Object().AddComponent<View>();
    view._amountLabel = &Text(amount, "0", height * 0.42f, ink.amount, Engine::TextAlignment::Left);
    view._animationStart = &icon;
    return view;
}

// A row of reward tiles: coins, credits, the daub boosters and a dynamic tile for anything else.
RewardView& AddRewardRow(SceneObject& parent, std::string name, Engine::Vector2 at, Engine::Vector2 size,
                         float tileHeight, RewardInk ink = {});
Framework::ProfileAvatarView& AddAvatar(SceneObject& parent, Engine::Vector2 at, float size,
                                        Engine::Color surround);
// A player's row over a rect of the row's size.
LeaderboardPlaceItemView& FillPlaceRow(SceneObject& row, Color background);
void SetSizes(SceneObject& object, Engine::Vector2 size);
// A clip that pulses the object's scale, looping.
Engine::Animation& Pulse(SceneObject& object, const std::string& name);
// A hint bubble with its text; hidden at first.
SceneObject& Hint(SceneObject& parent, std::string name, Engine::Vector2 at, Engine::Vector2 size, std::string text,
                  Engine::Label** label = nullptr);
// The row of cosmetic chips (frame, nameplate, gift) with the plus signs between them.
LeaderboardTitleRewardView& AddCosmetics(SceneObject& parent, Engine::Vector2 at, float width);

}  // namespace LeagueKit

}  // namespace Tovak::Application::Views
