#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "backend/BackendArea.h"

namespace Tovak::Backend {

class BackendState;

// The show: "games/" lists the round's room as the main room (immortal, host "h1" live, its video channel),
// a room for new players, a room closing after its round and the room that asks for a code (its token the
// code's MD5 digest in Base64, as the server sends it; listed only), with the hosts configuration (names,
// short facts and the pictures served at "/hosts/<id>.png"), schedules around the back end's clock and the
// video SDK's app id. The rooms' player counters move between fetches, drawn from the seed. The followed
// hosts are kept per player ("profile/follows", "hosts/follow", "hosts/unfollow").
class ShowArea : public BackendArea {
public:
    static constexpr const char* AppId = "local-video-app";
    static constexpr const char* NewbieRoomId = "room-newbies";
    static constexpr const char* ClosingRoomId = "room-closing";
    // The main room's video channel.
    static std::string ChannelOf(const std::string& gameId) { return "channel-" + gameId; }

    explicit ShowArea(BackendState& state);
    void Install(BackendRoutes& routes) override;

    // The back end's clock in Unix seconds (the system's unless a test sets one); the schedules are laid
    // around it at each fetch.
    void SetClock(std::function<std::int64_t()> nowUnixSeconds);
    // The player's followed hosts, in the order followed.
    std::vector<std::string> FollowedHosts() const;

private:
    BackendState& state_;
    std::function<std::int64_t()> now_;
    std::map<std::string, std::vector<std::string>> followed_;
    // The counters' own draws from the seed, so that the other areas' deals do not depend on how often the
    // list is fetched.
    std::mt19937_64 random_;
};

}  // namespace Tovak::Backend
