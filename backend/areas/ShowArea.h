#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "backend/BackendArea.h"

namespace Tovak::Api {
class GetListOfGamesResponse;
}  // namespace Tovak::Api

namespace Tovak::Backend {

class BackendState;

// The show: "games/" lists the round's room as the main room (immortal, host "h1" live) and the room that
// asks for a code (its token the code's MD5 digest in Base64, as the server sends it; listed only), with the
// hosts configuration (names, short facts and the pictures served at "/hosts/<id>.png"). The show completes
// the list, whichever area answers it: the video SDK's app id, the main room's video channel, a room for new
// players and a room closing after its round (schedules around the back end's clock), and player counters
// that move between fetches, drawn from the seed. The followed hosts are kept per player
// ("profile/follows", "hosts/follow", "hosts/unfollow").
class ShowArea : public BackendArea {
public:
    static constexpr const char* AppId = "local-video-app";
    static constexpr const char* NewbieRoomId = "room-newbies";
    static constexpr const char* ClosingRoomId = "room-closing";
    static constexpr const char* NightRoomId = "room-night";
    static constexpr const char* GoldRoomId = "room-gold";
    static constexpr const char* VipRoomId = "room-vip";
    // The main room's video channel.
    static std::string ChannelOf(const std::string& gameId) { return "channel-" + gameId; }

    explicit ShowArea(BackendState& state);
    void Install(BackendRoutes& routes) override;

    // The back end's clock in Unix seconds (the system's unless a test sets one); the schedules are laid
    // around it at each fetch.
    void SetClock(std::function<std::int64_t()> nowUnixSeconds);
    // Every fetch of the list fails with 503 while on.
    void SetListsFailing(bool failing);
    // The VIP room's host's picture answers 404 while on (off by default, so the game's log stays quiet).
    void SetPictureGone(bool gone);
    // The player's followed hosts, in the order followed.
    std::vector<std::string> FollowedHosts() const;
    // The name of the host account that drives a host id, under the state's lock; none for a host no
    // account drives. The list names such a host by its account.
    using HostNameLookup = std::function<std::optional<std::string>(const std::string& hostId)>;
    void TakeHostNamesFrom(HostNameLookup lookup);

private:
    // The main and coded rooms with the hosts, and the hosts' pictures.
    void AnswerRooms(BackendRoutes& routes);
    // Under the state's lock: the video SDK's app id, the main room's channel, the rooms for new players and
    // closing, and counters moved by a draw.
    void AddShow(Api::GetListOfGamesResponse& list);
    // Under the state's lock: the host's name, its account's when one drives it.
    std::string NameOf(const std::string& hostId, const std::string& listedName) const;

    BackendState& state_;
    std::function<std::int64_t()> now_;
    std::map<std::string, std::vector<std::string>> followed_;
    HostNameLookup hostNames_;
    bool listsFailing_ = false;
    bool pictureGone_ = false;
    // The counters' own draws from the seed, so that the other areas' deals do not depend on how often the
    // list is fetched.
    std::mt19937_64 random_;
};

}  // namespace Tovak::Backend
