#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Color.h"

namespace Tovak::Api {
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class AssetCatalog;
class Button;
class SceneObject;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class GiftCollection;
}  // namespace Tovak::Framework

namespace Tovak::Application {
class AGiftPickerView;
}  // namespace Tovak::Application

namespace Tovak::Application::Views {

class GiftMarkersView;
class GiftPopupView;
class ThumbsUpButtonView;

// The gifts' looks built in code: for every gift the game draws, its picker icon and its animation (a
// DejaVu character on a disc that pops in and bobs, the sender's name and level under it; special gifts
// bigger, in the middle of the room, with their own sounds), the sender's badge, the markers over the room,
// the gift pop-up with its picker, the open button and the thumbs-up button.
namespace GiftTemplates {

// One gift the game has looks for.
struct DrawnGift {
    Api::ItemId id;
    std::string_view glyph;
    Engine::Color disc;
    bool special = false;
};

// A downloadable gift whose animation the game carries, and one it does not.
inline constexpr const char* DownloadableCrownAddress = "Gifts/Downloadable/CollectionSetLegendaryCrown";

const std::vector<DrawnGift>& DrawnGifts();
std::string IconAddress(Api::ItemId gift);
std::string AnimationAddress(Api::ItemId gift);

// The collection of every drawn gift's icon and animation addresses.
std::shared_ptr<Framework::GiftCollection> BuildGiftCollection();
// Every drawn gift's icon and animation, and the downloadable crown, under their addresses.
void AddTemplates(Engine::AssetCatalog& catalog);
std::shared_ptr<Engine::SceneTemplate> BuildIcon(const DrawnGift& gift);
std::shared_ptr<Engine::SceneTemplate> BuildAnimation(const DrawnGift& gift);
std::shared_ptr<Engine::SceneTemplate> BuildBadge();

// The markers over the room, stretched over the parent: three places over the host's video, right of the
// chat.
GiftMarkersView& BuildMarkers(Engine::SceneObject& parent);
// The round buttons that open the pop-up and send a thumbs-up, each filling the parent.
Engine::Button& BuildOpenButton(Engine::SceneObject& parent);
ThumbsUpButtonView& BuildThumbsUpButton(Engine::SceneObject& parent);
// The pop-up over the whole parent (closed: scaled to nothing), its picker playing the room's gifts at the
// markers; the gift buttons' unlock step is drawn over the parent too.
GiftPopupView& BuildGiftPopup(Engine::SceneObject& parent, GiftMarkersView* markers, Engine::Button* openButton);
// The picker alone for the tutorial's gift pop-up, filling the parent: a page of cells 940 x 562 at the top
// with its dots under it; only the thumbs-up can be chosen, and it plays no gifts.
AGiftPickerView& BuildTutorialPicker(Engine::SceneObject& parent);

inline constexpr float RoundButtonSize = 150;

}  // namespace GiftTemplates

}  // namespace Tovak::Application::Views
