/*
 * Answers the "/eggs/" requests from two in-memory lists, one for eggs in the incubator's slots
 * and one for eggs set aside, and turns opened eggs into pending rewards. An action request is
 * matched to its egg first, then checked against the list it lies in and its end time. Opening
 * removes the egg and queues an animal reward, and the animal is counted in the collections once
 * that reward is collected. Route handlers and reward callbacks take no lock themselves and call
 * the other areas' Locked methods, while the public methods that touch the held state lock
 * `state_.mutex`.
 */
#include "backend/areas/EggsArea.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "backend/areas/CollectionsArea.h"
#include "backend/areas/RewardArea.h"
#include "platform/core/DateTime.h"
#include "protocol/api/CollectRewardsRequest.pb.h"
#include "protocol/api/EggFeatureConfig.pb.h"
#include "protocol/api/EggIncubationResponse.pb.h"
#include "protocol/api/EggRequest.pb.h"
#include "protocol/api/PlayerEggsResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Backend {

namespace {

using Net::Testing::ScriptStep;

// Each kind's incubation in minutes and its full instant price in credits.
struct Kind {
    Api::ItemId item;
    int minutes;
    int cost;
};
constexpr Kind Kinds[] = {{Api::EggsPlain, 30, 50}, {Api::EggsSilver, 60, 100}, {Api::EggsGold, 120, 200}};

// An item that is no egg kind falls back to the plain egg, so the caller gets usable minutes and
// cost for any id.
Kind KindOf(Api::ItemId item) {
    for (const Kind& kind : Kinds) {
        if (kind.item == item) {
            return kind;
        }
    }
    return Kinds[0];
}

// Shares the fallback of `KindOf`: anything but silver or gold counts as plain.
Api::CollectionItemRarity RarityOf(Api::ItemId item) {
    switch (item) {
        case Api::EggsSilver:
            return Api::rarity_silver;
        case Api::EggsGold:
            return Api::rarity_gold;
        default:
            return Api::rarity_plain;
    }
}

std::string IsoOf(std::int64_t unixMilliseconds) {
    return Core::DateTime::FromUnixTimeMilliseconds(unixMilliseconds).ToIsoString();
}

}  // namespace

// The area's whole mutable state, shared by the route lambdas, the reward callbacks and the public
// methods.
struct EggsArea::Held {
    std::function<std::int64_t()> now = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    // The eggs with their end times on this clock (0 while waiting), in the server's order.
    struct Egg {
        Api::Egg egg;
        // Has to change together with the egg's `incubation_end_time`: this number is what the
        // checks compare, the text is what the client reads.
        std::int64_t endMs = 0;
    };
    std::vector<Egg> allocated;
    std::vector<Egg> unallocated;
    // Raised before use, so the first egg is "egg-1". It does not go back when eggs leave, so an
    // id is not given out twice.
    int next = 0;
    // Failures still to be answered, by request path.
    std::map<std::string, int> failures;
    bool holdInstantOpen = false;
    // The animal picked for a wild egg reward, by reward id, until its collection is paid.
    std::map<std::string, Api::WildEggCollectParameters> picks;

    // Finds the egg in either list. On a miss it returns null and leaves `found` unset, so callers
    // must test the result before they touch the iterator. The returned list also tells them
    // whether the egg sits in a slot.
    std::vector<Egg>* ListOf(const std::string& id, std::vector<Egg>::iterator* found) {
        for (std::vector<Egg>* list : {&allocated, &unallocated}) {
            auto it = std::find_if(list->begin(), list->end(),
                                   [&id](const Egg& e) { return e.egg.egg_id() == id; });
            if (it != list->end()) {
                *found = it;
                return list;
            }
        }
        return nullptr;
    }
    // Asking uses up one failure, so a handler may ask only once per request. After
    // `FailNext("/eggs/open", 2)` two requests fail and the third goes through.
    bool Failing(const std::string& path) {
        auto it = failures.find(path);
        if (it == failures.end() || it->second <= 0) {
            return false;
        }
        --it->second;
        return true;
    }
    Api::PlayerEggsResponse Lists() const {
        Api::PlayerEggsResponse lists;
        for (const Egg& egg : allocated) {
            *lists.add_allocated_eggs() = egg.egg;
        }
        for (const Egg& egg : unallocated) {
            *lists.add_unallocated_eggs() = egg.egg;
        }
        return lists;
    }
    // The price on this clock: the cost in proportion to the time left, rounded up, between 1 and the cost;
    // the full cost for an egg not started.
    int Price(const Egg& egg) const {
        const int cost = egg.egg.instant_opening_cost();
        // An egg set aside has no end time either, so it too is priced in full.
        if (egg.endMs == 0) {
            return cost;
        }
        const double remaining = static_cast<double>(egg.endMs - now());
        const double duration = static_cast<double>(egg.egg.incubation_time()) * 60'000.0;
        // An egg past its end still costs 1 credit here; only "/eggs/open" gives it for nothing.
        // The duration test also keeps the division below from dividing by zero.
        if (remaining <= 0 || duration <= 0) {
            return std::min(cost, 1);
        }
        // A gold egg (120 minutes, 200 credits) with 45 minutes left costs 45 / 120 * 200 = 75. A
        // plain one (30 minutes, 50 credits) with 1 minute left comes to 1.67 and costs 2.
        const double raw = std::ceil(remaining / duration * cost);
        // The upper bound matters for an egg given with more time than its kind takes: a plain egg
        // with 60 minutes left would come to 100 and is held at 50. `std::max(cost, 1)` keeps that
        // bound from dropping under 1, which `std::clamp` does not allow.
        return static_cast<int>(std::clamp(raw, 1.0, static_cast<double>(std::max(cost, 1))));
    }
};

EggsArea::EggsArea(BackendState& state, RewardArea& rewards, CollectionsArea& collections)
    : state_(state), rewards_(rewards), collections_(collections), held_(std::make_unique<Held>()) {}

// Defined here, where `Held` is complete, because the `unique_ptr` needs the full type to delete
// it.
EggsArea::~EggsArea() = default;

void EggsArea::Install(BackendRoutes& routes) {
    routes.Answer("/eggs/get_config", [](const BackendRequest&) {
        Api::EggFeatureConfig config;
        config.set_enabled(true);
        config.set_unlock_level(UnlockLevel);
        return Reply(config);
    });
    routes.Answer("/eggs/list", [this](const BackendRequest& request) {
        // The failure is looked up by the request's path, so it has to be the same text that was
        // passed to `FailNext`.
        if (held_->Failing(PathOf(request.recorded.target))) {
            return Error(500, 1, "the eggs could not be read");
        }
        return Reply(held_->Lists());
    });
    // Each action: the egg named in the body, looked up in both lists.
    auto action = [this](const std::string& path, auto apply) {
        // Wraps an action in the checks all four share, in this order: a scripted failure (500),
        // an unreadable body (400), an unknown egg (404). The failure comes first so that such a
        // request changes nothing.
        return [this, path, apply](const BackendRequest& request) -> ScriptStep {
            if (held_->Failing(path)) {
                return Error(500, 1, "the egg could not be handled");
            }
            Api::EggRequest asked;
            if (!asked.ParseFromString(request.recorded.body)) {
                return Error(400, 2, "no egg request");
            }
            std::vector<Held::Egg>::iterator egg;
            std::vector<Held::Egg>* list = held_->ListOf(asked.egg_id(), &egg);
            if (list == nullptr) {
                return Error(404, NoSuchEggCode, "no such egg");
            }
            Api::EggIncubationResponse reply;
            // Filled in before `apply` runs, since opening or dismissing erases the egg the id
            // could otherwise be read from.
            reply.set_egg_id(asked.egg_id());
            return apply(*list, egg, reply);
        };
    };
    routes.Answer("/eggs/start_incubation",
                  action("/eggs/start_incubation",
                         [this](std::vector<Held::Egg>& list, std::vector<Held::Egg>::iterator egg,
                                Api::EggIncubationResponse& reply) -> ScriptStep {
                             // Comparing addresses tells which list the egg was found in. An egg
                             // set aside cannot be started, nor can one that already has an end
                             // time, and both get the same code.
                             if (&list != &held_->allocated || egg->endMs != 0) {
                                 return Error(400, AnotherIncubatingCode, "the egg cannot be started");
                             }
                             // An egg that has finished but was not opened still has its end time,
                             // so it blocks the next start until it leaves the list.
                             const bool another =
                                 std::any_of(held_->allocated.begin(), held_->allocated.end(),
                                             [](const Held::Egg& e) { return e.endMs != 0; });
                             if (another) {
                                 return Error(400, AnotherIncubatingCode, "another egg is incubating");
                             }
                             // Minutes to milliseconds: a plain egg's 30 minutes end 1,800,000 ms
                             // from now.
                             egg->endMs = held_->now() + std::int64_t{egg->egg.incubation_time()} * 60'000;
                             egg->egg.set_incubation_end_time(IsoOf(egg->endMs));
                             reply.set_end_time(egg->egg.incubation_end_time());
                             return Reply(reply);
                         }));
    // An opened egg leaves its list and becomes the animal's pending reward.
    auto hatch = [this](std::vector<Held::Egg>& list, std::vector<Held::Egg>::iterator egg) {
        // Read before the erase, which invalidates `egg`.
        const Api::CollectionItemRarity rarity = RarityOf(egg->egg.rarity_type());
        list.erase(egg);
        // The draw yields only the animal and its collection; the rarity in the reward is the
        // egg's own.
        const auto [collectionId, itemId] = collections_.DrawItemLocked();
        Api::BonusReward reward;
        reward.set_type(Api::collection_item_egg_reward);
        Api::CollectionItemEggRewardData& data = *reward.mutable_collection_item_egg_reward_data();
        data.set_collection_item_id(itemId);
        data.set_collection_id(collectionId);
        data.set_rarity(rarity);
        rewards_.AddBonusRewardLocked(reward);
    };
    routes.Answer("/eggs/open",
                  action("/eggs/open",
                         [this, hatch](std::vector<Held::Egg>& list, std::vector<Held::Egg>::iterator egg,
                                       Api::EggIncubationResponse& reply) -> ScriptStep {
                             // The end itself counts as ready: with `endMs` at 5000, a clock at
                             // 4999 is refused and one at 5000 opens the egg.
                             if (&list != &held_->allocated || egg->endMs == 0 || held_->now() < egg->endMs) {
                                 return Error(400, NotReadyCode, "the egg is not ready");
                             }
                             hatch(list, egg);
                             return Reply(reply);
                         }));
    routes.Answer("/eggs/instant_open",
                  action("/eggs/instant_open",
                         [this, hatch](std::vector<Held::Egg>& list, std::vector<Held::Egg>::iterator egg,
                                       Api::EggIncubationResponse& reply) -> ScriptStep {
                             // Paying comes before hatching, so a refused payment leaves the egg
                             // where it was. Neither the list nor the end time is checked, so an
                             // egg set aside or not yet started can be opened too, at its full
                             // cost.
                             if (!state_.player.Spend(Api::BingoCredits, held_->Price(*egg))) {
                                 return Error(400, NotEnoughCreditsCode, "not enough bingo credits");
                             }
                             hatch(list, egg);
                             // Looked at only after the egg is paid for and hatched, so the
                             // player's state has changed though no reply arrives. A refused open
                             // returns earlier and leaves the hold for the next one.
                             if (held_->holdInstantOpen) {
                                 held_->holdInstantOpen = false;
                                 return ScriptStep::Hold();
                             }
                             return Reply(reply);
                         }));
    routes.Answer("/eggs/dismiss_unallocated_egg",
                  action("/eggs/dismiss_unallocated_egg",
                         [this](std::vector<Held::Egg>& list, std::vector<Held::Egg>::iterator egg,
                                Api::EggIncubationResponse& reply) -> ScriptStep {
                             if (&list != &held_->unallocated) {
                                 return Error(400, NoSuchEggCode, "the egg is in the incubator");
                             }
                             list.erase(egg);
                             return Reply(reply);
                         }));
    // A wild egg's pick: an animal the collections hold in the egg's rarity, else refused.
    rewards_.CheckBonusCollect(
        [this](const Api::BonusReward& reward, const std::string& body) -> std::optional<ScriptStep> {
            // No value means no objection, so rewards of other types pass through untouched.
            if (reward.type() != Api::wild_egg_reward) {
                return std::nullopt;
            }
            Api::CollectRewardsRequest asked;
            // The parts are tested from left to right: the pick's ids are read only once the body
            // has parsed and is known to carry a pick.
            if (!asked.ParseFromString(body) || !asked.has_wild_egg_reward() ||
                !collections_.HoldsLocked(asked.wild_egg_reward().collection_id(),
                                          asked.wild_egg_reward().collection_item_id(),
                                          reward.wild_egg_reward_data().rarity())) {
                return Error(400, BadWildEggPickCode, "no such animal for this egg");
            }
            // Kept because the callback below receives the reward alone, without the request's
            // body. A second request for the same reward replaces the earlier pick.
            held_->picks[reward.reward_id()] = asked.wild_egg_reward();
            return std::nullopt;
        });
    // A wild egg takes two collections: collecting the egg queues its animal as a new reward, and
    // collecting that one counts the animal. An ordinary egg's reward already holds the animal and
    // is counted at once.
    rewards_.OnBonusCollected([this](const Api::BonusReward& reward) {
        if (reward.type() == Api::collection_item_egg_reward) {
            const Api::CollectionItemEggRewardData& data = reward.collection_item_egg_reward_data();
            collections_.CountCollectedLocked(data.collection_item_id(), data.rarity());
        } else if (reward.type() == Api::collection_item_wild_egg_reward) {
            const Api::CollectionItemWildEggRewardData& data = reward.collection_item_wild_egg_reward_data();
            collections_.CountCollectedLocked(data.collection_item_id(), data.rarity());
        } else if (reward.type() == Api::wild_egg_reward) {
            auto pick = held_->picks.find(reward.reward_id());
            if (pick == held_->picks.end()) {
                return;
            }
            Api::BonusReward opened;
            opened.set_type(Api::collection_item_wild_egg_reward);
            Api::CollectionItemWildEggRewardData& data =
                *opened.mutable_collection_item_wild_egg_reward_data();
            data.set_collection_id(pick->second.collection_id());
            data.set_collection_item_id(pick->second.collection_item_id());
            data.set_rarity(reward.wild_egg_reward_data().rarity());
            // The pick is erased only after its ids have been copied into the new reward, since
            // `pick` points into the map.
            held_->picks.erase(pick);
            rewards_.AddBonusRewardLocked(opened);
        }
    });
}

// End times are stored as absolute times, so a clock set further ahead brings eggs already
// incubating closer to ready.
void EggsArea::SetClock(std::function<std::int64_t()> nowUnixMilliseconds) {
    std::lock_guard lock(state_.mutex);
    held_->now = std::move(nowUnixMilliseconds);
}

std::string EggsArea::GiveEgg(Api::ItemId kind, std::optional<int> incubatingForSeconds) {
    std::lock_guard lock(state_.mutex);
    const Kind canned = KindOf(kind);
    Held::Egg egg;
    egg.egg.set_egg_id("egg-" + std::to_string(++held_->next));
    egg.egg.set_rarity_type(canned.item);
    egg.egg.set_incubation_time(canned.minutes);
    egg.egg.set_instant_opening_cost(canned.cost);
    const bool free = held_->allocated.size() < static_cast<std::size_t>(Slots);
    // With all four slots taken the given time is ignored and the egg is set aside unstarted.
    // Unlike "/eggs/start_incubation", this does not look for another egg in progress, so several
    // can incubate at once.
    if (free && incubatingForSeconds) {
        // Zero seconds makes the egg ready at once, as its end is then the present moment.
        egg.endMs = held_->now() + std::int64_t{*incubatingForSeconds} * 1000;
        egg.egg.set_incubation_end_time(IsoOf(egg.endMs));
    }
    (free ? held_->allocated : held_->unallocated).push_back(egg);
    return egg.egg.egg_id();
}

// Takes no lock here and so calls `AddBonusReward`, not the Locked form the handlers use.
std::string EggsArea::AddWildEggReward(Api::CollectionItemRarity rarity) {
    Api::BonusReward reward;
    reward.set_type(Api::wild_egg_reward);
    reward.mutable_wild_egg_reward_data()->set_rarity(rarity);
    return rewards_.AddBonusReward(reward);
}

void EggsArea::FailNext(const std::string& path, int count) {
    std::lock_guard lock(state_.mutex);
    // Counts add up: two calls with 1 fail the next two requests.
    held_->failures[path] += count;
}

void EggsArea::HoldNextInstantOpenReply() {
    std::lock_guard lock(state_.mutex);
    held_->holdInstantOpen = true;
}

Api::PlayerEggsResponse EggsArea::Lists() const {
    std::lock_guard lock(state_.mutex);
    return held_->Lists();
}

}  // namespace Tovak::Backend
