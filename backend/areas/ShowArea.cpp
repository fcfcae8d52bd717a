/*
 * Answers the lobby's HTTP requests: the list of rooms with their show schedules, the hosts'
 * pictures, and the player's followed hosts. Install lays "/games/" in two stages: AnswerRooms
 * builds a base list unless another area already does, then a completion step parses whichever
 * list came out, lets AddShow extend it and encodes it again. Slot times are worked out from the
 * clock at each request, so the schedule moves along with it. The handlers run under the state's
 * lock and so don't take it, while the setters and FollowedHosts, called from outside, do.
 */
#include "backend/areas/ShowArea.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <random>

#include <zlib.h>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "platform/core/Digest.h"
#include "protocol/api/FollowHostsRequest.pb.h"
#include "protocol/api/FollowHostsResponse.pb.h"
#include "protocol/api/GetListOfGamesResponse.pb.h"
#include "protocol/api/PlayerHostFollowsResponse.pb.h"

namespace Tovak::Backend {
namespace {

constexpr std::int64_t Hour = 3600;

// Both facts are sent as they stand, so a row needs two strings: a missing one would be a null
// pointer handed to add_meta_strings.
struct HostRecord {
    const char* id;
    const char* name;
    const char* facts[2];
    unsigned char rgb[3];
};

// Order matters here: the main room's announcement names the first row, and AddShow takes the
// second host of the list for the closing room. The schedules also name "h1" and "h2" directly, so
// those ids must stay.
constexpr HostRecord Hosts[] = {
    {"h1", "Mia", {"Loves a full house", "Hosts the night show"}, {233, 30, 99}},
    {"h2", "Leo", {"Calls the fastest balls", "Weekend mornings"}, {30, 136, 229}},
    // Her picture can be gone (SetPictureGone): its address then answers 404.
    {"h3", "Zoe", {"Members' nights", "VIP evenings"}, {126, 87, 194}},
};
constexpr const char* GonePictureHost = "h3";

// Appends the value with its highest byte first, the order PNG uses for its numbers: 128 becomes
// 00 00 00 80.
void PutUint32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
}

// The length counts the data alone, while the checksum covers the type and the data together; a
// reader rejects the chunk if either is mixed up. The type must have four characters. An empty
// chunk such as IEND still takes 12 bytes.
void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutUint32(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    PutUint32(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                                    static_cast<uInt>(typed.size()))));
}

// A host's picture, as a PNG: a smiling face with dark hair and shoulders in the host's colour, on a lighter
// tint of that colour that fills the square (a card masks it round), smoothed at the edges.
std::string HostPicture(const unsigned char rgb[3]) {
    constexpr int Size = 128;
    constexpr int Samples = 4;
    struct Shade {
        float r, g, b;
    };
    const Shade host{static_cast<float>(rgb[0]), static_cast<float>(rgb[1]), static_cast<float>(rgb[2])};
    // Each channel goes 55% of the way to white: 30 becomes 30 + 225 * 0.55, about 154.
    const Shade backdrop{host.r + (255 - host.r) * 0.55f, host.g + (255 - host.g) * 0.55f,
                         host.b + (255 - host.b) * 0.55f};
    const Shade hair{62, 40, 30};
    const Shade skin{250, 214, 180};
    const Shade feature{52, 36, 40};
    const Shade smile{176, 58, 72};
    const auto within = [](float x, float y, float cx, float cy, float rx, float ry) {
        const float dx = (x - cx) / rx;
        const float dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1;
    };
    // The shade at a point, the last shape that covers it painted over the others.
    const auto at = [&](float x, float y) {
        // The order of the tests is the stacking order, with y growing downwards. On the centre
        // line the hair starts at y 16 and the skin at 29, so a 13-pixel band of hair shows above
        // the forehead; testing skin before hair would hide most of the face.
        Shade shade = backdrop;
        if (within(x, y, 64, 132, 54, 40)) {
            shade = host;
        }
        if (within(x, y, 64, 54, 36, 38)) {
            shade = hair;
        }
        if (within(x, y, 64, 62, 30, 33)) {
            shade = skin;
        }
        if (within(x, y, 52, 58, 3.6f, 4.4f) || within(x, y, 76, 58, 3.6f, 4.4f)) {
            shade = feature;
        }
        // The smile is what remains of one ellipse after a smaller, higher one is cut out, kept
        // below y 71 so that only the lower curve shows. At the centre it runs from y 76 to 81.
        const bool onArc = within(x, y, 64, 68, 15, 13) && !within(x, y, 64, 66, 12, 10) && y > 71;
        if (onArc) {
            shade = smile;
        }
        return shade;
    };
    std::string raw;
    for (int y = 0; y < Size; ++y) {
        // Each PNG row begins with a filter byte, 0 for unfiltered. With it a row is 1 + 128 * 3 =
        // 385 bytes, and the whole image 49280.
        raw.push_back(0);
        for (int x = 0; x < Size; ++x) {
            Shade sum{0, 0, 0};
            for (int sy = 0; sy < Samples; ++sy) {
                for (int sx = 0; sx < Samples; ++sx) {
                    // Samples sit at the middle of a 4 by 4 grid within the pixel, at offsets
                    // 0.125, 0.375, 0.625 and 0.875, so an edge pixel gets a mix of the shapes it
                    // crosses.
                    const Shade shade = at(x + (sx + 0.5f) / Samples, y + (sy + 0.5f) / Samples);
                    sum = {sum.r + shade.r, sum.g + shade.g, sum.b + shade.b};
                }
            }
            constexpr float Count = Samples * Samples;
            for (const float channel : {sum.r, sum.g, sum.b}) {
                // Adding a half before the cut to a whole number rounds to the nearest; a full 255
                // becomes 255.5 and still ends as 255, without wrapping.
                raw.push_back(static_cast<char>(static_cast<unsigned char>(channel / Count + 0.5f)));
            }
        }
    }
    // packedSize goes in as the room available, the worst case for this input, and comes back as
    // the bytes written; the resize below cuts off the unused tail.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
             static_cast<uLong>(raw.size()));
    packed.resize(packedSize);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    PutUint32(header, Size);
    PutUint32(header, Size);
    // Eight bits per channel, colour type 2 (RGB, no alpha), then default compression, filtering
    // and no interlacing. The explicit length is needed because the text holds zero bytes, at
    // which a plain C string would end.
    header += std::string("\x08\x02\x00\x00\x00", 5);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", "");
    return png;
}

// The slot belongs to the schedule; the pointer lets the caller add host turns and holds only
// while the schedule lives. Times are Unix seconds, whereas the turns within a slot carry ISO text
// from IsoOf.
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

Api::Game& AddRoom(Api::GetListOfGamesResponse& list, const std::string& id, const std::string& name,
                   int counter, Api::GameState state) {
    Api::Game& game = *list.add_games();
    game.set_game_id(id);
    game.set_game_name(name);
    game.set_online_counter(counter);
    game.set_game_state(state);
    game.set_game_type(Api::game_type_regular);
    return game;
}

// Whole seconds in UTC, so the milliseconds are fixed text: 3600 gives "1970-01-01T01:00:00.000Z".
// gmtime_r writes to the local struct rather than to a buffer shared between threads.
std::string IsoOf(std::int64_t unixSeconds) {
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S.000Z", &utc);
    return text;
}

}  // namespace

// The generator starts from the options' seed, so a run with the same seed and the same sequence
// of list requests repeats the same online counts.
ShowArea::ShowArea(BackendState& state)
    : state_(state), now_(WallClockSeconds), random_(state.options.seed) {}

void ShowArea::AddShow(Api::GetListOfGamesResponse& list) {
    const std::int64_t now = now_();
    list.set_agora_app_id(AppId);
    // The list may come from another area and hold fewer than two hosts, so the size is checked
    // before the second is read. With the hosts of this file it is h2.
    const std::string closingHost = list.hosts_size() > 1 ? list.hosts(1).id() : std::string();
    Api::Game& newbies = AddRoom(list, NewbieRoomId, "First Steps", 40, Api::active);
    newbies.set_is_newbie(true);
    newbies.mutable_show_config()->set_off_live_announcement("Practice rounds all day");
    Api::Game& closing = AddRoom(list, ClosingRoomId, "Last Call", 120, Api::closing);
    closing.set_state("closing");
    Api::ShowScheduleConfig& closingShow = *closing.mutable_show_config();
    closingShow.set_off_live_announcement("This room closes after the round");
    // Both ends follow the current time, so in every reply the show began two hours ago and has
    // one minute left.
    AddSlot(closingShow, "show-ending", now - 2 * Hour, now + 60, {closingHost});
    std::uniform_int_distribution<int> drift(-6, 6);
    for (Api::Game& game : *list.mutable_games()) {
        if (game.game_id() == state_.options.gameId) {
            game.set_agora_channel_name(ChannelOf(game.game_id()));
        }
        // Covers the rooms added above too. The drift applies to the count in this reply and isn't
        // carried over: a base of 480 stays within 474 to 486 however often the list is fetched.
        // The floor keeps a small room from going negative, as 3 with a drift of -6 would.
        game.set_online_counter(std::max(0, game.online_counter() + drift(random_)));
    }
}

// The lookup is called from the "/games/" handler, hence with the state's lock already held.
void ShowArea::TakeHostNamesFrom(HostNameLookup lookup) {
    const std::lock_guard lock(state_.mutex);
    hostNames_ = std::move(lookup);
}

// Falls back to the listed name when no lookup is set or it has no name for the host. Only absence
// counts: an empty name from the lookup is used as it is.
std::string ShowArea::NameOf(const std::string& hostId, const std::string& listedName) const {
    std::optional<std::string> account = hostNames_ ? hostNames_(hostId) : std::nullopt;
    return account.value_or(listedName);
}

// The function must be callable, as the list handlers call it without a test. The next list reply
// already uses it.
void ShowArea::SetClock(std::function<std::int64_t()> nowUnixSeconds) {
    const std::lock_guard lock(state_.mutex);
    now_ = std::move(nowUnixSeconds);
}

void ShowArea::SetPictureGone(bool gone) {
    std::lock_guard lock(state_.mutex);
    pictureGone_ = gone;
}

void ShowArea::SetListsFailing(bool failing) {
    const std::lock_guard lock(state_.mutex);
    listsFailing_ = failing;
}

// Looks the player up with find, which works on a const map and adds no entry, and returns a copy,
// since the lock is released on return.
std::vector<std::string> ShowArea::FollowedHosts() const {
    const std::lock_guard lock(state_.mutex);
    const auto found = followed_.find(state_.player.id);
    return found == followed_.end() ? std::vector<std::string>() : found->second;
}

void ShowArea::AnswerRooms(BackendRoutes& routes) {
    routes.Answer("/games/", [this](const BackendRequest& request) {
        const std::int64_t now = now_();
        // Picture addresses use the host the client itself called, so its picture requests come
        // back to this server's "/hosts/" routes.
        const std::string base =
            "https://" + request.recorded.Header("host").value_or("127.0.0.1") + "/hosts/";
        Api::GetListOfGamesResponse list;
        for (const HostRecord& record : Hosts) {
            Api::Host& host = *list.add_hosts();
            host.set_id(record.id);
            host.set_name(NameOf(record.id, record.name));
            for (const char* fact : record.facts) {
                host.add_meta_strings(fact);
            }
            host.set_image_url(base + record.id + ".png");
            host.set_host_image_url(base + record.id + ".png");
        }
        Api::Game& main = AddRoom(list, state_.options.gameId, state_.options.gameName, 480, Api::active);
        main.set_immortal(true);
        Api::ShowScheduleConfig& mainShow = *main.mutable_show_config();
        mainShow.set_live_host_id("h1");
        mainShow.set_off_live_announcement(NameOf(Hosts[0].id, Hosts[0].name) + " is back tonight at 8");
        // The slot spans an hour either side of now and splits there: with now at 7200 it runs
        // from 3600 to 10800, h1's turn starting at 3600 and h2's at 7200. The later show then
        // runs from 14400 to 18000.
        Api::ShowConfig* onAir = AddSlot(mainShow, "show-now", now - Hour, now + Hour, {"h1", "h2"});
        Api::ScheduledHost* first = onAir->add_schedule();
        first->set_host_id("h1");
        first->set_start_time(IsoOf(now - Hour));
        Api::ScheduledHost* second = onAir->add_schedule();
        second->set_host_id("h2");
        second->set_start_time(IsoOf(now));
        AddSlot(mainShow, "show-later", now + 2 * Hour, now + 3 * Hour, {"h2"});
        // The list carries the Base64 of the code's MD5 digest, not the code itself.
        AddRoom(list, state_.options.codedGameId, state_.options.codedGameName, 60, Api::active)
            .set_token(Core::Digest::Base64(Core::DigestKind::Md5, state_.options.codedRoomCode));

        // The lobby's other cards: a room that opens later today with Leo, one unlocked at level 12, and one
        // this player may not enter.
        Api::Game& night = AddRoom(list, NightRoomId, "Night Owls", 25, Api::inactive);
        Api::ShowScheduleConfig& nightShow = *night.mutable_show_config();
        nightShow.set_off_live_announcement("Opens tonight");
        Api::ShowConfig* tonight = AddSlot(nightShow, "show-tonight", now + 2 * Hour, now + 6 * Hour, {"h2"});
        Api::ScheduledHost* opener = tonight->add_schedule();
        opener->set_host_id("h2");
        opener->set_start_time(IsoOf(now + 2 * Hour));
        Api::Game& gold = AddRoom(list, GoldRoomId, "Gold Room", 90, Api::active);
        gold.set_iq_level(12);
        gold.mutable_show_config()->set_live_host_id("h2");
        Api::ScheduledHost* goldHost =
            AddSlot(*gold.mutable_show_config(), "show-gold", now - Hour, now + Hour, {"h2"})->add_schedule();
        goldHost->set_host_id("h2");
        goldHost->set_start_time(IsoOf(now - Hour));
        Api::Game& vip = AddRoom(list, VipRoomId, "VIP Lounge", 30, Api::active);
        vip.set_locked_for_player(true);
        // On air here is the one host whose picture can be switched off, so this room's card can
        // be seen with a picture that answers 404.
        vip.mutable_show_config()->set_live_host_id(GonePictureHost);
        Api::ScheduledHost* vipHost =
            AddSlot(*vip.mutable_show_config(), "show-vip", now - Hour, now + Hour, {GonePictureHost})
                ->add_schedule();
        vipHost->set_host_id(GonePictureHost);
        vipHost->set_start_time(IsoOf(now - Hour));
        return Reply(list);
    });
    for (const HostRecord& record : Hosts) {
        // Compared as strings, since comparing the two char pointers would test addresses, not
        // text.
        const bool mayBeGone = std::string(record.id) == GonePictureHost;
        // Drawn at its first request (under the state's lock, as every handler runs), then kept.
        auto picture = std::make_shared<std::string>();
        // The record may be captured by reference because the Hosts table lives as long as the
        // program. The picture is shared, so copies of the handler keep one drawing between them.
        routes.Answer(std::string("/hosts/") + record.id + ".png",
                      [this, &record, picture, mayBeGone](const BackendRequest&) {
                          // Read at each request, so the switch works at once in both directions;
                          // a picture already drawn is kept meanwhile and served again afterwards.
                          const bool gone = mayBeGone && pictureGone_;
                          if (!gone && picture->empty()) {
                              *picture = HostPicture(record.rgb);
                          }
                          return Net::Testing::ScriptStep::Answer(
                              gone ? Net::Testing::ScriptedReply{404, "text/plain", "Not Found"}
                                   : Net::Testing::ScriptedReply{200, "image/png", *picture});
                      });
    }
}

void ShowArea::Install(BackendRoutes& routes) {
    // The rooms of the list, with the hosts and their pictures, unless an area added before lists them.
    if (!routes.Knows("/games/")) {
        AnswerRooms(routes);
    }
    // The show over whichever rooms the list holds.
    routes.Complete("/games/", [this](const BackendRequest&, Net::Testing::ScriptStep& step) {
        // Checked first, so the failure replaces the answer whichever area gave it.
        if (listsFailing_) {
            step = Error(503, 0, "games list unavailable");
            return;
        }
        Api::GetListOfGamesResponse list;
        // Only a successful reply that parses as a list is extended; an error scripted by another
        // area passes through unchanged.
        if (step.reply.status != 200 || !list.ParseFromString(step.reply.body)) {
            return;
        }
        AddShow(list);
        step = Reply(list);
    });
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
        // Follows are kept per player id, in the order they were made. Checking against the
        // growing list also drops repeats within one request: h1 sent twice is stored once.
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
        // Ids that aren't followed are ignored and the rest keep their order: h1, h2, h3 less h2
        // and h9 leaves h1, h3.
        std::erase_if(followed_[state_.player.id], [&unfollow](const std::string& id) {
            return std::find(unfollow.host_ids().begin(), unfollow.host_ids().end(), id) !=
                   unfollow.host_ids().end();
        });
        return Reply(Api::FollowHostsResponse());
    });
}

}  // namespace Tovak::Backend
