/*
 * Answers questions about the collection screens by searching the engine's world afresh on each
 * call, so the probe keeps nothing but its scope and a caller can poll it while the game runs.
 * When the object asked about is not found, the answer is false, an empty string, -1 or an empty
 * optional, which a caller can read as "not yet". The free functions do the finding and the null
 * checks, and the methods add the last condition or turn a button into a screen point. The album's
 * row buttons share one search, which takes a test for the wanted button and drops those near the
 * list's edges.
 */
#include "apps/vandrel-play/probes/CollectionsProbe.h"

#include <algorithm>
#include <functional>

#include "app/composition/ProjectContext.h"
#include "apps/vandrel-play/UiScreenPoints.h"
#include "apps/vandrel-play/probes/PopUpProbe.h"
#include "bingo/views/CardView.h"
#include "bingo/views/CardsView.h"
#include "bingo/views/RoundScreenComposition.h"
#include "bingo/views/cells/CardCellView.h"
#include "collections/eggs/views/EggsIncubatorIntroPopUpView.h"
#include "collections/views/CollectionImageLookupPopupView.h"
#include "collections/views/CollectionItemHolderView.h"
#include "collections/views/CollectionItemView.h"
#include "collections/views/CollectionListAdapter.h"
#include "collections/views/CollectionStartAnimationView.h"
#include "collections/views/CollectionTopHudCollectionItemView.h"
#include "collections/views/CollectionTopHudView.h"
#include "collections/views/CollectionsPopUpView.h"
#include "collections/views/CollectionsRewardPopUpView.h"
#include "lobby/views/bottom/LobbyBottomView.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "protocol/common/CellPrize.pb.h"
#include "protocol/common/Collection.pb.h"
#include "protocol/common/CollectionItemRewardData.pb.h"
#include "protocol/common/CollectionRewardData.pb.h"

namespace Tovak::Play {

namespace {

namespace Views = Application::Views;

Views::CollectionStartAnimationView* StartShow(const Engine::World& world) {
    return world.FindObjectOfType<Views::CollectionStartAnimationView>(true);
}

// Asks the animation component about each of four parts in its single and its double form, so up
// to eight clip names, and stops at the first that plays. A show without the component counts as
// playing nothing, which lets StartShowOver hold for it once its animals are gone.
bool AnyClipPlaying(const Views::CollectionStartAnimationView& show) {
    using Part = Views::CollectionAnimation;
    if (!show._animationComponent) {
        return false;
    }
    for (const Part part : {Part::Intro, Part::Full, Part::Part2, Part::Host}) {
        for (const bool isDouble : {false, true}) {
            if (show._animationComponent->IsPlaying(
                    Views::CollectionStartAnimationView::ClipName(part, isDouble))) {
                return true;
            }
        }
    }
    return false;
}

// An open pop-up with an empty item id is treated as no reward at all. CatchRewardOpen,
// CatchRewardItem and CatchRewardCollect all go through here, so they agree on when the reward
// counts as open, and an open reward never reports an empty item.
Views::CollectionsRewardPopUpView* CatchReward(const Engine::World& world) {
    Views::CollectionsRewardPopUpView* reward = OpenPopUp<Views::CollectionsRewardPopUpView>(world);
    return reward != nullptr && !reward->ItemId().empty() ? reward : nullptr;
}

std::optional<Engine::Vector2> Point(const Engine::Component* element) {
    return element != nullptr ? UiScreenPoint(*element) : std::nullopt;
}

// The screen's box of an element: its lowest and highest corners.
std::pair<Engine::Vector2, Engine::Vector2> ScreenBox(const Engine::RectTransform& rect) {
    // The camera comes from the canvas above the element, since the same world corners land
    // elsewhere on the screen under another camera. Without a canvas the conversion gets a null
    // camera.
    const auto* canvas = rect.Object().GetComponentInParent<Engine::Canvas>();
    const Engine::Camera* camera = canvas != nullptr ? canvas->RenderingCamera() : nullptr;
    // The bounds start inverted, low far above and high far below any screen position, so the
    // first corner replaces both. Corners (100, 200), (100, 900), (700, 900) and (700, 200) end as
    // low (100, 200) and high (700, 900). Taking the minimum and maximum per axis keeps the box
    // right whatever order the corners come in.
    Engine::Vector2 low{1e9f, 1e9f};
    Engine::Vector2 high{-1e9f, -1e9f};
    for (const Engine::Vector3& corner : rect.WorldCorners()) {
        const Engine::Vector2 at = Engine::RectTransformUtility::WorldToScreenPoint(camera, corner);
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    return {low, high};
}

// Null when the album is not open, when it has no list adapter, or when the adapter's object
// carries no RectTransform. AlbumButton gives no point in all three cases.
const Engine::RectTransform* AlbumList(const Engine::World& world) {
    const auto* album = OpenPopUp<Views::CollectionsPopUpView>(world);
    return album != nullptr && album->_collectionListAdapter
               ? album->_collectionListAdapter->Object().GetComponent<Engine::RectTransform>()
               : nullptr;
}

}  // namespace

CollectionsProbe::CollectionsProbe(ProbeScope scope) : scope_(scope) {}

// Not the opposite of StartShowOver. Both are false when no show is found, when a clip runs
// without animals, and when animals remain after the clips have stopped, so a wait for the end
// must ask StartShowOver and not negate this.
bool CollectionsProbe::StartShowPlaying() const {
    const Views::CollectionStartAnimationView* show = StartShow(scope_.world);
    return show != nullptr && AnyClipPlaying(*show) && !show->PetViews().empty();
}

// Needs the show object to exist. If the world has none, the answer is false and not "over".
bool CollectionsProbe::StartShowOver() const {
    const Views::CollectionStartAnimationView* show = StartShow(scope_.world);
    return show != nullptr && !AnyClipPlaying(*show) && show->PetViews().empty();
}

bool CollectionsProbe::PetOnCell(int cardIndex, int cellIndex) const {
    Engine::Scene* room = scope_.project.Scenes().GetSceneByName("Game");
    BingoClient::CardsView* cards =
        room != nullptr ? BingoClient::RoundScreenComposition::FindCardsView(*room) : nullptr;
    // The sign is tested before the cast to an unsigned index. With four cards, indexes 0 to 3
    // pass and 4 returns false.
    if (cards == nullptr || cardIndex < 0 ||
        static_cast<std::size_t>(cardIndex) >= cards->_cardViews.size()) {
        return false;
    }
    const BingoClient::CardView* card = cards->_cardViews[static_cast<std::size_t>(cardIndex)].Get();
    const BingoClient::CardCellView* cell = card != nullptr ? card->Cell(cellIndex) : nullptr;
    // A missing room, card or cell gives the same false as a cell without an animal, so false
    // alone does not tell that the cell is empty.
    return cell != nullptr && cell->CurrentPet() != nullptr;
}

bool CollectionsProbe::CatchRewardOpen() const {
    return CatchReward(scope_.world) != nullptr;
}

std::string CollectionsProbe::CatchRewardItem() const {
    const Views::CollectionsRewardPopUpView* reward = CatchReward(scope_.world);
    return reward != nullptr ? reward->ItemId() : std::string();
}

std::optional<Engine::Vector2> CollectionsProbe::CatchRewardCollect() const {
    return ConfirmPoint(CatchReward(scope_.world));
}

bool CollectionsProbe::TopBarFlying() const {
    const auto* bar = scope_.world.FindObjectOfType<Views::CollectionTopHudView>(true);
    // The image must be active together with all its parents. An image switched on under a hidden
    // bar does not count as flying.
    return bar != nullptr && bar->_flyingItemImage && bar->_flyingItemImage->Object().ActiveInHierarchy();
}

int CollectionsProbe::TopBarCount(const std::string& itemId) const {
    const auto* bar = scope_.world.FindObjectOfType<Views::CollectionTopHudView>(true);
    const Views::CollectionItemView* slot =
        bar != nullptr && bar->_collection ? bar->_collection->GetItemById(itemId) : nullptr;
    // -1 keeps "no slot for this item" apart from a slot that counts 0. It also stands for a
    // missing bar or a bar without a collection.
    return slot != nullptr ? slot->Count() : -1;
}

std::optional<Engine::Vector2> CollectionsProbe::BottomBarCollections() const {
    const auto* bar = scope_.world.FindObjectOfType<Views::LobbyBottomView>();
    return bar != nullptr ? Point(bar->_collectionButton.Get()) : std::nullopt;
}

bool CollectionsProbe::AlbumShown() const {
    const auto* album = OpenPopUp<Views::CollectionsPopUpView>(scope_.world);
    if (album == nullptr || !album->_collectionListAdapter) {
        return false;
    }
    const Views::CollectionListAdapter& list = *album->_collectionListAdapter;
    const Views::CollectionSetViewHolder* row = list.GetItemViewsHolderIfVisible(0);
    // The list must have finished fetching and row 0 must hold a collection. The test hangs on
    // that first row alone, so with no visible holder for it the answer is false even if other
    // rows are on the screen.
    return !list.IsFetching() && row != nullptr && row->Collection() != nullptr;
}

int CollectionsProbe::AlbumRarity() const {
    const auto* album = OpenPopUp<Views::CollectionsPopUpView>(scope_.world);
    if (album == nullptr) {
        return -1;
    }
    // The order of this array is the returned number: 0 for plain, 1 for silver, 2 for gold.
    // Reordering the entries changes what callers get.
    const Engine::Ref<Engine::Toggle>* tabs[] = {&album->_togglePlain, &album->_toggleSilver,
                                                 &album->_toggleGold};
    for (int rarity = 0; rarity < 3; ++rarity) {
        if (*tabs[rarity] && (*tabs[rarity])->IsOn()) {
            return rarity;
        }
    }
    // Also reached with the album open, when none of the three toggles exists and is on.
    return -1;
}

std::optional<Engine::Vector2> CollectionsProbe::AlbumSilverTab() const {
    const auto* album = OpenPopUp<Views::CollectionsPopUpView>(scope_.world);
    return album != nullptr ? Point(album->_toggleSilver.Get()) : std::nullopt;
}

std::optional<Engine::Vector2> CollectionsProbe::AlbumClose() const {
    return ClosePoint(OpenPopUp<Views::CollectionsPopUpView>(scope_.world));
}

namespace {

// The first button of the album's rows that the test takes, while its row lies in the list's view.
std::optional<Engine::Vector2> AlbumButton(const Engine::World& world,
                                           const std::function<bool(const Engine::Button&)>& takes) {
    const Engine::RectTransform* list = AlbumList(world);
    if (list == nullptr) {
        return std::nullopt;
    }
    // Clear of the list's edges, where a row slides under the panels around it.
    constexpr float Margin = 60;
    // Measured anew on each call, in the same screen coordinates as the button points it is
    // compared with.
    const auto [low, high] = ScreenBox(*list);
    // The first match in the order of this child search wins, and later matches are not looked at.
    for (const Engine::Button* button : list->Object().GetComponentsInChildren<Engine::Button>(false)) {
        // The caller's test runs first, so a screen point is worked out only for a wanted button
        // that can be pressed.
        const auto at = takes(*button) && button->IsInteractable() ? UiScreenPoint(*button) : std::nullopt;
        // Only the height is checked. With a list from y 200 to y 1000, a point must lie above 260
        // and below 940, so one at 250 is passed over and the search goes on to the next button. A
        // list no taller than 120 can never give a point.
        if (at && at->y > low.y + Margin && at->y < high.y - Margin) {
            return at;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Engine::Vector2> CollectionsProbe::AlbumLookupButton() const {
    // The button is known by its object's name alone, so renaming that object in the layout makes
    // this method find nothing.
    return AlbumButton(scope_.world, [](const Engine::Button& button) {
        return button.Object().Name() == "BTN_LookupImage";
    });
}

std::optional<Engine::Vector2> CollectionsProbe::AlbumAnimal() const {
    return AlbumButton(scope_.world, [](const Engine::Button& button) {
        const auto* holder = button.Object().GetComponentInParent<Views::CollectionItemHolderView>();
        // The parent search also succeeds for other buttons nested under the same holder, so the
        // address is compared with the holder's own button. The item check leaves out holders that
        // have not been given an animal.
        return holder != nullptr && holder->_button.Get() == &button && holder->Item() != nullptr;
    });
}

bool CollectionsProbe::LookupOpen() const {
    return OpenPopUp<Views::CollectionImageLookupPopupView>(scope_.world) != nullptr;
}

std::optional<Engine::Vector2> CollectionsProbe::LookupClose() const {
    return ClosePoint(OpenPopUp<Views::CollectionImageLookupPopupView>(scope_.world));
}

bool CollectionsProbe::EggsIntroOpen() const {
    return OpenPopUp<Views::EggsIncubatorIntroPopUpView>(scope_.world) != nullptr;
}

std::optional<Engine::Vector2> CollectionsProbe::EggsIntroClose() const {
    return ClosePoint(OpenPopUp<Views::EggsIncubatorIntroPopUpView>(scope_.world));
}

}  // namespace Tovak::Play
