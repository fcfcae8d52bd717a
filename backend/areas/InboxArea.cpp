/*
 * Serves a fixed set of player messages and remembers which ids have been read. Unread rebuilds
 * the set for the request, drops what was read or must wait for the tutorial, and feeds both the
 * message list and the unread flag added to the log-in reply; the join notification carries such a
 * flag too. Nothing is served until UseCannedMessages is called. The handlers and Unread take no
 * lock themselves, while the clock setter, the switch and ReadIds lock the state's mutex.
 */
#include "backend/areas/InboxArea.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <utility>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "backend/areas/TutorialArea.h"
#include "backend/areas/VideoArea.h"
#include "platform/core/DateTime.h"
#include "protocol/api/AuthorizationResponseV2.pb.h"
#include "protocol/api/JoinGameNotificationV2.pb.h"
#include "protocol/api/PlayerMessageNotification.pb.h"
#include "protocol/api/ReadPlayerMessageRequest.pb.h"
#include "protocol/api/ReadPlayerMessageResponse.pb.h"
#include "protocol/api/UnreadPlayerMessagesResponse.pb.h"
#include "protocol/common/PlayerMessageData.pb.h"

namespace Tovak::Backend {
namespace {

// Fills the four fields the canned records share; expiry, links and flags keep their defaults
// unless the caller sets them afterwards.
Api::PlayerMessageData Record(std::string id, Api::PlayerMessageType type, std::string title,
                              std::string text) {
    Api::PlayerMessageData record;
    record.set_id(std::move(id));
    record.set_type(type);
    record.set_title(std::move(title));
    record.set_message(std::move(text));
    return record;
}

// The canned records, their addresses on the back end the request reached, with the operators' greeting.
std::vector<Api::PlayerMessageData> Canned(const BackendRequest* request, Core::DateTime now,
                                           const std::string& greeting) {
    // Links must lead back to the host the client used, so they take the request's own Host
    // header. Without a request, as from RecordIds, the loopback address stands in.
    const std::string host = request != nullptr ? request->recorded.Header("host").value_or("127.0.0.1")
                                                : std::string("127.0.0.1");
    std::vector<Api::PlayerMessageData> records;

    Api::PlayerMessageData expired =
        Record("msg-expired", Api::player_message_direct, "Old news", "This offer has ended.");
    // A fixed date in the past. Unread does not filter on expiry, so this record is sent to the
    // client like the others.
    expired.set_expires_at("2020-01-01T00:00:00.000Z");
    records.push_back(expired);

    // The {player_name} marks are sent as they stand; nothing here replaces them.
    records.push_back(Record("msg-greeting", Api::player_message_direct, "Hello!",
                             "Hi {player_name}! Great to see you at the tables. Good luck, {player_name}!"));

    Api::PlayerMessageData emergency =
        Record("msg-emergency", Api::player_message_emergency, "We are here for you",
               "If gambling stops being fun, talk to someone today. Help is free and confidential.");
    records.push_back(emergency);

    Api::PlayerMessageData bypass = Record("msg-bypass", Api::player_message_direct, greeting,
                                           "<b>Double XP</b> weekend is on in every room!");
    // This flag is what Unread looks at to hold the record back while the tutorial is ahead.
    bypass.set_inbox_bypass(true);
    records.push_back(bypass);

    Api::PlayerMessageData giveaway = Record("msg-giveaway", Api::player_message_goods_giveaway, "You won!",
                                             "You won a Corvel Bingo T-shirt! Contact us to claim it.");
    giveaway.set_show_contact_us(true);
    // Counted from the area's clock, so the record stays current whenever the set is built: with
    // the clock at noon on 1 March it expires at noon on 3 March.
    giveaway.set_expires_at((now + Core::TimeSpan::FromDays(2)).ToIsoString());
    records.push_back(giveaway);

    Api::PlayerMessageData news = Record("msg-news", Api::player_message_news, "New room open",
                                         "The Garden Room opens tonight with a free card for everyone.");
    news.set_image_url("https://" + host + "/event-art/gift-wide.png");
    news.set_delete_after_read(false);
    records.push_back(news);

    records.push_back(Record("msg-announcement", Api::player_message_announcement, "Maintenance done",
                             "Thanks for waiting: every room is back, faster than before."));

    Api::PlayerMessageData cameo = Record("msg-cameo", Api::player_message_host_cameo, "A message from Ivy",
                                          "Ivy recorded a message just for you!");
    cameo.set_host_id(InboxArea::CameoHost);
    // The clip's address is worked out from the request; the fixed one serves calls that have
    // none.
    cameo.set_video_url(request != nullptr ? VideoArea::ClipAddress(*request, VideoArea::CameoClip)
                                           : std::string("https://127.0.0.1/clips/") + VideoArea::CameoClip);
    cameo.set_hide_close_button(true);
    records.push_back(cameo);
    return records;
}

}  // namespace

InboxArea::InboxArea(BackendState& state, const TutorialArea& tutorial)
    : state_(state), tutorial_(tutorial), utcNow_([] {
          return Core::DateTime::FromUnixTimeMilliseconds(
              std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count());
      }) {}

void InboxArea::SetClock(std::function<Core::DateTime()> utcNow) {
    // Unread calls the clock while answering requests, so it is swapped under the state's lock.
    const std::lock_guard lock(state_.mutex);
    utcNow_ = std::move(utcNow);
}

InboxArea::~InboxArea() = default;

// Reads the ids off a throwaway set. They depend on neither request, clock nor greeting, so a null
// request, the epoch and a blank greeting will do. The set has eight records, from msg-expired to
// msg-cameo.
std::vector<std::string> InboxArea::RecordIds() {
    std::vector<std::string> ids;
    for (const Api::PlayerMessageData& record : Canned(nullptr, Core::DateTime::FromUnixTimeSeconds(0), "")) {
        ids.push_back(record.id());
    }
    return ids;
}

void InboxArea::UseCannedMessages() {
    const std::lock_guard lock(state_.mutex);
    canned_ = true;
}

// Expects the caller to hold the state's lock, since it reads the switch, the clock and the read
// ids without taking it. The result is empty until the canned messages are switched on.
std::vector<Api::PlayerMessageData> InboxArea::Unread(const BackendRequest& request) const {
    std::vector<Api::PlayerMessageData> unread;
    if (!canned_) {
        return unread;
    }
    // The bypass message greets a returning player: a player whose log-in leads into the tutorial does not
    // get it, or it would open over the tutorial's first screen.
    const bool tutorialAhead = tutorial_.TutorialAheadLocked();
    // The set is built anew on each call, so a changed clock or greeting shows in the next answer.
    // The temporary lives until the loop ends, which lets its records be moved out.
    for (Api::PlayerMessageData& record : Canned(&request, utcNow_(), state_.player.Greeting())) {
        if (record.inbox_bypass() && tutorialAhead) {
            // Held back without being marked as read, so the record appears in a later call once
            // the tutorial is no longer ahead.
            continue;
        }
        if (std::find(read_.begin(), read_.end(), record.id()) == read_.end()) {
            unread.push_back(std::move(record));
        }
    }
    return unread;
}

void InboxArea::Install(BackendRoutes& routes) {
    routes.Answer("/player_messages/", [this](const BackendRequest& request) {
        Api::UnreadPlayerMessagesResponse reply;
        for (Api::PlayerMessageData& record : Unread(request)) {
            *reply.add_messages() = std::move(record);
        }
        return Reply(reply);
    });
    routes.Answer("/player_messages/read", [this](const BackendRequest& request) {
        Api::ReadPlayerMessageRequest asked;
        request.recorded.ParseBody(asked);
        read_.push_back(asked.id());
        return Reply(Api::ReadPlayerMessageResponse());
    });
    routes.Complete(
        "/authorization/v2", [this](const BackendRequest& request, Net::Testing::ScriptStep& step) {
            Api::AuthorizationResponseV2 reply;
            // A refused log-in, or a body without the inner response, passes through unchanged.
            if (step.reply.status != 200 || !reply.ParseFromString(step.reply.body) ||
                !reply.has_authorization_response()) {
                return;
            }
            // Taken from the same filter as the list, so the flag and "/player_messages/" agree.
            // If the tutorial is ahead and the seven other records are read, the bypass record
            // does not count and the flag is false.
            reply.mutable_authorization_response()->set_unread_player_messages(!Unread(request).empty());
            step = Reply(reply);
        });
    state_.AddJoinPart([this](Api::JoinGameNotificationV2& reply) {
        reply.set_unread_player_messages(canned_ && read_.size() < RecordIds().size());
    });
}

// Pushes the given message directly. It does not join the canned set, so "/player_messages/" will
// not list it afterwards.
void InboxArea::SendPlayerMessage(const Api::PlayerMessageData& message) const {
    Api::PlayerMessageNotification notification;
    *notification.mutable_message() = message;
    state_.Send("player_message_notification", notification);
}

// A copy of the ids in the order their read requests came, so the caller can use it after the lock
// is released.
std::vector<std::string> InboxArea::ReadIds() const {
    const std::lock_guard lock(state_.mutex);
    return read_;
}

}  // namespace Tovak::Backend
