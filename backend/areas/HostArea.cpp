/*
 * Logs host devices in by checking a guest token's HMAC-SHA256 signature against the secret sealed
 * in the device token, and hands out numbered tokens whose host id decides what the bearer may do.
 * The log-in handler fills the lists of issued tokens, refusals and secrets, and the constructor
 * gives the chat and show areas lookups into the same data, so they see a new token or account on
 * their next lookup. Handlers and lookups take no lock of their own, while the setters, getters
 * and pushes lock the state's mutex.
 */
#include "backend/areas/HostArea.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <mutex>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "backend/areas/ChatArea.h"
#include "backend/areas/CollectionsArea.h"
#include "backend/areas/ShowArea.h"
#include "backend/areas/VideoArea.h"
#include "platform/core/Base64.h"
#include "protocol/api/AuthorizationRequest.pb.h"
#include "protocol/api/AuthorizationResponse.pb.h"
#include "protocol/api/CollectionRequest.pb.h"
#include "protocol/api/CollectionResponse.pb.h"
#include "protocol/api/FollowHostsRequest.pb.h"
#include "protocol/api/HostAppNotification.pb.h"
#include "protocol/api/HostFollowedNotification.pb.h"

namespace Tovak::Backend {

namespace {

// Far beyond any test's clock.
constexpr std::int64_t kTokenValidTo = 4102444800;

// URL-safe base64 without padding, the form a signed token's parts have, so a computed signature
// can be compared with the token's text directly. A 32-byte digest encodes to 44 characters, the
// last one '=', and comes out as 43.
std::string Base64Url(std::string_view bytes) {
    std::string text = Core::Base64::Encode(bytes);
    while (!text.empty() && text.back() == '=') {
        text.pop_back();
    }
    for (char& c : text) {
        c = c == '+' ? '-' : (c == '/' ? '_' : c);
    }
    return text;
}

std::optional<std::string> FromBase64Url(std::string text) {
    for (char& c : text) {
        c = c == '-' ? '+' : (c == '_' ? '/' : c);
    }
    // The decoder gets the padding that the token form leaves out: 6 characters become 8, with two
    // '='.
    while (text.size() % 4 != 0) {
        text.push_back('=');
    }
    return Core::Base64::Decode(text);
}

// The device id a guest token names, when it is signed with the secret; none otherwise.
std::optional<std::string> VerifiedDevice(const std::string& token, const std::string& secret) {
    const std::size_t first = token.find('.');
    // A missing first dot carries npos over to the second, so the one test below covers a token
    // with no dot and a token with one.
    const std::size_t second = first == std::string::npos ? first : token.find('.', first + 1);
    if (second == std::string::npos) {
        return std::nullopt;
    }
    // The signature covers the first two parts and the dot between them, exactly as they were
    // received; decoding and encoding them again could change the bytes.
    const std::string signedPart = token.substr(0, second);
    unsigned char digest[EVP_MAX_MD_SIZE];
    std::size_t length = 0;
    if (EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, secret.data(), secret.size(),
                  reinterpret_cast<const unsigned char*>(signedPart.data()), signedPart.size(), digest,
                  sizeof digest, &length) == nullptr) {
        return std::nullopt;
    }
    const std::string expected = Base64Url(std::string(reinterpret_cast<const char*>(digest), length));
    const std::string signature = token.substr(second + 1);
    // The sizes are compared first because CRYPTO_memcmp reads expected.size() bytes from both
    // buffers. It takes the same time wherever the bytes differ.
    if (signature.size() != expected.size() ||
        CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) != 0) {
        return std::nullopt;
    }
    // The middle part, without its dots: in "aa.bbb.cc" first is 2 and second is 6, so 3
    // characters are taken from index 3. It is decoded after the signature has matched.
    const std::optional<std::string> payload = FromBase64Url(token.substr(first + 1, second - first - 1));
    if (!payload) {
        return std::nullopt;
    }
    // With exceptions turned off, malformed JSON gives a discarded value, which is not an object
    // and so ends in the refusal below.
    const nlohmann::json claims = nlohmann::json::parse(*payload, nullptr, false);
    if (!claims.is_object() || !claims.contains("deviceId") || !claims["deviceId"].is_string()) {
        return std::nullopt;
    }
    return claims["deviceId"].get<std::string>();
}

}  // namespace

HostArea::HostArea(BackendState& state, ChatArea& chat, const CollectionsArea* collections, ShowArea* show)
    : state_(state), collections_(collections), tokenValidTo_(kTokenValidTo) {
    // Both callbacks capture this area by address, so it must stay in place for as long as the
    // chat and show areas may call them.
    chat.TakeModeratorsFrom([this](const std::string& token) { return HostOfToken(token); });
    if (show != nullptr) {
        show->TakeHostNamesFrom([this](const std::string& hostId) { return HostNameOf(hostId); });
    }
}

void HostArea::Install(BackendRoutes& routes) {
    routes.Answer("/authorization/", [this](const BackendRequest& request) {
        Api::AuthorizationRequest asked;
        request.recorded.ParseBody(asked);
        if (asked.application_type() != Api::host_app) {
            refusals_.emplace_back("403 not the host application");
            return Error(403, 1, "forbidden");
        }
        std::string secret;
        try {
            secret =
                asked.device_token().empty() ? std::string() : state_.OpenDeviceToken(asked.device_token());
        } catch (const std::exception&) {
            // A device token that cannot be opened is treated like an absent one: the secret stays
            // empty and the log-in ends in the 401 below.
            secret.clear();
        }
        // Kept before the guest token is checked, so a log-in refused afterwards still leaves its
        // secret in the list.
        if (!secret.empty()) {
            deviceSecrets_.push_back(secret);
        }
        // An empty secret marks a failed or absent device token and skips the signature check
        // altogether.
        const std::optional<std::string> device =
            secret.empty() ? std::nullopt : VerifiedDevice(asked.guest_token(), secret);
        // A valid signature is not enough: the signed device id must also equal the one the
        // request gives, since the account is looked up by the latter.
        if (!device || *device != asked.device_id()) {
            refusals_.emplace_back("401 guest token");
            return Error(401, 1, "unauthorized");
        }
        const auto account = accounts_.find(asked.device_id());
        const bool listed = account != accounts_.end();
        // The list grows with each log-in accepted, so its size gives a fresh number: the first
        // token is host-token-1, the second host-token-2. Removing entries would make numbers
        // repeat.
        const std::string token = "host-token-" + std::to_string(issued_.size() + 1);
        // An unlisted device's token is stored with an empty host id, which HostOfToken takes as
        // no right.
        issued_.emplace_back(token, listed ? account->second.hostId : std::string());

        Api::AuthorizationResponse reply;
        reply.set_token(token);
        reply.set_token_valid_to(tokenValidTo_);
        reply.set_verified_account(listed);
        Api::PlayerProfile& profile = *reply.mutable_player_profile();
        profile.set_id(listed ? account->second.hostId : "device-" + asked.device_id());
        profile.set_name(listed ? account->second.name : asked.custom_name());
        Api::ClientConfig& configs = *reply.mutable_configs();
        // Calling the mutable accessor is enough to mark an empty sub-message as present in the
        // reply.
        configs.mutable_ftue();
        configs.mutable_slots_config();
        configs.set_game_websocket_url(state_.SocketUrl());
        *configs.mutable_video_break_config() = VideoArea::BreakConfig();
        return Reply(reply);
    });
    routes.Answer("/collections/", [this](const BackendRequest& request) {
        if (collections_ == nullptr) {
            return Reply(Api::CollectionResponse());
        }
        Api::CollectionRequest asked;
        request.recorded.ParseBody(asked);
        return Reply(collections_->PageLocked(asked.last_evaluated_key(), asked.collection_id()));
    });
    // A player's follow is told to the hosts in the room.
    routes.Complete("/hosts/follow", [this](const BackendRequest& request, Net::Testing::ScriptStep& step) {
        Api::FollowHostsRequest follow;
        // Runs on a reply already made, so a refused follow is not announced. A request naming two
        // hosts gives two pushes.
        if (step.reply.status != 200 || !follow.ParseFromString(request.recorded.body)) {
            return;
        }
        for (const std::string& hostId : follow.host_ids()) {
            Api::HostFollowedNotification followed;
            followed.set_host_id(hostId);
            followed.set_player_name(state_.player.name);
            state_.SendToRoom("host_followed", followed);
        }
    });
}

// Listing a device again replaces its account. Tokens already issued keep the host id they were
// given, so a device listed after its log-in has to log in again to gain the right.
void HostArea::AllowHostDevice(const std::string& deviceId, const std::string& hostId,
                               const std::string& name) {
    std::lock_guard lock(state_.mutex);
    accounts_[deviceId] = Account{hostId, name};
}

void HostArea::SetTokenValidTo(std::int64_t unixSeconds) {
    std::lock_guard lock(state_.mutex);
    tokenValidTo_ = unixSeconds;
}

std::vector<std::pair<std::string, std::string>> HostArea::IssuedTokens() const {
    std::lock_guard lock(state_.mutex);
    return issued_;
}

std::vector<std::string> HostArea::Refusals() const {
    std::lock_guard lock(state_.mutex);
    return refusals_;
}

std::vector<std::string> HostArea::DeviceSecrets() const {
    std::lock_guard lock(state_.mutex);
    return deviceSecrets_;
}

std::optional<std::string> HostArea::HostOfToken(const std::string& token) const {
    for (const auto& [issued, hostId] : issued_) {
        if (issued == token && !hostId.empty()) {
            return hostId;
        }
    }
    return std::nullopt;
}

// Accounts are keyed by device, so the host is found by walking them. When several devices share a
// host id, the name comes from the lowest device id in map order.
std::optional<std::string> HostArea::HostNameOf(const std::string& hostId) const {
    for (const auto& [device, account] : accounts_) {
        if (account.hostId == hostId) {
            return account.name;
        }
    }
    return std::nullopt;
}

void HostArea::SendHostMessage(const std::string& message, int secondsOnScreen) const {
    Api::HostAppNotification notification;
    notification.set_message(message);
    notification.set_time_on_screen(secondsOnScreen);
    const std::lock_guard lock(state_.mutex);
    state_.SendToRoom("host_message", notification);
}

// Pushes the same event as a real follow, but with the given player name and without a request.
void HostArea::SendHostFollowed(const std::string& hostId, const std::string& playerName) const {
    Api::HostFollowedNotification notification;
    notification.set_host_id(hostId);
    notification.set_player_name(playerName);
    const std::lock_guard lock(state_.mutex);
    state_.SendToRoom("host_followed", notification);
}

}  // namespace Tovak::Backend
