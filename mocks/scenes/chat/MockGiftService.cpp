/*
 * Serves a gift catalogue built from a fixed table of pages. Reads go through Gifts, which builds
 * a fresh list and stores it in the service; GetGift searches such a list and returns a pointer
 * into it.
 */
#include "mocks/scenes/chat/MockGiftService.h"

#include <algorithm>
#include <array>

#include "framework/logging/Log.h"
#include "protocol/api/GiftNotification.pb.h"
#include "protocol/common/GiftItem.pb.h"

namespace Tovak::Mock {

namespace {

constexpr int GiftPriceCoins = 100;

// The catalogue's pages in order, each with its gifts by position. Not sorted by id.
const std::array<std::vector<Api::ItemId>, 6>& Pages() {
    using namespace Api;
    // The order here is data: BuildCatalogue derives page and position from it, so moving a gift
    // changes where it is shown.
    static const std::array<std::vector<Api::ItemId>, 6> pages{{
        {{ThumbUpGift, SmileyGift, HeartGift, CoffeeCupGift, BalloonGift, FireworkGift, GoldenUnicornGift,
          CoinDropGift}},
        {{WowGift, OnFireGift, HugGift, DrinkGift, PartyGift, BigStarGift, DiamondGift, ChampagneGift}},
        {{ShamrockGift, LolGift, BoomGift, CakeBigGift, CatGift, DiscoBallGift, CarDriftGift, AstronautGift}},
        {{ThankYouGift, CakeGift, ThumbHeartGift, GiftBoxGift}},
        {{HappyHolidayGift, GingerbreadManGift, Year2021Gift, SnowGift, DeerGift, SantaGift}},
        {{CandyBoxGift, BearGift, ValentinesDayBoxGift, CupidGift}},
    }};
    return pages;
}

}  // namespace

MockGiftService::MockGiftService() = default;

MockGiftService::~MockGiftService() = default;

std::vector<Api::GiftItem> MockGiftService::BuildCatalogue() {
    std::vector<Api::GiftItem> catalogue;
    int page = 0;
    for (const std::vector<Api::ItemId>& gifts : Pages()) {
        // Pages and positions both count from 1: WowGift, first in the second list, gets page 2
        // and position 1.
        ++page;
        int position = 0;
        for (const Api::ItemId id : gifts) {
            Api::GiftItem& gift = catalogue.emplace_back();
            gift.set_gift_id(id);
            gift.set_page(page);
            gift.set_position(++position);
            gift.set_price_coins(GiftPriceCoins);
        }
    }
    return catalogue;
}

const std::optional<std::vector<Api::GiftItem>>& MockGiftService::Gifts() const {
    // Appending to a deque leaves references to its earlier elements valid, so lists handed out
    // before stay usable; a vector could move them when it grows.
    return built_.emplace_back(BuildCatalogue());
}

const Api::GiftItem* MockGiftService::GetGift(Api::ItemId giftId) const {
    // The list lives in built_, not in this call, so the returned pointer lasts as long as the
    // service. Each lookup adds one more list.
    const std::vector<Api::GiftItem>& catalogue = *Gifts();
    const auto found = std::find_if(catalogue.begin(), catalogue.end(),
                                    [giftId](const Api::GiftItem& gift) { return gift.gift_id() == giftId; });
    return found != catalogue.end() ? &*found : nullptr;
}

// The gift is dropped after the log line: GiftReceived is not raised.
void MockGiftService::SendGift(Api::ItemId, bool, const std::string&) {
    Framework::Log::WhoCalledMe(CallerClass);
}

}  // namespace Tovak::Mock
