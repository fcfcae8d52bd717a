/*
 * Simulates a bingo hall's loyalty track: rounds played reach milestones, a reached milestone gets
 * a short-lived code, and validating the code redeems it. All the state sits in one Held, which
 * the route handlers, the round-end part and the public setters share. Linking opens the track;
 * from then on each change of the round count runs Reach, which queues rewards in the reward area.
 * Codes come from CodeFor and are redeemed through Validate, by the agent's route or by
 * ValidateCode. The public methods take the state's mutex before touching Held, while the handlers
 * take no lock of their own.
 */
#include "backend/areas/BingoHallArea.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "backend/areas/EventArt.h"
#include "backend/areas/RewardArea.h"
#include "platform/core/DateTime.h"
#include "platform/core/Random.h"
#include "protocol/api/AuthorizationResponseV2.pb.h"
#include "protocol/api/BingoHallCodeActivationRequest.pb.h"
#include "protocol/api/BingoHallCodeActivationResponse.pb.h"
#include "protocol/api/BingoHallCodeRequest.pb.h"
#include "protocol/api/BingoHallCodeResponse.pb.h"
#include "protocol/api/BingoHallLinkRequest.pb.h"
#include "protocol/api/BingoHallLinkResponse.pb.h"
#include "protocol/api/BingoHallProgressResponse.pb.h"
#include "protocol/common/BingoHallConfig.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Backend {
namespace {

using Net::Testing::ScriptStep;

struct MilestoneRow {
    int rounds;
    const char* rewards;
};

// A row's position is the milestone index used in requests, rewards, codes and the two flag
// vectors, so reordering the rows changes what an index means. The row at 0 rounds is reached as
// soon as Reach first runs.
constexpr MilestoneRow Track[] = {{0, "Free Book of 6"}, {20, "Free Drink"},   {40, "2 Free Books"},
                                  {80, "$5 Voucher"},    {120, "$10 Voucher"}, {240, "$25 Voucher"}};
constexpr int TrackLength = static_cast<int>(std::size(Track));

// The picture links are built on the host the client itself called, so that they lead back to this
// server; the loopback address stands in when the request has no Host header.
std::string HostOf(const BackendRequest& request) {
    return request.recorded.Header("host").value_or("127.0.0.1");
}

}  // namespace

// The hall's whole state and its rules. None of these methods locks, so a caller from outside the
// route handlers takes the state's mutex first, as the public methods below do.
struct BingoHallArea::Held {
    explicit Held(std::uint64_t seed) : random(seed) {}

    // A code issued for a milestone.
    struct Code {
        std::string code;
        int milestone = 0;
        // Unix seconds by the area's clock. The code has expired once the clock equals this value,
        // not one second later.
        std::int64_t end = 0;
        // A redeemed code stays in the list with this flag set, so a second try can be told apart
        // from an unknown code.
        bool validated = false;
    };
    // A scripted failure of a path.
    struct Failure {
        int count = 0;
        int status = 0;
        int code = 0;
    };

    std::function<std::int64_t()> now = WallClockSeconds;
    // The area's own draws, so that the other areas' answers do not move them.
    Core::Random random;
    // Set by the link route; nothing in this area clears it again.
    bool linked = false;
    bool enabled = true;
    bool agent = false;
    // Counted for an unlinked player too, so that linking later can catch up on the milestones.
    int rounds = 0;
    // The milestones reached (their reward queued) and redeemed, by index.
    std::vector<bool> reached = std::vector<bool>(TrackLength, false);
    // Set for reached milestones alone, since a code is issued only for a reached one. Unclaimed
    // relies on neither flag being taken back.
    std::vector<bool> used = std::vector<bool>(TrackLength, false);
    std::vector<Code> codes;
    std::vector<std::string> validated;
    std::map<std::string, Failure> failures;

    // Milestones reached but not yet redeemed. With 45 rounds, those at 0, 20 and 40 are reached,
    // giving 3; redeeming one of them gives 2. Issuing a code changes nothing here.
    int Unclaimed() const {
        int count = 0;
        for (int index = 0; index < TrackLength; ++index) {
            count += reached[index] && !used[index] ? 1 : 0;
        }
        return count;
    }

    Api::BingoHallConfig Config(const std::string& host) const {
        Api::BingoHallConfig config;
        config.set_enabled(enabled);
        config.set_name(HallName);
        config.set_logo_url("https://" + host + "/bingo-hall-art/logo.png");
        config.set_icon_url("https://" + host + "/bingo-hall-art/icon.png");
        config.set_unclaimed_rewards(Unclaimed());
        config.set_is_agent(agent);
        return config;
    }

    // Queues the reward of every milestone the rounds reach that has none yet.
    void Reach(RewardArea& rewards) {
        // Safe to repeat, because the reached flag stops a second reward. Going from 0 to 85
        // rounds in one step queues four rewards in track order, for 0, 20, 40 and 80; another
        // call at 85 queues none.
        for (int index = 0; index < TrackLength; ++index) {
            if (reached[index] || rounds < Track[index].rounds) {
                continue;
            }
            reached[index] = true;
            Api::BonusReward reward;
            reward.set_type(Api::bingo_hall_unclaimed_reward);
            Api::BingoHallUnclaimedRewardData& data = *reward.mutable_bingo_hall_unclaimed_reward_data();
            data.set_milestone_type(Track[index].rounds == 0 ? Api::install : Api::rounds_played);
            data.set_rewards(Track[index].rewards);
            data.set_milestone_index(index);
            rewards.AddBonusRewardLocked(reward);
        }
    }

    // The failure scripted for the path, used once; none when there is none.
    std::optional<ScriptStep> TakeFailure(const std::string& path) {
        const auto failure = failures.find(path);
        // A used-up entry stays in the map with a count of 0 and counts as no failure.
        if (failure == failures.end() || failure->second.count <= 0) {
            return std::nullopt;
        }
        --failure->second.count;
        // Status 0 is the sign for dropping the connection, so the error code is ignored in that
        // case.
        if (failure->second.status == 0) {
            return ScriptStep::Close();
        }
        return Error(failure->second.status, failure->second.code, "scripted failure");
    }

    // Refuses a player the hall does not serve now; none when it does.
    std::optional<ScriptStep> Refusal() const {
        // The hall's switch comes before the link, so an unlinked player of a hall that is off
        // gets HallOff, not NotLinked.
        if (!enabled) {
            return Error(400, HallOff, "The bingo hall is off");
        }
        if (!linked) {
            return Error(400, NotLinked, "The player is not linked to a bingo hall");
        }
        return std::nullopt;
    }

    // Null when no such code was issued. The pointer leads into the codes vector, so it must not
    // be kept across a CodeFor call, which may add a code and move the elements.
    Code* FindCode(const std::string& code) {
        const auto found =
            std::find_if(codes.begin(), codes.end(), [&code](const Code& held) { return held.code == code; });
        return found != codes.end() ? &*found : nullptr;
    }

    // The milestone's code that is running or validated, else a new one.
    const Code& CodeFor(int milestone) {
        for (const Code& held : codes) {
            // A validated code is returned for good, even past its end, so a redeemed milestone
            // gets no second code. An unvalidated one issued at 1000 ends at 1120: it is returned
            // at 1119 and replaced at 1120. The replaced code stays in the list.
            if (held.milestone == milestone && (held.validated || held.end > now())) {
                return held;
            }
        }
        std::string drawn;
        do {
            // Zero padding keeps six digits: a draw of 42 becomes "000042".
            drawn = fmt::format("{0:06}", random.Next(0, 1000000));
        } while (FindCode(drawn) != nullptr);
        codes.push_back(Code{drawn, milestone, now() + CodeSeconds, false});
        return codes.back();
    }

    // Validates an issued, unexpired code; 0 when it was, else the refusal's error code (-1: not valid).
    int Validate(const std::string& typed, RewardArea& rewards) {
        Code* held = FindCode(typed);
        // Expiry matters just for a code not yet validated. A redeemed code passes this test even
        // after its end, and so answers AlreadyRedeemed rather than -1.
        if (held == nullptr || (!held->validated && held->end <= now())) {
            return -1;
        }
        if (held->validated) {
            return AlreadyRedeemed;
        }
        // The code, its milestone and the list of validated codes change together, before the
        // reward is queued. From here Unclaimed is one lower.
        held->validated = true;
        used[held->milestone] = true;
        validated.push_back(held->code);
        Api::BonusReward reward;
        reward.set_type(Api::bingo_hall_claimed_reward);
        Api::BingoHallClaimedRewardData& data = *reward.mutable_bingo_hall_claimed_reward_data();
        data.set_code(held->code);
        data.set_bingo_hall_id(HallId);
        data.set_reward(Track[held->milestone].rewards);
        rewards.AddBonusRewardLocked(reward);
        return 0;
    }
};

BingoHallArea::BingoHallArea(BackendState& state, RewardArea& rewards)
    : state_(state), rewards_(rewards), held_(std::make_unique<Held>(state.options.seed)) {}

// Defined here because Held is incomplete in the header, and the unique_ptr needs the full type to
// delete it.
BingoHallArea::~BingoHallArea() = default;

// The handlers and the round-end part capture this, so the area must stay alive for as long as
// they can be called.
void BingoHallArea::Install(BackendRoutes& routes) {
    routes.Answer("/bingo-halls/link", [this](const BackendRequest& request) {
        Held& held = *held_;
        // A scripted failure is taken before the body is read, so even a malformed request uses
        // one up, and nothing else changes.
        if (auto failure = held.TakeFailure("/bingo-halls/link")) {
            return *failure;
        }
        Api::BingoHallLinkRequest asked;
        if (!asked.ParseFromString(request.recorded.body)) {
            return Error(400, Api::validation_error, "not a link request");
        }
        Api::BingoHallLinkResponse reply;
        // This is a normal reply rather than an error, and an existing link is left as it was.
        if (asked.bingo_hall_id() != HallId) {
            return Reply(reply);  // an unknown hall: no configuration
        }
        held.linked = true;
        // Must run before Config, so that the unclaimed count in the reply includes the milestones
        // just reached. A player with 25 rounds before linking gets the rewards for 0 and 20 here.
        // Linking again queues nothing new.
        held.Reach(rewards_);
        *reply.mutable_bingo_hall_config() = held.Config(HostOf(request));
        return Reply(reply);
    });
    routes.Answer("/bingo-halls/progress", [this](const BackendRequest&) {
        Held& held = *held_;
        if (auto failure = held.TakeFailure("/bingo-halls/progress")) {
            return *failure;
        }
        if (auto refusal = held.Refusal()) {
            return *refusal;
        }
        held.Reach(rewards_);
        Api::BingoHallProgressResponse reply;
        for (int index = 0; index < TrackLength; ++index) {
            Api::BingoHallMilestone& milestone = *reply.add_milestones();
            milestone.set_rounds(Track[index].rounds);
            milestone.set_rewards(Track[index].rewards);
            milestone.set_claimed(held.reached[index]);
            milestone.set_used(held.used[index]);
        }
        reply.set_rounds_played(held.rounds);
        reply.set_unclaimed_rewards(held.Unclaimed());
        reply.set_address(HallAddress);
        return Reply(reply);
    });
    routes.Answer("/bingo-halls/code", [this](const BackendRequest& request) {
        Held& held = *held_;
        if (auto failure = held.TakeFailure("/bingo-halls/code")) {
            return *failure;
        }
        if (auto refusal = held.Refusal()) {
            return *refusal;
        }
        Api::BingoHallCodeRequest asked;
        if (!asked.ParseFromString(request.recorded.body)) {
            return Error(400, Api::validation_error, "not a code request");
        }
        const int index = asked.milestone_index();
        // The index comes from the client, so its range is checked before it is used on the
        // vector; the order of these tests matters.
        if (index < 0 || index >= TrackLength || !held.reached[index]) {
            return Error(400, Api::validation_error, "The milestone is not reached");
        }
        // A reference into the codes vector, good as long as no further code is issued before the
        // reply is filled.
        const Held::Code& code = held.CodeFor(index);
        Api::BingoHallCodeResponse reply;
        reply.set_code(code.code);
        reply.set_end_time(Core::DateTime::FromUnixTimeSeconds(code.end).ToIsoString());
        reply.set_unclaimed_rewards(held.Unclaimed());
        reply.set_is_validated(code.validated);
        reply.set_milestone_index(index);
        return Reply(reply);
    });
    routes.Answer("/bingo-halls/validate-code", [this](const BackendRequest& request) {
        Held& held = *held_;
        if (auto failure = held.TakeFailure("/bingo-halls/validate-code")) {
            return *failure;
        }
        // Refusal is not used here because it would also demand a link: an agent may validate
        // codes without being linked as a player.
        if (!held.enabled) {
            return Error(400, HallOff, "The bingo hall is off");
        }
        // The agent's right is checked here, whatever the client showed.
        if (!held.agent) {
            return Error(403, NotAnAgent, "Only the hall's agent validates codes");
        }
        Api::BingoHallCodeActivationRequest asked;
        if (!asked.ParseFromString(request.recorded.body)) {
            return Error(400, Api::validation_error, "not a code");
        }
        const int outcome = held.Validate(asked.code(), rewards_);
        // Only a redeemed code is an error. An unknown or expired one (-1) falls through to a
        // normal reply with is_validated false.
        if (outcome == AlreadyRedeemed) {
            return Error(400, AlreadyRedeemed, "The code was already redeemed");
        }
        Api::BingoHallCodeActivationResponse reply;
        reply.set_is_validated(outcome == 0);
        return Reply(reply);
    });
    // The last path segment picks the picture; a name other than these two, or a picture that
    // cannot be had, answers 404.
    routes.Answer("/bingo-hall-art/{}", [](const BackendRequest& request) {
        const std::string& file = request.segments.at(0);
        // The hall's logo is wide, its icon square.
        std::optional<std::string> picture = file == "logo.png"   ? EventArt::Picture("quest", true)
                                             : file == "icon.png" ? EventArt::Picture("bingo", false)
                                                                  : std::nullopt;
        if (!picture) {
            return ScriptStep::Answer(404);
        }
        return ScriptStep::Answer(Net::Testing::ScriptedReply{200, "image/png", std::move(*picture)});
    });
    routes.Complete("/authorization/v2", [this](const BackendRequest& request, ScriptStep& step) {
        Api::AuthorizationResponseV2 reply;
        // Adds to an answer already made for the log-in. A failed, unreadable or incomplete answer
        // is left untouched, and parsing has to come before the test of its field. A hall that is
        // off is still sent, with enabled false.
        if (!held_->linked || step.reply.status != 200 || !reply.ParseFromString(step.reply.body) ||
            !reply.has_authorization_response()) {
            return;
        }
        *reply.mutable_authorization_response()->mutable_configs()->mutable_bingo_hall_config() =
            held_->Config(HostOf(request));
        step = Reply(reply);
    });
    state_.AddRoundEndPart([this](const std::string&, bool playerPlayed) {
        // Rounds the player sat out do not count. An unlinked player's rounds are counted without
        // rewards, which the link route then queues.
        if (playerPlayed) {
            ++held_->rounds;
            if (held_->linked) {
                held_->Reach(rewards_);
            }
        }
    });
}

void BingoHallArea::SetClock(std::function<std::int64_t()> nowUnixSeconds) {
    const std::lock_guard lock(state_.mutex);
    // Codes keep the end they were issued with, so a clock set further ahead makes running codes
    // expire.
    held_->now = std::move(nowUnixSeconds);
}

void BingoHallArea::SetRoundsPlayed(int rounds) {
    const std::lock_guard lock(state_.mutex);
    // This replaces the count. Lowering it takes back no milestone: after 45 and then 10 rounds,
    // the one at 40 stays reached.
    held_->rounds = rounds;
    if (held_->linked) {
        held_->Reach(rewards_);
    }
}

// Goes straight to Validate, so neither the hall's switch nor the agent flag is asked, unlike on
// the route.
bool BingoHallArea::ValidateCode(const std::string& code) {
    const std::lock_guard lock(state_.mutex);
    return held_->Validate(code, rewards_) == 0;
}

void BingoHallArea::SetAgent(bool agent) {
    const std::lock_guard lock(state_.mutex);
    held_->agent = agent;
}

void BingoHallArea::SetHallEnabled(bool enabled) {
    const std::lock_guard lock(state_.mutex);
    held_->enabled = enabled;
}

void BingoHallArea::FailNextRequests(const std::string& path, int count, int status, int code) {
    const std::lock_guard lock(state_.mutex);
    // Replaces what was scripted for the path before; a count of 0 cancels it. The path must match
    // the route's text exactly, leading slash included.
    held_->failures[path] = Held::Failure{count, status, code};
}

bool BingoHallArea::Linked() const {
    const std::lock_guard lock(state_.mutex);
    return held_->linked;
}

int BingoHallArea::RoundsPlayed() const {
    const std::lock_guard lock(state_.mutex);
    return held_->rounds;
}

std::string BingoHallArea::LastCode() const {
    const std::lock_guard lock(state_.mutex);
    // Asking again for a running code adds none, so this may be a code handed out several times,
    // expired or already redeemed.
    return held_->codes.empty() ? std::string() : held_->codes.back().code;
}

std::vector<std::string> BingoHallArea::ValidatedCodes() const {
    const std::lock_guard lock(state_.mutex);
    return held_->validated;
}

}  // namespace Tovak::Backend
