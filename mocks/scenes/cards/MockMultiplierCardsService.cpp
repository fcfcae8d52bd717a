/*
 * Fills the shared multiplier table with canned entries for the life of a scene and restores the
 * earlier content on Dispose. The queries read that shared table afresh at each call, so their
 * answers follow whatever it holds at the time.
 */
#include "mocks/scenes/cards/MockMultiplierCardsService.h"

#include <algorithm>

#include "framework/Config.h"
#include "protocol/common/MultiplierConfigItem.pb.h"

namespace Tovak::Mock {

namespace {

struct CannedMultiplier {
    int multiplier;
    const char* name;
    int luckyRocketPrice;
};

constexpr CannedMultiplier CannedMultipliers[] = {{2, "x2", 4},       {3, "x3", 6},      {5, "x5", 10},
                                                  {10, "x10", 18},    {25, "x25", 40},   {50, "x50", 80},
                                                  {100, "x100", 150}, {250, "x250", 250}};

}  // namespace

MockMultiplierCardsService::MockMultiplierCardsService() = default;

MockMultiplierCardsService::~MockMultiplierCardsService() = default;

void MockMultiplierCardsService::Initialize() {
    AService::Initialize();
    std::vector<Api::MultiplierConfigItem> table = Framework::Config::MultipliersCardsItems();
    // A second copy, taken before the merge changes the first; Dispose needs the table as it was.
    foundTable_ = table;
    for (const CannedMultiplier& canned : CannedMultipliers) {
        Api::MultiplierConfigItem item;
        item.set_multiplier(canned.multiplier);
        item.set_name(canned.name);
        item.set_lucky_rocket_price(canned.luckyRocketPrice);
        const auto same = std::find_if(
            table.begin(), table.end(),
            [&](const Api::MultiplierConfigItem& entry) { return entry.multiplier() == canned.multiplier; });
        // A known multiplier is overwritten in place and keeps its position, while a new one goes
        // to the end. A table holding 1 and 2 ends up with nine entries: 1, the canned 2, then 3
        // to 250.
        if (same != table.end()) {
            *same = std::move(item);
        } else {
            table.push_back(std::move(item));
        }
    }
    Framework::Config::FillMultiplierInformation(table);
}

void MockMultiplierCardsService::Dispose() {
    // Empty unless Initialize has run, and cleared after use, so a Dispose without Initialize or a
    // second one leaves the shared table alone.
    if (foundTable_) {
        Framework::Config::FillMultiplierInformation(*foundTable_);
        foundTable_.reset();
    }
    AService::Dispose();
}

bool MockMultiplierCardsService::IsUpperValue() const {
    // With the index fixed at 0 this holds just for a table of one entry; nine entries give 9 ==
    // 1, which is false.
    return Framework::Config::MultipliersCardsItems().size() ==
           static_cast<std::size_t>(CurrentMultiplierIndex()) + 1;
}

const Api::MultiplierConfigItem& MockMultiplierCardsService::CurrentMultiplier() const {
    const auto& table = Framework::Config::MultipliersCardsItems();
    // front() on an empty vector is undefined, so the message type's shared default instance
    // stands in and the returned reference stays valid.
    if (table.empty()) {
        return Api::MultiplierConfigItem::default_instance();
    }
    return table.front();
}

}  // namespace Tovak::Mock
