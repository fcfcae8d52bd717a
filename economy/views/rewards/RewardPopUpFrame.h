#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/ApiTypes.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Engine {
class Button;
class RectTransform;
class Label;
class SceneObject;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application {
class RewardView;
}  // namespace Tovak::Application

namespace Tovak::Application::Views {

// The economy's reward pop-up on the 1080 x 1920 canvas: a dimmed backdrop, a deep purple panel with a gold
// rim, the title on a gold band across the panel's top, the description under it, a close
// cross, the pop-up's animator and its texts part. Parts are placed from the panel's top.
struct RewardPopUpFrame {
    std::shared_ptr<Engine::SceneTemplate> popUp;
    Engine::SceneObject* panel = nullptr;
    Engine::Button* closeButton = nullptr;
    float width = 0;

    static RewardPopUpFrame Build(std::string name, std::string title, std::string description, float height,
                                  float width = 940);

    // A rounded button `top` units below the panel's top, centred at `x`; primary is green.
    Engine::Button& AddButton(std::string name, std::string text, float x, float top, float width,
                              bool primary = true, float fontSize = 50) const;
    // A row of buttons `top` units below the panel's top, centred, the hidden ones left out; fill it with
    // AddButton on the row.
    Engine::SceneObject& AddButtonRow(std::string name, float top) const;
    Engine::Button& AddButton(Engine::SceneObject& row, std::string name, std::string text, float width,
                              bool primary, float fontSize) const;
    // A line of text `top` units below the panel's top.
    Engine::Label& AddLine(std::string name, std::string text, float top, float height, float size) const;
    // The speed-up button: the whole panel, drawn clear, behind the other buttons.
    Engine::Button& AddSpeedUpButton() const;
};

// The reward row: a reward view `top` units below the panel's top, holding one tile per listed item id
// (the tiles show the ids they match), a power-up tile for every booster, and a dynamic tile for whatever
// else the payout holds. Tiles lay out left to right by priority; a row whose shown tiles are wider than it
// shrinks to fit (RewardRowFit).
// PlaceRewardRow makes the row's object, FillRewardRow its tiles.
Engine::RectTransform& PlaceRewardRow(Engine::SceneObject& parent, Engine::Vector2 at, float width);
void FillRewardRow(RewardView& view, const std::vector<Api::ItemId>& tiles, bool withPowerUps);
// The same row with experience written "+{0}" and a ribbon over the power-ups tile.
void FillRewardRowWithRibbons(RewardView& view, const std::vector<Api::ItemId>& tiles);
// Tiles for the collections' rewards: one for the eggs and one for the moments packs, each drawing its
// highest rarity, and the unlockable frame's tile (hidden until the payout has one).
void AddCollectionTiles(RewardView& view);
// A tile that another feature draws, loaded from the address when the holder starts and put last among the
// row's tiles (AddressableRewardItemView); the holder is a part of the pop-up that is shown when it opens.
void AddLoadedTile(RewardView& view, Engine::SceneObject& holder, std::string name, const char* address);

template <class View = RewardView>
View& AddRewardRow(Engine::SceneObject& parent, Engine::Vector2 at, float width,
                   const std::vector<Api::ItemId>& tiles, bool withPowerUps = true) {
    View& view = PlaceRewardRow(parent, at, width).Object().template AddComponent<View>();
    FillRewardRow(view, tiles, withPowerUps);
    return view;
}

}  // namespace Tovak::Application::Views
