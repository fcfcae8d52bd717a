#include "backend/areas/LobbyArea.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <vector>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "framework/time/DateTimeUtils.h"
#include "platform/core/Digest.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/math/Color.h"
#include "protocol/api.pb.h"
#include "protocol/common.pb.h"

namespace Tovak::Backend {
namespace {

// How many players the games list says are in each room.
constexpr std::int32_t kOnlineCounter = 148;
// A show slot runs this long either side of the request.
constexpr std::int64_t kSlotHalfSeconds = 6 * 3600;

struct HostSpec {
    const char* id;
    const char* name;
    const char* fact;
    Engine::Color color;
};

const std::vector<HostSpec>& Hosts() {
    static const std::vector<HostSpec> hosts{
        {"host-mia", "Mia", "Calls the balls since 2019", Engine::Color::FromBytes(0xEC, 0x40, 0x7A)},
        {"host-leo", "Leo", "Night owl, full-house hunter", Engine::Color::FromBytes(0x29, 0x79, 0xFF)},
        {"host-ana", "Ana", "Gold Room's own", Engine::Color::FromBytes(0xFF, 0xA0, 0x00)},
        {"host-kai", "Kai", "VIP evenings", Engine::Color::FromBytes(0x00, 0x89, 0x7B)},
        {"host-zoe", "Zoe", "Members' nights", Engine::Color::FromBytes(0x7E, 0x57, 0xC2)},
    };
    return hosts;
}

// A 256 x 256 disc in the colour, lighter towards its top left, on a clear ground.
std::string DiscPng(Engine::Color color) {
    constexpr int size = 256;
    auto texture = Engine::Texture::Create(size, size, "host");
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - size / 2.0f;
            const float dy = static_cast<float>(y) + 0.5f - size / 2.0f;
            const float edge = size / 2.0f - std::hypot(dx, dy);
            if (edge <= 0) {
                continue;
            }
            const float light = 0.25f * std::max(0.0f, 1 - std::hypot(dx + 60, dy + 60) / 160);
            Engine::Color pixel(color.r + (1 - color.r) * light, color.g + (1 - color.g) * light,
                                color.b + (1 - color.b) * light, std::min(edge, 1.0f));
            texture->SetPixel(x, y, pixel);
        }
    }
    const std::vector<std::uint8_t> png = texture->EncodeToPNG();
    return std::string(png.begin(), png.end());
}

std::string Iso(std::int64_t unixSeconds) {
    return Framework::DateTimeUtils::GetIsoFromDateTime(Core::DateTime::FromUnixTimeSeconds(unixSeconds));
}

// The room's show slot around now: its hosts, each planned at the time given (seconds from now), and the
// host on air (none for an empty id).
void Schedule(Api::Game& room, std::int64_t now, const std::string& liveHost,
              const std::vector<std::pair<std::string, std::int64_t>>& appearances) {
    Api::ShowScheduleConfig& schedule = *room.mutable_show_config();
    schedule.set_live_host_id(liveHost);
    schedule.set_off_live_announcement("Back soon!");
    Api::ShowConfig& slot = *schedule.add_show_configs();
    slot.set_id(room.game_id() + "-today");
    slot.set_start_time(now - kSlotHalfSeconds);
    slot.set_end_time(now + kSlotHalfSeconds);
    for (const auto& [host, at] : appearances) {
        slot.add_hosts_in_show(host);
        Api::ScheduledHost& planned = *slot.add_schedule();
        planned.set_host_id(host);
        planned.set_start_time(Iso(now + at));
    }
}

Api::Game& AddRoom(Api::GetListOfGamesResponse& list, const std::string& id, const std::string& name,
                   Api::GameState state, int unlockLevel) {
    Api::Game& room = *list.add_games();
    room.set_game_id(id);
    room.set_game_name(name);
    room.set_online_counter(kOnlineCounter);
    room.set_game_state(state);
    room.set_game_type(Api::game_type_regular);
    room.set_iq_level(unlockLevel);
    return room;
}

}  // namespace

LobbyArea::LobbyArea(BackendState& state) : state_(state) {
    for (const HostSpec& host : Hosts()) {
        if (std::string(host.id) != "host-zoe") {
            pictures_[host.id] = DiscPng(host.color);
        }
    }
}

void LobbyArea::Install(BackendRoutes& routes) {
    routes.Answer("/games/", [this](const BackendRequest& request) {
        const std::int64_t now =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        Api::GetListOfGamesResponse list;
        Api::Game& main = AddRoom(list, state_.options.gameId, state_.options.gameName, Api::active, 0);
        main.set_immortal(true);
        Schedule(main, now, "host-mia", {{"host-mia", -3600}});
        Api::Game& coded =
            AddRoom(list, state_.options.codedGameId, state_.options.codedGameName, Api::active, 0);
        coded.set_token(Core::Digest::Base64(Core::DigestKind::Md5, state_.options.codedRoomCode));
        Schedule(coded, now, "host-zoe", {{"host-zoe", -1800}});
        Schedule(AddRoom(list, "room-night", "Night Owls", Api::inactive, 0), now, "",
                 {{"host-leo", 2 * 3600}, {"host-kai", 4 * 3600}});
        Schedule(AddRoom(list, "room-gold", "Gold Room", Api::active, 12), now, "host-ana", {{"host-ana", -600}});
        Api::Game& vip = AddRoom(list, "room-vip", "VIP Lounge", Api::active, 0);
        vip.set_locked_for_player(true);
        Schedule(vip, now, "host-kai", {{"host-kai", -900}});

        const std::string base = "https://" + request.recorded.Header("host").value_or("127.0.0.1") + "/hosts/";
        for (const HostSpec& spec : Hosts()) {
            Api::Host& host = *list.add_hosts();
            host.set_id(spec.id);
            host.set_name(spec.name);
            host.add_meta_strings(spec.fact);
            host.set_image_url(base + spec.id + ".png");
            host.set_host_image_url(base + spec.id + ".png");
        }
        return Reply(list);
    });
    routes.Answer("/hosts/{}", [this](const BackendRequest& request) {
        std::string id = request.segments.at(0);
        if (id.size() > 4 && id.ends_with(".png")) {
            id.resize(id.size() - 4);
        }
        const auto picture = pictures_.find(id);
        if (picture == pictures_.end()) {
            return Net::Testing::ScriptStep::Answer(Net::Testing::ScriptedReply{404, "text/plain", "Not Found"});
        }
        return Net::Testing::ScriptStep::Answer(Net::Testing::ScriptedReply{200, "image/png", picture->second});
    });
    routes.Answer("/authorization/system-state/", [this](const BackendRequest&) {
        Api::SystemStateResponse reply;
        reply.mutable_maintenance_mode_config()->set_enabled(maintenance_);
        return Reply(reply);
    });
}

void LobbyArea::SetMaintenance(bool enabled) {
    std::lock_guard lock(state_.mutex);
    maintenance_ = enabled;
}

}  // namespace Tovak::Backend
