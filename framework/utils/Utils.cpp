/*
 * Holds the helpers that work on plain values: name colours, VIP levels, reward totals, text
 * formatting and checks, index cycling and arc points. They keep no state between calls and use
 * only their arguments and constant tables. The two reward functions walk the given items and
 * return a new result, leaving the input unchanged.
 */
#include "framework/utils/Utils.h"

#include <array>
#include <cmath>
#include <utility>

#include "framework/analytics/AnalyticsDataKeys.h"
#include "framework/formatting/NumberFormat.h"
#include "framework/formatting/TimeFormat.h"
#include "platform/core/CompositeFormat.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Framework {

namespace {

// US dollars for VIP levels 1 to 10.
constexpr std::array<float, 10> VipThresholds{0.0f,    0.01f,   10.0f,    100.0f,   1000.0f,
                                              3000.0f, 5000.0f, 10000.0f, 20000.0f, 50000.0f};

constexpr Engine::Color White{1, 1, 1, 1};
constexpr Engine::Color Yellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Engine::Color Red{1, 0, 0, 1};

}  // namespace

bool Utils::IsPlayerBot(std::string_view playerId) {
    // An empty id counts as a bot, so a player whose id is missing also gets the red name.
    return playerId.empty() || playerId == BotPlayerId;
}

Engine::Color Utils::GetPlayerNameColor(std::string_view playerId, int level, int lowLevel) {
    return IsPlayerBot(playerId) ? Red : GetPlayerNameColor(level, lowLevel);
}

Engine::Color Utils::GetPlayerNameColor(int level, int lowLevel) {
    // A level equal to lowLevel is still low: 5 against 5 is yellow, 6 against 5 is white.
    return level > lowLevel ? White : Yellow;
}

int Utils::VipLevelFromValue(std::uint32_t cents) {
    const float dollars = static_cast<float>(cents) / 100.0f;
    // Goes from the highest threshold down, so the first one reached decides the level. 1,500
    // cents is 15 dollars: it misses 100 at level 4 and reaches 10 at level 3. The comparison is
    // inclusive, so exactly 100 dollars is level 4. An upward walk would stop at level 1, whose
    // threshold is 0.
    for (int level = static_cast<int>(VipThresholds.size()); level >= 1; --level) {
        if (dollars >= VipThresholds[static_cast<std::size_t>(level - 1)]) {
            return level;
        }
    }
    return 1;
}

AnalyticsData Utils::ComposePayoutAnalytics(const std::vector<Api::RewardItem>& items) {
    using Keys = AnalyticsDataKeys;
    const std::pair<std::string_view, Api::ItemId> keys[] = {
        {Keys::CoinsAmount, Api::Coins},
        {Keys::CreditsAmount, Api::BingoCredits},
        {"slot_bucks_amount", Api::DiveVoded},
        {Keys::LuckyCoinsAmount, Api::LuckyCoins},
        {Keys::PlayerXpAmount, Api::Xp},
        {Keys::PlainEggsAmount, Api::EggsPlain},
        {Keys::SilverEggsAmount, Api::EggsSilver},
        {Keys::GoldEggsAmount, Api::EggsGold},
        {Keys::PlainPreEggsAmount, Api::EggsPlainPrehatched},
        {Keys::SilverPreEggsAmount, Api::EggsSilverPrehatched},
        {Keys::GoldPreEggsAmount, Api::EggsGoldPrehatched},
        {"plain_wild_eggs_amount", Api::EggsPlainWild},
        {"silver_wild_eggs_amount", Api::EggsSilverWild},
        {"gold_wild_eggs_amount", Api::EggsGoldWild},
    };
    AnalyticsData data;
    // Walks the whole item list once per key. Several rewards of one item add up, a key without a
    // matching reward is set to 0, and rewards of items outside the table are ignored.
    for (const auto& [key, item] : keys) {
        std::int64_t sum = 0;
        for (const Api::RewardItem& reward : items) {
            if (reward.item_id() == item) {
                sum += reward.amount();
            }
        }
        data.Set(key, sum);
    }
    return data;
}

std::vector<Api::RewardItem> Utils::ComposeMomentsPackRewardItems(const std::vector<Api::RewardItem>& items) {
    std::vector<Api::RewardItem> composed;
    std::optional<Api::ItemId> boosterId;
    std::int64_t boosterAmount = 0;
    // Other items are copied in their order, while boosters only feed the running total and the
    // highest id. Boosters with ids 12 and 15 and amounts 2 and 3 become one item with id 15 and
    // amount 5.
    for (const Api::RewardItem& item : items) {
        if (!Api::ItemIdExtensions::IsBooster(item.item_id())) {
            composed.push_back(item);
            continue;
        }
        boosterAmount += item.amount();
        if (!boosterId || item.item_id() > *boosterId) {
            boosterId = item.item_id();
        }
    }
    // A booster total of zero or less adds no item, so the boosters are then absent from the
    // result.
    if (boosterId && boosterAmount > 0) {
        Api::RewardItem merged;
        merged.set_item_id(*boosterId);
        merged.set_amount(static_cast<std::int32_t>(boosterAmount));
        composed.push_back(std::move(merged));
    }
    return composed;
}

std::string Utils::FormatAutoDaubReward(Api::ItemId item, double amount) {
    // Amounts of items other than the two below are taken as hours already. An amount of 2 gives
    // 48 hours for AutoDaubBooster24 and 336 for AutoDaubBooster168.
    double hours = amount;
    if (item == Api::AutoDaubBooster168) {
        hours = amount * 168;
    } else if (item == Api::AutoDaubBooster24) {
        hours = amount * 24;
    }
    return Core::Format("{0}h", hours);
}

std::string Utils::FormatAutoDaub(Core::TimeSpan remaining) {
    if (remaining <= Core::TimeSpan::Zero()) {
        return "00:00";
    }
    // Exactly 24 hours already takes the form with days.
    if (remaining >= Core::TimeSpan(Core::TimeSpan::TicksPerDay)) {
        return FormatDaysHours(remaining);
    }
    return FormatHoursMinutesSeconds(remaining);
}

std::string Utils::ReplaceTagIfAny(std::string_view text, std::string_view tag, std::string_view value) {
    std::string result(text);
    // An empty tag is found at every position, so without this return the loop below would never
    // end.
    if (tag.empty()) {
        return result;
    }
    // The search goes on after the inserted value, so a value that contains the tag is not
    // replaced again and the loop ends.
    for (std::size_t at = result.find(tag); at != std::string::npos;
         at = result.find(tag, at + value.size())) {
        result.replace(at, tag.size(), value);
    }
    return result;
}

std::string Utils::ValidateUsername(std::string_view name) {
    std::string kept;
    // Works byte by byte, so each byte of a non-ASCII UTF-8 letter is dropped. A name made only of
    // such letters comes back empty.
    for (const char c : name) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            kept.push_back(c);
        }
    }
    if (kept.size() <= 10) {
        return kept;
    }
    // The cut text is again 10 characters long: "Player12345" becomes "Player1...".
    return kept.substr(0, 7) + "...";
}

bool Utils::IsValidEmail(std::string_view text) {
    // ^[^@\s]+@[^@\s]+\.[^@\s]+$: one "@" with something before it, and after it a point with something
    // on both sides; no blanks anywhere. Letter case does not matter to it.
    constexpr std::string_view Blanks = " \t\r\n\v\f";
    const std::size_t at = text.find('@');
    if (at == 0 || at == std::string_view::npos || text.find_first_of(Blanks) != std::string_view::npos) {
        return false;
    }
    const std::string_view domain = text.substr(at + 1);
    if (domain.find('@') != std::string_view::npos) {
        return false;
    }
    const std::size_t point = domain.find('.', 1);
    return point != std::string_view::npos && point + 1 < domain.size();
}

int Utils::CycleIndex(int total, int index, int step) {
    const int i = index + step;
    // With a total of 5, index 0 and step -1 give 4. The total is added only once, so the sum must
    // not be below -total for the result to be in range.
    if (i < 0) {
        return i + total;
    }
    // The test for 0 keeps the modulo below from dividing by zero. With a total of 5, index 4 and
    // step 1 pass on to the modulo and give 0.
    if (i < total || total == 0) {
        return i;
    }
    return i % total;
}

std::vector<Engine::Vector3> Utils::GetArcPath(Engine::Vector3 start, Engine::Vector3 end, float height) {
    const Engine::Vector3 delta = end - start;
    const float length = delta.Magnitude();
    Engine::Vector3 middle = (start + end) * 0.5f;
    // Points that nearly coincide have no usable direction, and dividing by their length could
    // divide by zero. The middle then stays at the midpoint and the height has no effect.
    if (length >= 0.00001f) {
        const Engine::Vector3 direction = delta * (1.0f / length);
        // Turns the direction a quarter turn counter-clockwise in the XY plane, so a positive
        // height bends the path to the left of travel. From (0, 0) to (4, 0) with height 1 the
        // middle is (2, 1). The midpoint's z is kept.
        middle = middle + Engine::Vector3(-direction.y, direction.x, 0) * height;
    }
    return {start, middle, end};
}

}  // namespace Tovak::Framework
