/*
 * Gives reward places their order, wording, amount and token start point. Order and wording come
 * from one constant table searched by item id, so both answers for an item stay in the same row.
 * The amount is kept apart from its label, which may be missing.
 */
#include "economy/contracts/popups/ARewardItemView.h"

#include <utility>

#include "framework/utils/NumericUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application {
namespace {

// The description views a string literal, so it stays valid for the whole run and can be handed
// out without a copy.
struct ItemRow {
    Api::ItemId item;
    int priority;
    std::string_view description;
};

// Priorities are unique and rise with the rows, while descriptions repeat: CoinBooster has
// priority 12 and shares "Power-Ups" with four other boosters. A new item needs a row here, or it
// counts as unknown.
constexpr ItemRow Rows[] = {
    {Api::ItemId::Coins, 1, "Bingo Coins"},
    {Api::ItemId::BingoCredits, 2, "Bingo Credits"},
    {Api::ItemId::LuckyCoins, 3, "Lucky Coins"},
    {Api::ItemId::DiveVoded, 4, "Slot Bucks"},
    {Api::ItemId::AutoDaubBooster, 5, "Daub Hint"},
    {Api::ItemId::AutoDaubBooster24, 6, "Daub Hint"},
    {Api::ItemId::AutoDaubBooster168, 7, "Daub Hint"},
    {Api::ItemId::TripleDaubBooster, 8, "Power-Ups"},
    {Api::ItemId::DoubleDaubBooster, 9, "Power-Ups"},
    {Api::ItemId::SingleDaubBooster, 10, "Power-Ups"},
    {Api::ItemId::InstantWinBooster, 11, "Power-Ups"},
    {Api::ItemId::CoinBooster, 12, "Power-Ups"},
    {Api::ItemId::Xp, 13, "Xp"},
    {Api::ItemId::LeaguePoints, 14, ""},
    {Api::ItemId::MomentsPackCommon, 15, "Packs"},
    {Api::ItemId::MomentsPackAce, 16, "Packs"},
    {Api::ItemId::MomentsPackGold, 17, "Packs"},
    {Api::ItemId::EggsPlain, 18, "Egg"},
    {Api::ItemId::EggsSilver, 19, "Egg"},
    {Api::ItemId::EggsGold, 20, "Egg"},
    {Api::ItemId::EggsPlainWild, 21, "Wild Egg"},
    {Api::ItemId::EggsSilverWild, 22, "Wild Egg"},
    {Api::ItemId::EggsGoldWild, 23, "Wild Egg"},
    {Api::ItemId::PartnersTokens, 24, "Token"},
    {Api::ItemId::GoldenBallTokens, 25, "Golden Balls"},
};

// Returns the first match as a pointer into the constant table, which callers neither own nor
// free; null means the id has no row.
const ItemRow* RowOf(Api::ItemId item) {
    for (const ItemRow& row : Rows) {
        if (row.item == item) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

int ARewardItemView::PriorityOf(Api::ItemId item) {
    const ItemRow* row = RowOf(item);
    // NoPriority is the largest int, so unknown items come last in an ascending sort.
    return row != nullptr ? row->priority : NoPriority;
}

std::optional<std::string_view> ARewardItemView::DescriptionOf(Api::ItemId item) {
    const ItemRow* row = RowOf(item);
    // A row may carry a priority without a description; an empty one is reported as none, so
    // callers have a single case to check.
    if (row == nullptr || row->description.empty()) {
        return std::nullopt;
    }
    return row->description;
}

void ARewardItemView::SetAmountValue(int amount) {
    // Stored before the label is checked, so Amount() is right for a view without a label too.
    amount_ = amount;
    if (_amountLabel) {
        SetAmountText(amount);
    }
}

// Needs a label, which it dereferences unchecked; SetAmountValue calls it only when there is one.
void ARewardItemView::SetAmountText(int amount) {
    _amountLabel->SetText(Framework::NumericUtils::CreditFormat(static_cast<float>(amount)));
}

Engine::Vector2 ARewardItemView::StartScreenPoint() const {
    const Engine::Transform& start = _animationStart ? *_animationStart.Get() : Object().Transform();
    const Engine::Vector3 world = start.Position();
    // Without a camera the position passes through unchanged and only its depth is dropped: (120,
    // 40, 5) gives (120, 40).
    const Engine::Vector3 screen = Camera ? Camera->WorldToScreenPoint(world) : world;
    return {screen.x, screen.y};
}

}  // namespace Tovak::Application
