/*
 * Keeps one active card album with its history, two past albums, and the rules by which packs of
 * cards reach the player. A pack has two stages: PickPackLocked draws its cards without touching
 * the album, and KeepPackLocked counts them in once the reward area reports the pack collected.
 * Keeping a pack may itself add rewards for a finished set or album. Install hooks the area into
 * the reward and store areas, so round wins and purchases yield packs as well. All of it shares
 * Held under the state's mutex: public methods lock it, while the handlers, callbacks and "Locked"
 * helpers expect it held.
 */
#include "backend/areas/MomentsArea.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "backend/areas/RewardArea.h"
#include "backend/areas/StoreArea.h"
#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"
#include "protocol/api/DisplayedMomentsSetRequest.pb.h"
#include "protocol/api/MomentsAlbumResponse.pb.h"
#include "protocol/api/MomentsAlbumsResponse.pb.h"
#include "protocol/api/MomentsCardsHistoryRequest.pb.h"
#include "protocol/api/MomentsCardsHistoryResponse.pb.h"
#include "protocol/api/MomentsStatusResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/CardReward.pb.h"
#include "protocol/common/MomentsCard.pb.h"
#include "protocol/common/MomentsCardHistory.pb.h"
#include "protocol/common/MomentsSet.pb.h"
#include "protocol/common/PackReward.pb.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/StoreItem.pb.h"

namespace Tovak::Backend {

namespace {

constexpr int NotFoundCode = 4;
// What the remembered file holds once the welcome pack was collected.
constexpr const char* WelcomePackCollected = "welcome_pack collected\n";

struct SetLook {
    const char* id;
    const char* name;
};
// The order ties three places together: the rows of CardNames follow it, the set rewards grow
// along it, and the constructor makes the fourth set the limited one.
constexpr SetLook SetLooks[] = {{"set-stage", "On Stage"},
                                {"set-crowd", "The Crowd"},
                                {"set-hosts", "Our Hosts"},
                                {"set-summer", "Summer Nights"}};
// Each set's own nine card names, in the set order above: no two cards of the album share a name, so a
// pack's cards of two sets never read as one card twice.
constexpr const char* CardNames[MomentsArea::SetCount][MomentsArea::CardsPerSet] = {
    {"First Call", "Lucky Row", "Full House", "Golden Ball", "Encore", "Spotlight", "Big Win", "Last Number",
     "Star Host"},
    {"Front Row", "Big Cheer", "Dabbers Up", "Waving Hands", "Happy Table", "Full Hall", "Standing Ovation",
     "Shared Win", "Crowd Favourite"},
    {"Warm Welcome", "Morning Show", "Quick Quiz", "Lucky Draw", "Host's Pick", "Late Show", "Golden Mic",
     "Grand Finale", "Host Of Hosts"},
    {"Beach Ball", "Sunset Call", "Ice Cream", "Boardwalk", "Night Market", "Fireworks", "Starry Sky",
     "Midsummer", "Summer Star"}};

// Reads the system's clock directly, so album times and history entries do not follow any scripted
// clock.
Core::DateTime Now() {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    return Core::DateTime::FromUnixTimeMilliseconds(ms);
}

void AddCredits(google::protobuf::RepeatedPtrField<Api::RewardItem>& payout, int amount) {
    Api::RewardItem& item = *payout.Add();
    item.set_item_id(Api::BingoCredits);
    item.set_amount(amount);
}

// Card c (1 to 9): six common, two gold, one ace; stars rising with the rarity.
Api::MomentsRarity RarityOf(int c) {
    // Cards 1 to 6 are common, 7 and 8 gold, 9 the ace.
    return c <= 6 ? Api::moment_rarity_common : c <= 8 ? Api::moment_rarity_gold : Api::moment_rarity_ace;
}

// An album of the looks given; cards "<set>-<n>", each set's pictures under "Moments/Sets/<set id>".
Api::MomentsAlbumResponse MakeAlbum(const std::string& id, const std::string& name, int sets) {
    // The count must not pass the four looks, as they are read by index. The past albums take the
    // first two looks, so their set and card ids equal those of the active album; only the album
    // id tells them apart.
    Api::MomentsAlbumResponse album;
    album.set_album_id(id);
    album.set_display_name(name);
    album.set_prefab_address("Moments/Albums/" + id);
    AddCredits(*album.mutable_reward_for_the_completion(), 5000);
    for (int s = 0; s < sets; ++s) {
        Api::MomentsSet& set = *album.add_sets();
        set.set_set_id(SetLooks[s].id);
        set.set_display_name(SetLooks[s].name);
        set.set_display_position(s + 1);
        set.set_prefab_address(std::string("Moments/Sets/") + SetLooks[s].id);
        // The sets pay 500, 600, 700 and 800 credits in turn.
        AddCredits(*set.mutable_reward_for_the_completion(), 500 + 100 * s);
        for (int c = 1; c <= MomentsArea::CardsPerSet; ++c) {
            Api::MomentsCard& card = *set.add_cards();
            card.set_card_id(set.set_id() + "-" + std::to_string(c));
            card.set_display_name(CardNames[s][c - 1]);
            card.set_display_position(c);
            card.set_prefab_address("Moments/Cards/" + card.card_id());
            card.set_rarity_type(RarityOf(c));
            // Every third card has one star more than its rarity alone gives, so card 6 outshines
            // card 5 though both are common.
            card.set_star_rating(1 + static_cast<int>(RarityOf(c)) + (c % 3 == 0 ? 1 : 0));
        }
    }
    return album;
}

// One copy of each card is enough. A set without cards would count as complete, because all_of
// holds on an empty range.
bool Complete(const Api::MomentsSet& set) {
    return std::all_of(set.cards().begin(), set.cards().end(),
                       [](const Api::MomentsCard& card) { return card.collected_counter() > 0; });
}

}  // namespace

// The area's whole changeable state in one place, guarded by the state's mutex.
struct MomentsArea::Held {
    Api::MomentsStatusResponse status;
    // Set the first time the feature is enabled, whether or not a pack is then added, so switching
    // it off and on gives no second one.
    bool welcomeGiven = false;
    Api::MomentsAlbumResponse album;
    std::vector<Api::MomentsAlbumResponse> past;
    // Newest first.
    std::deque<Api::MomentsCardHistory> history;
    int nextPack = 0;
    int nextPurchase = 0;
    // The set and card indexes the next cards drawn take, before the seed's.
    std::deque<std::pair<int, int>> dealtNext;
    // Stays true once the album's reward was added, so that reward is given a single time even if
    // a set is emptied of a card and filled again.
    bool albumCompleted = false;
    // Where the welcome pack's collect is remembered past this back end; empty remembers nothing.
    std::filesystem::path welcomeFile;
};

MomentsArea::MomentsArea(BackendState& state, RewardArea& rewards, StoreArea& store)
    : state_(state), rewards_(rewards), store_(store), held_(std::make_unique<Held>()) {
    // The album's times are counted from the moment the area is built and stay fixed from then on:
    // begun seven days ago, ending in twenty days and five hours.
    held_->album = MakeAlbum(AlbumId, "Summer Stars", SetCount);
    const Core::DateTime now = Now();
    held_->album.set_start_time((now - Core::TimeSpan::FromDays(7)).ToIsoString());
    held_->album.set_end_time(
        (now + Core::TimeSpan::FromDays(20) + Core::TimeSpan::FromHours(5)).ToIsoString());
    held_->album.set_should_show_timer(true);
    // The fourth set, "set-summer", is the limited one. It starts with the album but ends in two
    // days and three hours, long before it.
    Api::MomentsSet& limited = *held_->album.mutable_sets(3);
    limited.set_is_liveops(true);
    limited.set_start_time(held_->album.start_time());
    limited.set_end_time((now + Core::TimeSpan::FromDays(2) + Core::TimeSpan::FromHours(3)).ToIsoString());
    limited.set_should_show_timer(true);
    for (const auto& [id, name] :
         {std::pair{"album-spring", "Spring Fever"}, std::pair{"album-winter", "Winter Lights"}}) {
        Api::MomentsAlbumResponse past = MakeAlbum(id, name, 2);
        for (Api::MomentsCard& card : *past.mutable_sets(0)->mutable_cards()) {
            // In a past album's first set, cards with an odd position get two copies and the
            // others one, so that set is complete with some duplicates. The second set stays at
            // zero.
            card.set_collected_counter(1 + card.display_position() % 2);
        }
        held_->past.push_back(std::move(past));
    }
}

// Defaulted here, after Held is defined, because destroying the held state needs the complete
// type.
MomentsArea::~MomentsArea() = default;

void MomentsArea::Install(BackendRoutes& routes) {
    routes.Answer("/moments/get-moments-status",
                  [this](const BackendRequest&) { return Reply(held_->status); });
    routes.Answer("/moments/get-active-album", [this](const BackendRequest&) {
        // Either switch opens the album; with both off the client gets an empty album rather than
        // an error. Album and the pack callbacks follow the same rule.
        const bool on = held_->status.enabled() || held_->status.shadow_mode_enabled();
        return Reply(on ? held_->album : Api::MomentsAlbumResponse());
    });
    routes.Answer("/moments/mark-set-as-displayed", [this](const BackendRequest& request) {
        Api::DisplayedMomentsSetRequest displayed;
        if (!displayed.ParseFromString(request.recorded.body)) {
            return Error(400, 1, "unreadable request");
        }
        // Only the active album can be marked. Both ids must fit, so a known set under another
        // album's id ends in the 404 below. The answer is the whole album, with the flag cleared
        // on each card of that set.
        for (Api::MomentsSet& set : *held_->album.mutable_sets()) {
            if (displayed.album_id() == held_->album.album_id() && set.set_id() == displayed.set_id()) {
                for (Api::MomentsCard& card : *set.mutable_cards()) {
                    card.set_is_first_time_seen(false);
                }
                return Reply(held_->album);
            }
        }
        return Error(404, NotFoundCode, "no such set");
    });
    routes.Answer("/moments/get-cards-history", [this](const BackendRequest& request) {
        // A request without a body starts at the newest card. A body must carry a paging key with
        // a number in it, since stoul throws otherwise and the request is refused.
        std::size_t from = 0;
        if (!request.recorded.body.empty()) {
            Api::MomentsCardsHistoryRequest paging;
            if (!paging.ParseFromString(request.recorded.body)) {
                return Error(400, 1, "unreadable request");
            }
            try {
                from = static_cast<std::size_t>(std::stoul(paging.last_evaluated_key()));
            } catch (const std::exception&) {
                return Error(400, 1, "unknown paging key");
            }
        }
        Api::MomentsCardsHistoryResponse page;
        // The key is the index of the next card to send. With one card more than a page, the first
        // reply carries the page size as its key, and the request with that key gets the last card
        // and no further key. A start past the end gives no cards.
        const std::size_t end = std::min(held_->history.size(), from + HistoryPageSize);
        for (std::size_t i = from; i < end; ++i) {
            *page.add_cards() = held_->history[i];
        }
        if (end < held_->history.size()) {
            page.set_last_evaluated_key(std::to_string(end));
        }
        return Reply(page);
    });
    routes.Answer("/moments/get-player-album-history", [this](const BackendRequest&) {
        Api::MomentsAlbumsResponse albums;
        // Only headers go out here; the client asks for a past album's sets and cards by its id.
        for (const Api::MomentsAlbumResponse& past : held_->past) {
            Api::MomentsShortAlbumResponse& header = *albums.add_albums();
            header.set_album_id(past.album_id());
            header.set_display_name(past.display_name());
            header.set_prefab_address(past.prefab_address());
        }
        return Reply(albums);
    });
    routes.Answer("/moments/get-album-by-id/{}", [this](const BackendRequest& request) {
        const std::string& id = request.segments.at(0);
        if (id == held_->album.album_id()) {
            return Reply(held_->album);
        }
        for (const Api::MomentsAlbumResponse& past : held_->past) {
            if (past.album_id() == id) {
                return Reply(past);
            }
        }
        return Error(404, NotFoundCode, "no such album");
    });
    // Every pack's cards reach the album when the player collects the reward that carries it (the
    // welcome pack, a round's, a purchase's), once.
    rewards_.OnBonusCollected([this](const Api::BonusReward& reward) {
        // Written at the collect, not when the pack is added, so a welcome pack left pending is
        // offered again by the next back end. A failed write is only reported, and the collect
        // goes on.
        if (reward.type() == Api::moments_welcome_pack && !held_->welcomeFile.empty()) {
            std::ofstream file(held_->welcomeFile, std::ios::trunc);
            file << WelcomePackCollected;
            if (!file) {
                std::cerr << "local back end: the welcome pack's collect could not be remembered in "
                          << held_->welcomeFile.string() << "\n";
            }
        }
    });
    rewards_.OnPacksCollected([this](const std::vector<Api::PackReward>& packs) {
        for (const Api::PackReward& pack : packs) {
            KeepPackLocked(pack);
        }
    });
    rewards_.DrawRoundPacks([this](const RoundWin& win) {
        std::vector<Api::PackReward> packs;
        // With both switches off a round brings no pack. Otherwise it brings at least one, even
        // when the win counts zero.
        if (held_->status.enabled() || held_->status.shadow_mode_enabled()) {
            for (int pack = 1; pack <= std::max(win.packs, 1); ++pack) {
                packs.push_back(PickPackLocked(RoundPackCards, "bingo_round"));
                // Replaces the running pack number with an id made from the round, such as the
                // round's id followed by "-pack-1", so the packs of a round can be told by it.
                packs.back().set_pack_id(win.roundId + "-pack-" + std::to_string(pack));
            }
        }
        return packs;
    });
    // A product's packs, while the feature or shadow mode is on, come as a `moments_pack_purchase` of that
    // many packs; none is kept as a balance.
    store_.AddItemGrant([this](const Api::StoreItem& product, Api::ItemId item,
                               std::int64_t amount) -> std::optional<std::int64_t> {
        const bool pack =
            item == Api::MomentsPackCommon || item == Api::MomentsPackGold || item == Api::MomentsPackAce;
        // An empty optional says the item is not handled here, which holds for other items and for
        // packs while both switches are off. The three pack kinds are drawn alike: only their
        // number is passed on.
        if (!pack || (!held_->status.enabled() && !held_->status.shadow_mode_enabled())) {
            return std::nullopt;
        }
        // A zero or negative amount adds no reward but still counts as handled. The running number
        // keeps two purchases of one product apart, as their ids end in "-1" and "-2".
        if (amount > 0) {
            AddPurchasedPacksLocked(static_cast<int>(amount), "purchase-" + product.item_id() + "-" +
                                                                  std::to_string(++held_->nextPurchase));
        }
        return 0;
    });
}

// Must come before the first SetStatus that enables the feature, because the file is read only
// there; set later, it still records a collect but no longer holds back the pack.
void MomentsArea::RememberWelcomePackIn(std::filesystem::path file) {
    std::lock_guard lock(state_.mutex);
    held_->welcomeFile = std::move(file);
}

void MomentsArea::SetStatus(bool enabled, bool shadowMode, int unlockLevel) {
    std::lock_guard lock(state_.mutex);
    held_->status.set_enabled(enabled);
    held_->status.set_shadow_mode_enabled(shadowMode);
    held_->status.set_unlock_level(unlockLevel);
    // Shadow mode alone does not bring the welcome pack; the feature itself must be enabled.
    if (enabled && !held_->welcomeGiven) {
        held_->welcomeGiven = true;
        if (!held_->welcomeFile.empty()) {
            std::ifstream file(held_->welcomeFile);
            std::string line;
            // getline drops the line's end, so it is put back before comparing with the text that
            // was written. A missing file or another first line counts as not collected.
            if (std::getline(file, line) && line + "\n" == WelcomePackCollected) {
                return;
            }
        }
        Api::BonusReward welcome;
        welcome.set_type(Api::moments_welcome_pack);
        *welcome.add_pack_rewards() = PickPackLocked(WelcomePackCards, "welcome_pack");
        // The pack's cards are drawn now but enter the album only when the reward is collected.
        // The locked variant is used because this method already holds the mutex.
        rewards_.AddBonusRewardLocked(welcome);
    }
}

// Draws and keeps in one step under one lock, so the cards are in the album at once and no pending
// reward carries the pack. Any set or album it finishes still adds its reward.
Api::PackReward MomentsArea::DrawPack(int cards, const std::string& trigger) {
    std::lock_guard lock(state_.mutex);
    Api::PackReward pack = PickPackLocked(cards, trigger);
    KeepPackLocked(pack);
    return pack;
}

// Changes no card of the album, only the pack counter, the dealt queue and the state's random
// source. The number and order of draws therefore decide what later packs hold for a given seed.
Api::PackReward MomentsArea::PickPackLocked(int cards, const std::string& trigger) {
    Api::PackReward pack;
    pack.set_pack_id("moments-pack-" + std::to_string(++held_->nextPack));
    pack.set_trigger_name(trigger);
    // Packs deal from every set of the album.
    const auto sets = static_cast<std::size_t>(held_->album.sets_size());
    // The upper bound is guarded because subtracting one from an unsigned zero would wrap to a
    // huge index.
    std::uniform_int_distribution<std::size_t> pickSet(0, sets == 0 ? 0 : sets - 1);
    std::uniform_int_distribution<int> pickCard(0, CardsPerSet - 1);
    // A drawn card is not drawn again in the same pack (while the album has cards it has not dealt in it).
    std::set<std::pair<int, int>> inPack;
    const std::size_t albumCards = sets * CardsPerSet;
    for (int i = 0; i < cards; ++i) {
        int setIndex = 0;
        int cardIndex = 0;
        if (!held_->dealtNext.empty()) {
            // A dealt card takes its place without a duplicate check and uses no random number. It
            // joins the pack's record below, so the random draws after it avoid it.
            std::tie(setIndex, cardIndex) = held_->dealtNext.front();
            held_->dealtNext.pop_front();
        } else if (sets == 0) {
            break;
        } else {
            // Draws again while the card is already in the pack. The size test ends this once the
            // pack holds the whole album: with four sets of nine, a 37th card may repeat, where
            // the loop would otherwise never finish.
            do {
                setIndex = static_cast<int>(pickSet(state_.random));
                cardIndex = pickCard(state_.random);
            } while (inPack.size() < albumCards && inPack.count({setIndex, cardIndex}) > 0);
        }
        inPack.emplace(setIndex, cardIndex);
        const Api::MomentsSet& set = held_->album.sets(setIndex);
        const Api::MomentsCard& card = set.cards(cardIndex);
        Api::CardReward& given = *pack.add_cards();
        given.set_album_id(held_->album.album_id());
        given.set_set_id(set.set_id());
        given.set_card_id(card.card_id());
        given.set_prefab_address(card.prefab_address());
        given.set_star_rating(card.star_rating());
        given.set_rarity_type(card.rarity_type());
        // True as of the draw. KeepPackLocked clears it later if another pack brings the card
        // while this one is pending.
        given.set_is_first_time_seen(card.collected_counter() == 0);
        given.set_display_name(card.display_name());
    }
    return pack;
}

// Brings a drawn pack into the album: it counts each card, writes its history, adds rewards for
// what became complete, then refreshes the packs still pending.
void MomentsArea::KeepPackLocked(const Api::PackReward& pack) {
    const std::string now = Now().ToIsoString();
    for (const Api::CardReward& given : pack.cards()) {
        Api::MomentsSet* set = nullptr;
        Api::MomentsCard* card = nullptr;
        for (Api::MomentsSet& each : *held_->album.mutable_sets()) {
            for (Api::MomentsCard& held : *each.mutable_cards()) {
                if (each.set_id() == given.set_id() && held.card_id() == given.card_id()) {
                    set = &each;
                    card = &held;
                }
            }
        }
        // A card that the active album does not have is passed over, with neither a count nor a
        // history entry.
        if (card == nullptr) {
            continue;
        }
        // Must be read before the counter rises, since the reward is due only at the step from
        // incomplete to complete. With eight of nine cards held, the ninth adds it; a further copy
        // finds the set already complete and adds nothing.
        const bool wasComplete = Complete(*set);
        // Also depends on the old count: the first copy marks the card as new, and a second one
        // clears the mark.
        card->set_is_first_time_seen(card->collected_counter() == 0);
        card->set_collected_counter(card->collected_counter() + 1);
        Api::MomentsCardHistory entry;
        entry.set_card_id(card->card_id());
        entry.set_set_id(set->set_id());
        entry.set_display_name(card->display_name());
        entry.set_prefab_address(card->prefab_address());
        entry.set_star_rating(card->star_rating());
        entry.set_rarity_type(card->rarity_type());
        entry.set_trigger_name(pack.trigger_name());
        entry.set_collected_at(now);
        // Goes in at the front to keep the newest first, so the last card of a pack heads the
        // history.
        held_->history.push_front(std::move(entry));
        if (!wasComplete && Complete(*set)) {
            Api::BonusReward completed;
            completed.set_type(Api::moments_set);
            *completed.mutable_payout() = set->reward_for_the_completion();
            completed.mutable_moments_set_reward_data()->set_album_id(held_->album.album_id());
            completed.mutable_moments_set_reward_data()->set_set_id(set->set_id());
            rewards_.AddBonusRewardLocked(completed);
        }
    }
    // A pack still pending no longer calls new a card the player now has.
    rewards_.ForEachPendingPackLocked([this](Api::PackReward& pending) {
        for (Api::CardReward& card : *pending.mutable_cards()) {
            // Checks against the whole album, not just the cards kept now, and only ever clears
            // the mark.
            for (const Api::MomentsSet& set : held_->album.sets()) {
                for (const Api::MomentsCard& held : set.cards()) {
                    if (set.set_id() == card.set_id() && held.card_id() == card.card_id() &&
                        held.collected_counter() > 0) {
                        card.set_is_first_time_seen(false);
                    }
                }
            }
        }
    });
    const auto& sets = held_->album.sets();
    // The test for no sets is needed because all_of would call an empty album complete. This runs
    // after all the pack's cards, so the reward for the last set is added before the album's.
    if (!held_->albumCompleted && !sets.empty() && std::all_of(sets.begin(), sets.end(), Complete)) {
        held_->albumCompleted = true;
        Api::BonusReward completed;
        completed.set_type(Api::moments_album);
        *completed.mutable_payout() = held_->album.reward_for_the_completion();
        completed.mutable_moments_album_reward_data()->set_album_id(held_->album.album_id());
        rewards_.AddBonusRewardLocked(completed);
    }
}

// Puts all the packs of one purchase into a single reward and returns what the reward area gives
// back for it. The cards are drawn now and counted at the collect.
std::string MomentsArea::AddPurchasedPacksLocked(int packs, const std::string& purchaseId) {
    Api::BonusReward bought;
    bought.set_type(Api::moments_pack_purchase);
    bought.mutable_moments_pack_purchase_reward_data()->set_purchase_id(purchaseId);
    for (int i = 0; i < packs; ++i) {
        *bought.add_pack_rewards() = PickPackLocked(StoreArea::CardsPerPack, "store");
    }
    return rewards_.AddBonusRewardLocked(bought);
}

void MomentsArea::FillSetButOne(const std::string& setId) {
    std::lock_guard lock(state_.mutex);
    FillSetButOneLocked(setId);
}

// Returns the set's index for dealing its missing card, or -1 when the album has no such set. It
// sets counters only: no history is written and no reward added.
int MomentsArea::FillSetButOneLocked(const std::string& setId) {
    for (int s = 0; s < held_->album.sets_size(); ++s) {
        Api::MomentsSet& set = *held_->album.mutable_sets(s);
        if (set.set_id() == setId) {
            for (int c = 0; c < set.cards_size(); ++c) {
                Api::MomentsCard& card = *set.mutable_cards(c);
                // Raises missing cards to one copy and keeps higher counts, but takes the last
                // card back to zero even if the player had it. A set that was complete can thus be
                // completed, and rewarded, again.
                card.set_collected_counter(c + 1 < set.cards_size() ? std::max(card.collected_counter(), 1)
                                                                    : 0);
            }
            return s;
        }
    }
    return -1;
}

std::string MomentsArea::AddSetCompletingPurchase(const std::string& setId) {
    std::lock_guard lock(state_.mutex);
    const int set = FillSetButOneLocked(setId);
    if (set >= 0) {
        // Queues the last card, index 8 in a set of nine, which is the one just left at zero. The
        // purchase below draws under the same lock, so no other pack can take it first. An unknown
        // set queues nothing and the purchase holds random cards.
        held_->dealtNext.emplace_back(set, held_->album.sets(set).cards_size() - 1);
    }
    return AddPurchasedPacksLocked(1, "purchase-set-" + setId);
}

// Hands out a copy made under the lock, so a caller can read it while requests go on changing the
// album.
Api::MomentsAlbumResponse MomentsArea::Album() const {
    std::lock_guard lock(state_.mutex);
    const bool on = held_->status.enabled() || held_->status.shadow_mode_enabled();
    return on ? held_->album : Api::MomentsAlbumResponse();
}

}  // namespace Tovak::Backend
