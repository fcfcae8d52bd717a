/*
 * Answers the referral track, friends and inviter requests from one Held object, which the
 * constructor fills with two requests, three suggestions and a ranked board of 120 rows. Install
 * binds the routes to it: friendship updates move entries out of the lists, the leaderboard
 * re-ranks the board before it cuts a window, and a good log-in reply gets the referral settings
 * added. Invites counted by AddQualifiedInvites turn into rewards in the RewardArea, under the ids
 * the track shows. The script and record methods take state_.mutex themselves, while the route
 * handlers take no lock of their own.
 */
#include "backend/areas/ReferralArea.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "backend/areas/RewardArea.h"
#include "platform/url/UrlText.h"
#include "protocol/api/AddReferralLinkRequest.pb.h"
#include "protocol/api/AddReferralLinkResponse.pb.h"
#include "protocol/api/AssignInviterRequest.pb.h"
#include "protocol/api/AssignInviterResponse.pb.h"
#include "protocol/api/AuthorizationResponseV2.pb.h"
#include "protocol/api/FriendsLeaderboardRequest.pb.h"
#include "protocol/api/FriendsLeaderboardResponse.pb.h"
#include "protocol/api/FriendshipStatusRequest.pb.h"
#include "protocol/api/FriendshipStatusResponse.pb.h"
#include "protocol/api/InviterInfoResponse.pb.h"
#include "protocol/api/ReferralTrackResponse.pb.h"
#include "protocol/api/UpdateFriendshipStatusRequest.pb.h"
#include "protocol/api/UpdateFriendshipStatusResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Backend {

namespace {

// The invented friends' first names and surnames' initials. Their counts share no factor, and each is
// walked with a step that shares none with it, so that every place gets its own pair and the rows near one
// another differ in both.
constexpr const char* Names[] = {"Rosie", "Big Al", "Maggie", "Ted",  "Luna", "Queenie", "Dotty", "Frank",
                                 "Iris",  "Marge",  "Sully",  "Bea",  "Nico", "Pearl",   "Walt",  "Hattie",
                                 "June",  "Elsie",  "Ozzie",  "Cora", "Wilf", "Nell",    "Bert",  "Lottie"};
constexpr char Initials[] = "ABCDEFGHIJKLMNOPRSTUVWYZQ";
// The array also holds the string's terminating null, which the minus one leaves out; counted in,
// it would turn up as somebody's initial.
constexpr std::size_t InitialsCount = std::size(Initials) - 1;
// The steps 5 and 7 in FriendName fit only counts they share no factor with, so a changed list
// stops the build here. One more name would make 25, which 5 divides, and only five of the names
// would ever be picked.
static_assert(std::size(Names) == 24 && InitialsCount == 25);

// Position 1 takes name 5 and initial 7, "Queenie H.", and position 2 takes name 10 and initial
// 14, "Sully O.". The pairs repeat only after 24 * 25 = 600 positions, well above LeaderboardSize.
std::string FriendName(int position) {
    const auto at = static_cast<std::size_t>(position);
    return std::string(Names[at * 5 % std::size(Names)]) + " " + Initials[at * 7 % InitialsCount] + ".";
}

// Leaves the position unset: Held::Rank fills it in for rows on the board, and requests and
// suggestions go out without one.
Api::Friend MakeFriend(std::string id, std::string name, int level) {
    Api::Friend friendEntry;
    friendEntry.set_player_id(std::move(id));
    friendEntry.set_display_name(std::move(name));
    friendEntry.set_level(level);
    return friendEntry;
}

// The word that opens a friendship line in Records(). A value outside the cases becomes "unknown",
// so a request with an operation not handled here still leaves a record.
const char* OperationName(Api::FriendshipOperation operation) {
    switch (operation) {
        case Api::add_from_suggestion:
            return "add_from_suggestion";
        case Api::hide_suggestion:
            return "hide_suggestion";
        case Api::remove:
            return "remove";
        case Api::accept_request:
            return "accept_request";
        case Api::deny_request:
            return "deny_request";
        case Api::add_from_chat:
            return "add_from_chat";
        default:
            return "unknown";
    }
}

// The stage counts from 0, so the first goal is "referral-goal-0". The track reply and the queued
// reward both get their id here, which keeps the id a client sees on the track equal to the one it
// collects.
std::string GoalRewardId(std::size_t stage) {
    return "referral-goal-" + std::to_string(stage);
}

// Credits for the mini goals, coins for the major one.
Api::RewardItem GoalPayout(std::size_t stage) {
    // The last stage is the major one, so a goal appended to GoalTargets takes the coins with it.
    // With four goals, stages 0, 1 and 2 pay 50, 100 and 150 credits and stage 3 pays 5000 coins.
    const bool major = stage + 1 == std::size(ReferralArea::GoalTargets);
    Api::RewardItem payout;
    payout.set_item_id(major ? Api::Coins : Api::BingoCredits);
    payout.set_amount(major ? 5000 : 50 * static_cast<int>(stage + 1));
    return payout;
}

// The entry with the id, or the end.
std::vector<Api::Friend>::iterator Find(std::vector<Api::Friend>& friends, const std::string& id) {
    return std::find_if(friends.begin(), friends.end(),
                        [&id](const Api::Friend& entry) { return entry.player_id() == id; });
}

}  // namespace

// An accepted request moves its whole entry to the board, while an added suggestion leaves only
// its id, in pending.
struct ReferralArea::Held {
    bool enabled = false;
    int invites = 0;
    // One flag for each entry of GoalTargets, set when the goal's reward is queued, so that later
    // invites do not queue it again.
    bool goalPaid[std::size(GoalTargets)] = {};
    std::vector<Api::Friend> requests;
    std::vector<Api::Friend> suggestions;
    // The friends held and the player, in place order once ranked.
    std::vector<Api::Friend> board;
    // Ids the player has asked to befriend; being here makes the status check answer pending, but
    // gives no row on the board.
    std::set<std::string> pending;
    bool newFriends = false;
    // Empty until SetInviter is called, and as long as it is empty no inviter can be assigned.
    std::string inviterId;
    Api::InviterInfoResponse inviter;
    std::vector<std::string> records;

    // Ranks the board by level, the player's own row carrying the player's level and name as they are now;
    // of equal levels the one ranked first stays first.
    void Rank(const BackendPlayer& player) {
        // The row is refreshed before the sort, which reads levels from the rows and not from the
        // player. A new player who gains one level stays at place 57, behind the two friends
        // already at that level, and passes both with the next level.
        if (auto self = Find(board, player.id); self != board.end()) {
            self->set_display_name(player.name);
            self->set_level(player.Level());
        }
        std::stable_sort(board.begin(), board.end(),
                         [](const Api::Friend& a, const Api::Friend& b) { return a.level() > b.level(); });
        // Positions count from 1, while the leaderboard's window counts from 0: the row at index
        // 56 carries position 57.
        for (std::size_t i = 0; i < board.size(); ++i) {
            board[i].set_position(static_cast<int>(i) + 1);
        }
    }
};

ReferralArea::ReferralArea(BackendState& state, RewardArea& rewards)
    : state_(state), rewards_(rewards), held_(std::make_unique<Held>()) {
    // The ids are taken by index, so RequestIds must return at least two and SuggestionIds at
    // least three.
    const std::vector<std::string> requests = RequestIds();
    held_->requests = {MakeFriend(requests[0], "Maya", 12), MakeFriend(requests[1], "Oskar", 31)};
    const std::vector<std::string> suggestions = SuggestionIds();
    held_->suggestions = {MakeFriend(suggestions[0], "Greta", 8), MakeFriend(suggestions[1], "Tomasz", 22),
                          MakeFriend(suggestions[2], "Ines", 17)};
    // The invented friends' levels fall down the board, those above the player's start place above a new
    // player's level, the rest at it or below.
    for (int position = 1; position <= LeaderboardSize; ++position) {
        // With a start level of L, place 1 gets L + 28 and place 56 gets L + 1; places 57 to 63
        // get L, place 64 gets L - 1 and place 120 gets L - 9, with 1 as the floor. Everyone above
        // the player is strictly higher, so the stable sort leaves the player at 57.
        const int start = state_.player.Level();
        const int level = position < PlayerPosition ? start + (PlayerPosition - position + 1) / 2
                                                    : std::max(1, start - (position - PlayerPosition) / 7);
        if (position == PlayerPosition) {
            held_->board.push_back(MakeFriend(state_.player.id, state_.player.name, level));
        } else {
            // A first name and a surname's initial, each pair once: no place number in anyone's name.
            held_->board.push_back(MakeFriend(FriendIdAt(position), FriendName(position), level));
        }
    }
    // The rows were built in falling order, so this moves none of them and only writes their
    // positions.
    held_->Rank(state_.player);
}

// Defined here because unique_ptr needs the complete Held to delete it, and the header only
// declares that type.
ReferralArea::~ReferralArea() = default;

// The id follows the place a friend has at the start and stays with that friend when ranks change.
// Place 57 is the player's, so no friend is called "friend-57".
std::string ReferralArea::FriendIdAt(int position) {
    return "friend-" + std::to_string(position);
}

std::vector<std::string> ReferralArea::RequestIds() {
    return {"request-1", "request-2"};
}

std::vector<std::string> ReferralArea::SuggestionIds() {
    return {"suggested-1", "suggested-2", "suggested-3"};
}

// The handlers capture this, so the area has to outlive the routes it is installed in.
void ReferralArea::Install(BackendRoutes& routes) {
    routes.Answer("/referral-code/player-referral-track", [this](const BackendRequest&) {
        Held& h = *held_;
        Api::ReferralTrackResponse reply;
        for (std::size_t stage = 0; stage < std::size(GoalTargets); ++stage) {
            Api::ReferralTrackGoalInfo& goal = *reply.add_goals_info();
            // The enum value is cast from the loop index, so the order of GoalTargets has to
            // follow the enum's stages from 0.
            goal.set_goal_stage(static_cast<Api::ReferralTrackGoalStage>(stage));
            goal.set_goal_target_invites_value(GoalTargets[stage]);
            goal.set_reward_id(GoalRewardId(stage));
            *goal.add_payout() = GoalPayout(stage);
        }
        Api::RewardItem& login = *reply.add_inviter_login_reward_payout();
        login.set_item_id(Api::BingoCredits);
        login.set_amount(100);
        reply.set_current_invites_counter(h.invites);
        reply.set_player_referral_link(InviteLinkBase + Url::UrlText::EscapeSegment(RefCode));
        // Turned on by an accepted request and off again once a leaderboard window has been
        // served.
        reply.set_has_new_friends(h.newFriends);
        reply.set_has_new_friends_opportunities(!h.requests.empty() || !h.suggestions.empty());
        for (const Api::Friend& entry : h.requests) {
            *reply.add_friend_requests() = entry;
        }
        for (const Api::Friend& entry : h.suggestions) {
            *reply.add_suggested_friends() = entry;
        }
        return Reply(reply);
    });
    routes.Answer("/referral-code/update-friendship-status", [this](const BackendRequest& request) {
        Held& h = *held_;
        Api::UpdateFriendshipStatusRequest change;
        request.recorded.ParseBody(change);
        const std::string& id = change.player_id();
        const std::string line = std::string(OperationName(change.operation())) + " " + id;
        bool taken = false;
        // Handling a request or a suggestion takes it off its list, so the same change sent twice
        // is refused the second time.
        switch (change.operation()) {
            case Api::accept_request:
            case Api::deny_request:
                if (auto found = Find(h.requests, id); found != h.requests.end()) {
                    if (change.operation() == Api::accept_request) {
                        // The entry is copied to the board before the erase below invalidates
                        // found. It goes in last, so among equal levels the new friend ranks below
                        // those already there.
                        h.board.push_back(*found);
                        h.Rank(state_.player);
                        h.newFriends = true;
                    }
                    h.requests.erase(found);
                    taken = true;
                }
                break;
            case Api::add_from_suggestion:
            case Api::hide_suggestion:
                if (auto found = Find(h.suggestions, id); found != h.suggestions.end()) {
                    if (change.operation() == Api::add_from_suggestion) {
                        // Only the id is kept, because the other player has not agreed yet.
                        h.pending.insert(id);
                    }
                    h.suggestions.erase(found);
                    taken = true;
                }
                break;
            case Api::remove:
                // The player's own row is on the board as well and must stay, or the leaderboard
                // reply would lose its self_player.
                if (auto found = Find(h.board, id); found != h.board.end() && id != state_.player.id) {
                    h.board.erase(found);
                    // Renumbers the rows to close the gap the erased one left.
                    h.Rank(state_.player);
                    taken = true;
                }
                break;
            case Api::add_from_chat:
                // An id from chat is taken only if the board, the pending ids or the suggestions
                // know it. A friend already on the board is accepted with no change, and a
                // suggestion stays on its list while its id becomes pending.
                taken = Find(h.board, id) != h.board.end() || h.pending.count(id) > 0 ||
                        Find(h.suggestions, id) != h.suggestions.end();
                if (taken && Find(h.board, id) == h.board.end()) {
                    h.pending.insert(id);
                }
                break;
            default:
                break;
        }
        // This has to follow the switch: the player's own row is on the board, so add_from_chat
        // with the player's id would pass as known. That case inserts nothing above, so there is
        // no change to undo.
        if (id == "admin" || id == state_.player.id) {
            taken = false;
        }
        // Refusals are recorded too, for example "add_from_chat admin refused".
        h.records.push_back(taken ? line : line + " refused");
        return taken ? Reply(Api::UpdateFriendshipStatusResponse()) : Error(400, 0, "Unknown player");
    });
    routes.Answer("/referral-code/check-friendship-status", [this](const BackendRequest& request) {
        Held& h = *held_;
        Api::FriendshipStatusRequest asked;
        request.recorded.ParseBody(asked);
        Api::FriendshipStatusResponse reply;
        // The board is asked first, so a friend on it is accepted even if the id is also pending.
        // For an id in neither, the status keeps its default value.
        if (Find(h.board, asked.friend_id()) != h.board.end()) {
            reply.set_status(Api::accepted);
        } else if (h.pending.count(asked.friend_id()) > 0) {
            reply.set_status(Api::pending);
        }
        return Reply(reply);
    });
    routes.Answer("/referral-code/get-friends-leaderboard", [this](const BackendRequest& request) {
        Held& h = *held_;
        Api::FriendsLeaderboardRequest window;
        request.recorded.ParseBody(window);
        Api::FriendsLeaderboardResponse reply;
        // The player's level may have changed since the last ranking, so the rows are put in order
        // before the window is cut.
        h.Rank(state_.player);
        // Both ends are clamped to the board: with 120 rows, a window from 110 to 200 gives
        // indexes 110 to 119, and one that starts after its end gives no rows.
        const int last = std::min(window.end_position(), static_cast<int>(h.board.size()) - 1);
        for (int index = std::max(window.start_position(), 0); index <= last; ++index) {
            *reply.add_friends() = h.board[static_cast<std::size_t>(index)];
        }
        reply.set_number_of_all_friends(static_cast<int>(h.board.size()));
        // Sent whatever the window is, so a client can show the player's place without asking for
        // the rows around it.
        if (auto self = Find(h.board, state_.player.id); self != h.board.end()) {
            *reply.mutable_self_player() = *self;
        }
        h.newFriends = false;
        return Reply(reply);
    });
    routes.Answer("/referral-code/inviter-info",
                  [this](const BackendRequest&) { return Reply(held_->inviter); });
    routes.Answer("/referral-code/add-referral-link", [this](const BackendRequest& request) {
        Api::AddReferralLinkRequest link;
        request.recorded.ParseBody(link);
        held_->records.push_back("link " + link.link());
        return Reply(Api::AddReferralLinkResponse());
    });
    // The test for an empty inviterId matters before SetInviter is called: a request that names no
    // inviter would otherwise equal the empty id and be accepted.
    routes.Answer("/referral-code/add-referral-link-inviter", [this](const BackendRequest& request) {
        Held& h = *held_;
        Api::AssignInviterRequest assign;
        request.recorded.ParseBody(assign);
        // The inviter must be one this server knows; the client's uniqueness flag is recorded, never
        // trusted for a reward.
        if (assign.inviter_player_id() == "admin" || h.inviterId.empty() ||
            assign.inviter_player_id() != h.inviterId) {
            h.records.push_back("inviter " + assign.inviter_player_id() + " refused");
            return Error(400, 0, "Unknown inviter");
        }
        h.records.push_back("inviter " + assign.inviter_player_id() + " unique " +
                            (assign.is_unique_player() ? "true" : "false"));
        return Reply(Api::AssignInviterResponse());
    });
    // Adds to a log-in reply that has already been made. One that is not a 200, does not parse or
    // has no authorization response is left exactly as it was.
    routes.Complete("/authorization/v2", [this](const BackendRequest&, Net::Testing::ScriptStep& step) {
        Api::AuthorizationResponseV2 reply;
        if (step.reply.status != 200 || !reply.ParseFromString(step.reply.body) ||
            !reply.has_authorization_response()) {
            return;
        }
        Api::AuthorizationResponse& response = *reply.mutable_authorization_response();
        response.set_ref_code(RefCode);
        Api::ReferralConfig& config = *response.mutable_configs()->mutable_referral_config();
        config.set_is_enabled(held_->enabled);
        config.set_eligibility_criteria_amount(EligibilityRounds);
        // The body holds serialized bytes, so the changed message has to be written back as a new
        // step.
        step = Reply(reply);
    });
}

// Shows only in log-in replies made from now on; the referral routes answer the same whether it is
// on or off.
void ReferralArea::SetReferralEnabled(bool enabled) {
    std::lock_guard lock(state_.mutex);
    held_->enabled = enabled;
}

void ReferralArea::AddQualifiedInvites(int count) {
    std::lock_guard lock(state_.mutex);
    Held& h = *held_;
    h.invites += count;
    // One call can pass several goals: 4 invites from a start of 0 queue stages 0 and 1, and one
    // more invite then queues only stage 2.
    for (std::size_t stage = 0; stage < std::size(GoalTargets); ++stage) {
        if (h.goalPaid[stage] || h.invites < GoalTargets[stage]) {
            continue;
        }
        h.goalPaid[stage] = true;
        Api::BonusReward reward;
        reward.set_type(Api::referral_track_reward);
        reward.set_reward_id(GoalRewardId(stage));
        reward.mutable_referral_track_reward_data()->set_goal_stage(
            static_cast<Api::ReferralTrackGoalStage>(stage));
        *reward.add_payout() = GoalPayout(stage);
        // The mutex is already held here, hence the variant that does not lock.
        rewards_.AddBonusRewardLocked(reward);
    }
}

// The id serves only to check assignment requests; the inviter-info reply carries just the name
// and picture.
void ReferralArea::SetInviter(std::string playerId, std::string name, std::string profileImage) {
    std::lock_guard lock(state_.mutex);
    held_->inviterId = std::move(playerId);
    held_->inviter.set_player_name(std::move(name));
    held_->inviter.set_profile_image(std::move(profileImage));
}

std::vector<std::string> ReferralArea::Records() const {
    std::lock_guard lock(state_.mutex);
    return held_->records;
}

int ReferralArea::QualifiedInvites() const {
    std::lock_guard lock(state_.mutex);
    return held_->invites;
}

// Counts the player's own row as well, so it starts at 120.
int ReferralArea::FriendsCount() const {
    std::lock_guard lock(state_.mutex);
    return static_cast<int>(held_->board.size());
}

}  // namespace Tovak::Backend
