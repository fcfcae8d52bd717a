#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/contracts/ApiTypes.h"

namespace Tovak::Application {

// One group of moments packs that a purchase gives.
struct PackData {
    std::int32_t NumberOfPacks = 0;
    Api::ItemId PackRarity{};
};

// The moments packs that a purchase gives; HasCards when the groups add up to more than none.
struct MomentsPacksStoreData {
    std::optional<std::vector<PackData>> Groups;
    // The packs of every group together; none without groups.
    std::int64_t NumberOfPacks() const {
        std::int64_t packs = 0;
        for (const PackData& group : Groups ? *Groups : std::vector<PackData>()) {
            packs += group.NumberOfPacks;
        }
        return packs;
    }
    bool HasCards() const { return Groups && NumberOfPacks() > 0; }
};

struct EggsStoreData {
    std::int32_t EggsPlain = 0;
    std::int32_t EggsSilver = 0;
    std::int32_t EggsGold = 0;
};

struct EggsWildStoreData {
    std::int32_t EggsPlainWild = 0;
    std::int32_t EggsSilverWild = 0;
    std::int32_t EggsGoldWild = 0;
};

// The presentation and offer data of a catalogue item, read from its custom-data JSON. Each record keeps
// its values here; the store's records fill them when they read the JSON, and a test's fake sets them.
class IStoreCustomData {
public:
    virtual ~IStoreCustomData() = default;

    // The price before a sale; above 0 marks a sale.
    float PriceDefault() const { return priceDefault_; }
    // A bonus percentage shown on a badge.
    std::uint32_t Bonus() const { return bonus_; }
    // Free text of a label badge; empty when absent.
    const std::string& Label() const { return label_; }
    std::uint32_t MinCards() const { return minCards_; }
    std::uint32_t MinStarsCount() const { return minStarsCount_; }
    // Names of the card kinds whose icons a pack shows.
    const std::vector<std::string>& CardTypes() const { return cardTypes_; }
    const std::optional<MomentsPacksStoreData>& MomentsPacks() const { return momentsPacks_; }
    const std::optional<EggsStoreData>& Eggs() const { return eggs_; }
    const std::optional<EggsWildStoreData>& EggsWild() const { return eggsWild_; }

protected:
    float priceDefault_ = 0;
    std::uint32_t bonus_ = 0;
    std::string label_;
    std::uint32_t minCards_ = 0;
    std::uint32_t minStarsCount_ = 0;
    std::vector<std::string> cardTypes_;
    std::optional<MomentsPacksStoreData> momentsPacks_;
    std::optional<EggsStoreData> eggs_;
    std::optional<EggsWildStoreData> eggsWild_;
};

// An item of a currency, power-up, pack or auto-daub tab.
class IStoreItemData : public IStoreCustomData {
public:
    // The amount before a sale, shown crossed out; not 0 marks a sale.
    std::uint32_t AmountDefault() const { return amountDefault_; }
    // The item's place among its siblings.
    std::int32_t Order() const { return order_; }
    void SetOrder(std::int32_t order) { order_ = order; }
    bool SpecialBackground() const { return specialBackground_; }
    void SetSpecialBackground(bool special) { specialBackground_ = special; }

protected:
    std::uint32_t amountDefault_ = 0;
    std::int32_t order_ = 0;
    bool specialBackground_ = false;
};

// The starter pack and other single offers.
class IStoreStarterPackOfferData : public IStoreCustomData {
public:
    float CoinsValuePrice() const { return coinsValuePrice_; }
    float BingoCreditsValuePrice() const { return bingoCreditsValuePrice_; }
    float BoosterValuePrice() const { return boosterValuePrice_; }
    float AutoDaubBoosterValuePrice() const { return autoDaubBoosterValuePrice_; }
    float TotalValuePrice() const { return totalValuePrice_; }
    float TotalValueDiscountPrice() const { return totalValueDiscountPrice_; }
    // The end of the offer as ISO 8601 text; empty when absent.
    const std::string& TimerUntil() const { return timerUntil_; }
    void SetTimerUntil(std::string timerUntil) { timerUntil_ = std::move(timerUntil); }
    std::int32_t ShowTimes() const { return showTimes_; }
    std::int32_t FirstTimeRounds() const { return firstTimeRounds_; }
    std::int32_t NextTimeRounds() const { return nextTimeRounds_; }
    std::int32_t MinCoins() const { return minCoins_; }
    std::int32_t MinBingoCredits() const { return minBingoCredits_; }
    std::int32_t MinBoosters() const { return minBoosters_; }

protected:
    float coinsValuePrice_ = 0;
    float bingoCreditsValuePrice_ = 0;
    float boosterValuePrice_ = 0;
    float autoDaubBoosterValuePrice_ = 0;
    float totalValuePrice_ = 0;
    float totalValueDiscountPrice_ = 0;
    std::string timerUntil_;
    std::int32_t showTimes_ = 0;
    std::int32_t firstTimeRounds_ = 0;
    std::int32_t nextTimeRounds_ = 0;
    std::int32_t minCoins_ = 0;
    std::int32_t minBingoCredits_ = 0;
    std::int32_t minBoosters_ = 0;
};

// A store bundle of the offers tab; every value may be changed by the views that show it.
class IStoreOfferItemData : public IStoreCustomData {
public:
    std::int32_t Order = 0;
    std::string ImageName;
    // HTML colour texts.
    std::string BackgroundTopColor;
    std::string BackgroundBottomColor;
    // The key of the title picture.
    std::string TitleColor;
    std::string BadgePercents;
    std::string FullPrice;
    bool IsStoreAvailable = false;
    bool IsBoosterStacks = false;
    std::string ArtUrl;
    std::string TimerUntil;
};

}  // namespace Tovak::Application
