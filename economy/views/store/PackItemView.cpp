/*
 * Turns a pack product's store data into labels, card icons and pack pictures. Populate writes the
 * card and rarity figures first, then has PopulatePacks add up the packs by kind and choose
 * between one picture and two, and ends with badges, price and sort order. Without a store item
 * nothing is touched.
 */
#include "economy/views/store/PackItemView.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "framework/logging/Log.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views {
namespace {

// The kind and count are passed on just when the pack is shown, so hiding one needs neither. An
// unset reference is skipped.
void ShowPack(const Engine::Ref<PackTypeItemView>& pack, bool shown, Api::ItemId kind = {}, int count = 0) {
    if (PackTypeItemView* view = pack.Get()) {
        view->Object().SetActive(shown);
        if (shown) {
            view->SetData(kind, count);
        }
    }
}

}  // namespace

void PackItemView::Populate() {
    if (StoreItem() == nullptr) {
        return;
    }
    const IStoreCustomData& data = StoreItem()->CustomData();
    // The pack's name tells the products apart beside their counts.
    if (Engine::AText* name = _discountAmountLabel.Get()) {
        name->SetText(StoreItem()->DisplayName());
    }
    for (const Engine::Ref<ItemIdView>& ref : _cardIcons) {
        if (ItemIdView* icon = ref.Get()) {
            // The product lists its card types as text, so the icon's id is converted to the same
            // text form before the search.
            const std::string name = Api::ItemIdExtensions::ToText(icon->_itemId);
            const auto& types = data.CardTypes();
            icon->Object().SetActive(std::find(types.begin(), types.end(), name) != types.end());
        }
    }
    if (Engine::AText* cards = _cardText.Get()) {
        cards->SetText(std::to_string(data.MinCards()));
    }
    for (const Engine::Ref<Engine::SceneObject>& star : _rarityStars) {
        if (Engine::SceneObject* object = star.Get()) {
            object->SetActive(true);
        }
    }
    if (Engine::AText* rarity = _rarityText.Get()) {
        rarity->SetText(std::to_string(data.MinStarsCount()));
    }
    PopulatePacks();
    PopulateBadges();
    PopulatePrice(_defaultPriceLabel);
    // Order keeps its former value when the custom data does not also implement IStoreItemData.
    if (const auto* item = dynamic_cast<const IStoreItemData*>(&data)) {
        Order = item->Order();
    }
}

void PackItemView::PopulatePacks() {
    const std::optional<MomentsPacksStoreData>& packs = StoreItem()->CustomData().MomentsPacks();
    if (!packs || !packs->Groups || packs->Groups->empty()) {
        Framework::Log::Error("Moments Pack is null or empty for '" + StoreItem()->Id() + "'");
        return;
    }
    // This order decides which small picture a kind gets and which kind counts as the last one,
    // whatever order the groups arrive in.
    constexpr std::array<Api::ItemId, 3> Kinds = {Api::MomentsPackCommon, Api::MomentsPackGold, Api::MomentsPackAce};
    std::vector<std::pair<Api::ItemId, int>> kept;
    int total = 0;
    for (Api::ItemId kind : Kinds) {
        int sum = 0;
        for (const PackData& group : *packs->Groups) {
            if (group.PackRarity == kind) {
                sum += group.NumberOfPacks;
            }
        }
        // Groups of one kind are merged and kinds without packs dropped: common 2, gold 1, common
        // 3 gives common 5 and gold 1, total 6.
        if (sum > 0) {
            kept.emplace_back(kind, sum);
            total += sum;
        }
    }
    if (kept.empty()) {
        Framework::Log::Error("Store Pack Item '" + StoreItem()->Id() + "' has no packs");
        return;
    }
    // Exactly two kinds fill the two small pictures, in the example x5 and x1. Each branch also
    // hides the other layout, so populating again with a different product leaves no old picture
    // behind.
    if (kept.size() == 2) {
        ShowPack(_defaultPack, false);
        ShowPack(_smallPack1, true, kept[0].first, kept[0].second);
        ShowPack(_smallPack2, true, kept[1].first, kept[1].second);
        return;
    }
    ShowPack(_smallPack1, false);
    ShowPack(_smallPack2, false);
    // With one kind the total equals that kind's sum; with three, the ace picture carries the sum
    // of all.
    ShowPack(_defaultPack, true, kept.back().first, total);
}

}  // namespace Tovak::Application::Views
