/*
 * Fills the store's custom-data records from the JSON text of a catalogue item. ReadCustomData
 * parses the text, wraps it in CustomDataJson and calls the record's Read, which runs ReadCommon
 * for the shared keys and then reads its own. An exception from parsing or reading ends in
 * ReadCustomData, so one unreadable item does not stop its caller.
 */
#include "economy/store/StoreCustomData.h"

#include <nlohmann/json.hpp>

#include <exception>

#include "economy/store/CustomDataJson.h"
#include "framework/logging/Log.h"

namespace Tovak::Application {

// The fields are inherited from the template parameter, so they need this->; a bare name would not
// be looked up in that base.
template <class TInterface>
void StoreCustomData<TInterface>::ReadCommon(const CustomDataJson& json) {
    this->priceDefault_ = json.Float("PriceDefault");
    this->bonus_ = json.UInt("Bonus");
    this->label_ = json.Text("Label");
    this->minCards_ = json.UInt("MinCards");
    this->minStarsCount_ = json.UInt("MinStarsCount");
    this->cardTypes_ = json.Texts("CardTypes");
    if (const std::optional<CustomDataJson> packs = json.Object("MomentsPacks")) {
        MomentsPacksStoreData data;
        if (const auto groups = packs->Objects("Groups")) {
            // Set before the loop, so an empty Groups array gives an empty list, while a missing
            // one leaves Groups unset.
            data.Groups.emplace();
            for (const CustomDataJson& group : *groups) {
                data.Groups->push_back(PackData{group.Int("NumberOfPacks"), group.Item("PackRarity")});
            }
        }
        this->momentsPacks_ = std::move(data);
    }
    // Assigned only when the object is present; StoreItemValues::GetPayout puts a default record
    // in place of an absent one.
    if (const std::optional<CustomDataJson> eggs = json.Object("Eggs")) {
        this->eggs_ = EggsStoreData{eggs->Int("EggsPlain"), eggs->Int("EggsSilver"), eggs->Int("EggsGold")};
    }
    if (const std::optional<CustomDataJson> eggs = json.Object("EggsWild")) {
        this->eggsWild_ =
            EggsWildStoreData{eggs->Int("EggsPlainWild"), eggs->Int("EggsSilverWild"), eggs->Int("EggsGoldWild")};
    }
}

void StoreItemData::Read(const CustomDataJson& json) {
    ReadCommon(json);
    amountDefault_ = json.UInt("AmountDefault");
    order_ = json.Int("Order");
    specialBackground_ = json.Bool("SpecialBackground");
}

void StoreOfferItemData::Read(const CustomDataJson& json) {
    ReadCommon(json);
    coinsValuePrice_ = json.Float("CoinsValuePrice");
    bingoCreditsValuePrice_ = json.Float("BingoCreditsValuePrice");
    boosterValuePrice_ = json.Float("BoosterValuePrice");
    autoDaubBoosterValuePrice_ = json.Float("AutoDaubBoosterValuePrice");
    totalValuePrice_ = json.Float("TotalValuePrice");
    totalValueDiscountPrice_ = json.Float("TotalValueDiscountPrice");
    timerUntil_ = json.Text("TimerUntil");
    showTimes_ = json.Int("ShowTimes");
    firstTimeRounds_ = json.Int("FirstTimeRounds");
    nextTimeRounds_ = json.Int("NextTimeRounds");
    minCoins_ = json.Int("MinCoins");
    minBingoCredits_ = json.Int("MinBingoCredits");
    minBoosters_ = json.Int("MinBoosters");
}

// The names cross: this record implements IStoreOfferItemData, while StoreOfferItemData implements
// IStoreStarterPackOfferData. FullPrice and BadgePercents stay text here and are not checked as
// numbers.
void StoreBundleItemData::Read(const CustomDataJson& json) {
    ReadCommon(json);
    Order = json.Int("Order");
    ImageName = json.Text("ImageName");
    BackgroundTopColor = json.Text("BackgroundTopColor");
    BackgroundBottomColor = json.Text("BackgroundBottomColor");
    TitleColor = json.Text("TitleColor");
    BadgePercents = json.Text("BadgePercents");
    FullPrice = json.Text("FullPrice");
    IsStoreAvailable = json.Bool("IsStoreAvailable");
    IsBoosterStacks = json.Bool("IsBoosterStacks");
    ArtUrl = json.Text("ArtUrl");
    TimerUntil = json.Text("TimerUntil");
}

template <class TRecord>
TRecord ReadCustomData(std::string_view itemId, std::string_view text) {
    // Handled before parsing, because parse throws on an empty text and an item without custom
    // data would then be logged as an error.
    if (text.empty()) {
        return TRecord();
    }
    try {
        // Initialised with = because braces could wrap the parsed value in a one-element array.
        const nlohmann::json json = nlohmann::json::parse(text);
        if (json.is_null()) {
            return TRecord();
        }
        TRecord record;
        record.Read(CustomDataJson(json));
        return record;
    } catch (...) {
        Framework::Log::Error("Cannot read the custom data of Catalog item '" + std::string(itemId) + "'",
                              std::current_exception());
        // Returns a fresh record and not the partly filled one: if a late key throws, the values
        // read before it are dropped as well.
        return TRecord();
    }
}

// The template bodies are in this source file, so a new record type needs its instantiations here,
// or code that uses it elsewhere will not link.
template class StoreCustomData<IStoreItemData>;
template class StoreCustomData<IStoreStarterPackOfferData>;
template class StoreCustomData<IStoreOfferItemData>;
template StoreItemData ReadCustomData<StoreItemData>(std::string_view, std::string_view);
template StoreOfferItemData ReadCustomData<StoreOfferItemData>(std::string_view, std::string_view);
template StoreBundleItemData ReadCustomData<StoreBundleItemData>(std::string_view, std::string_view);

}  // namespace Tovak::Application
