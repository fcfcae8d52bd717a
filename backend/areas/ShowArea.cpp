#include "backend/areas/ShowArea.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <mutex>
#include <random>

#include <zlib.h>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "platform/core/Digest.h"
#include "protocol/api.pb.h"
#include "protocol/common.pb.h"

namespace Tovak::Backend {
namespace {

constexpr std::int64_t Hour = 3600;

struct HostRecord {
    const char* id;
    const char* name;
    const char* facts[2];
    unsigned char rgb[3];
};

constexpr HostRecord Hosts[] = {
    {"h1", "Mia", {"Loves a full house", "Hosts the night show"}, {233, 30, 99}},
    {"h2", "Leo", {"Calls the fastest balls", "Weekend mornings"}, {30, 136, 229}},
};

void PutUint32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutUint32(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    PutUint32(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                                    static_cast<uInt>(typed.size()))));
}

// A host's picture: a round face of the host's colour on white, as a PNG.
std::string HostPicture(const unsigned char rgb[3]) {
    constexpr int Size = 64;
    std::string raw;
    for (int y = 0; y < Size; ++y) {
        raw.push_back(0);
        for (int x = 0; x < Size; ++x) {
            const int dx = x - Size / 2;
            const int dy = y - Size / 2;
            const bool inside = dx * dx + dy * dy <= (Size / 2 - 2) * (Size / 2 - 2);
            for (int c = 0; c < 3; ++c) {
                raw.push_back(static_cast<char>(inside ? rgb[c] : 255));
            }
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
             static_cast<uLong>(raw.size()));
    packed.resize(packedSize);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    PutUint32(header, Size);
    PutUint32(header, Size);
    header += std::string("\x08\x02\x00\x00\x00", 5);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", "");
    return png;
}

Api::ShowConfig* AddSlot(Api::ShowScheduleConfig& schedule, const std::string& id, std::int64_t start,
                         std::int64_t end, const std::vector<std::string>& hosts) {
    Api::ShowConfig* slot = schedule.add_show_configs();
    slot->set_id(id);
    slot->set_start_time(start);
    slot->set_end_time(end);
    for (const std::string& host : hosts) {
        slot->add_hosts_in_show(host);
    }
    return slot;
}

std::string IsoOf(std::int64_t unixSeconds) {
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S.000Z", &utc);
    return text;
}

}  // namespace

ShowArea::ShowArea(BackendState& state)
    : state_(state),
      now_([] {
          return std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
              .count();
      }),
      random_(state.options.seed) {}

void ShowArea::SetClock(std::function<std::int64_t()> nowUnixSeconds) {
    const std::lock_guard lock(state_.mutex);
    now_ = std::move(nowUnixSeconds);
}

std::vector<std::string> ShowArea::FollowedHosts() const {
    const std::lock_guard lock(state_.mutex);
    const auto found = followed_.find(state_.player.id);
    return found == followed_.end() ? std::vector<std::string>() : found->second;
}

void ShowArea::Install(BackendRoutes& routes) {
    routes.Answer("/games/", [this](const BackendRequest& request) {
        const std::int64_t now = now_();
        const std::string base =
            "https://" + request.recorded.Header("host").value_or("127.0.0.1") + "/hosts/";
        std::uniform_int_distribution<int> drift(-6, 6);
        Api::GetListOfGamesResponse list;
        list.set_agora_app_id(AppId);
        for (const HostRecord& record : Hosts) {
            Api::Host& host = *list.add_hosts();
            host.set_id(record.id);
            host.set_name(record.name);
            for (const char* fact : record.facts) {
                host.add_meta_strings(fact);
            }
            host.set_image_url(base + record.id + ".png");
            host.set_host_image_url(base + record.id + ".png");
        }

        auto room = [&](const std::string& id, const std::string& name, int counter, Api::GameState state) {
            Api::Game& game = *list.add_games();
            game.set_game_id(id);
            game.set_game_name(name);
            game.set_online_counter(counter + drift(random_));
            game.set_game_state(state);
            game.set_game_type(Api::game_type_regular);
            return std::ref(game);
        };

        Api::Game& main = room(state_.options.gameId, state_.options.gameName, 480, Api::active);
        main.set_immortal(true);
        main.set_agora_channel_name(ChannelOf(state_.options.gameId));
        Api::ShowScheduleConfig& mainShow = *main.mutable_show_config();
        mainShow.set_live_host_id("h1");
        mainShow.set_off_live_announcement("Mia is back tonight at 8");
        Api::ShowConfig* onAir = AddSlot(mainShow, "show-now", now - Hour, now + Hour, {"h1", "h2"});
        Api::ScheduledHost* first = onAir->add_schedule();
        first->set_host_id("h1");
        first->set_start_time(IsoOf(now - Hour));
        Api::ScheduledHost* second = onAir->add_schedule();
        second->set_host_id("h2");
        second->set_start_time(IsoOf(now));
        AddSlot(mainShow, "show-later", now + 2 * Hour, now + 3 * Hour, {"h2"});

        Api::Game& coded = room(state_.options.codedGameId, state_.options.codedGameName, 60, Api::active);
        coded.set_token(Core::Digest::Base64(Core::DigestKind::Md5, state_.options.codedRoomCode));

        Api::Game& newbies = room(NewbieRoomId, "First Steps", 40, Api::active);
        newbies.set_is_newbie(true);
        newbies.mutable_show_config()->set_off_live_announcement("Practice rounds all day");

        Api::Game& closing = room(ClosingRoomId, "Last Call", 120, Api::closing);
        closing.set_state("closing");
        Api::ShowScheduleConfig& closingShow = *closing.mutable_show_config();
        closingShow.set_off_live_announcement("This room closes after the round");
        AddSlot(closingShow, "show-ending", now - 2 * Hour, now + 60, {"h2"});

        return Reply(list);
    });
    for (const HostRecord& record : Hosts) {
        const std::string picture = HostPicture(record.rgb);
        routes.Answer(std::string("/hosts/") + record.id + ".png", [picture](const BackendRequest&) {
            return Net::Testing::ScriptStep::Answer(Net::Testing::ScriptedReply{200, "image/png", picture});
        });
    }
    routes.Answer("/profile/follows", [this](const BackendRequest&) {
        Api::PlayerHostFollowsResponse reply;
        for (const std::string& id : followed_[state_.player.id]) {
            reply.add_host_ids(id);
        }
        return Reply(reply);
    });
    routes.Answer("/hosts/follow", [this](const BackendRequest& request) {
        Api::FollowHostsRequest follow;
        request.recorded.ParseBody(follow);
        std::vector<std::string>& hosts = followed_[state_.player.id];
        for (const std::string& id : follow.host_ids()) {
            if (std::find(hosts.begin(), hosts.end(), id) == hosts.end()) {
                hosts.push_back(id);
            }
        }
        return Reply(Api::FollowHostsResponse());
    });
    routes.Answer("/hosts/unfollow", [this](const BackendRequest& request) {
        Api::FollowHostsRequest unfollow;
        request.recorded.ParseBody(unfollow);
        std::erase_if(followed_[state_.player.id], [&unfollow](const std::string& id) {
            return std::find(unfollow.host_ids().begin(), unfollow.host_ids().end(), id) !=
                   unfollow.host_ids().end();
        });
        return Reply(Api::FollowHostsResponse());
    });
}

}  // namespace Tovak::Backend
