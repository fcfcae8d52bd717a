/*
 * Runs the test back end as one request path: the HTTPS server hands requests to Route, which
 * holds the shared state's mutex, applies any armed token fault, and then dispatches to the routes
 * the areas installed. The fault setters only store a path or a count under that same mutex; Route
 * uses them up as matching requests arrive. Refused and unmatched calls are recorded on the way,
 * and the record getters return them as copies. The remaining getters forward to the servers or to
 * the state's options.
 */
#include "backend/LocalBackend.h"

#include <exception>

#include "backend/BackendAreas.h"
#include "backend/BackendReplies.h"
#include "backend/areas/LogInArea.h"
#include "backend/areas/RoomArea.h"

namespace Tovak::Backend {

using Net::Testing::RecordedRequest;
using Net::Testing::ScriptedReply;
using Net::Testing::ScriptStep;

LocalBackend::LocalBackend() : LocalBackend(Options{}) {}

// The members are built in the order they are declared, so socket_ already exists when the state
// takes a reference to it. Areas are added in the body because AddArea needs both state_ and
// routes_.
LocalBackend::LocalBackend(Options options)
    : https_(std::make_unique<Net::Testing::LoopbackHttpsServer>()),
      socket_(std::make_unique<Net::Testing::LoopbackWebSocketServer>()),
      state_(std::make_unique<BackendState>(std::move(options), *socket_)) {
    AddBackendAreas(*this);
    https_->HandleOtherPaths([this](const RecordedRequest& request) { return Route(request); });
}

LocalBackend::~LocalBackend() {
    // The servers stop first: their threads call into the areas and the state.
    socket_.reset();
    // Without these resets, areas_, routes_ and state_ would be destroyed before the servers,
    // since they are declared after them.
    https_.reset();
}

ScriptStep LocalBackend::Route(const RecordedRequest& request) {
    // Held until the reply is chosen, so requests are handled one at a time and the fault counters
    // cannot change between a check and its use.
    std::lock_guard lock(state_->mutex);
    const std::string path = PathOf(request.target);
    // Being the first branch, a log-in skips the token checks: it is never refused here and does
    // not count towards revokeAtCall_. It leaves refusalsOnPath_ as it was.
    if (path.starts_with("/authorization/")) {
        // A log-in hands out the token afresh.
        tokenRevoked_ = false;
    } else if (request.Header("authorization") == "Bearer " + state_->options.sessionToken) {
        // After RevokeTokenAtCall(2), the first call with the token lowers the count to 1; the
        // second lowers it to 0, sets the flag and is itself refused further down. At 0 the
        // countdown is off.
        if (revokeAtCall_ > 0 && --revokeAtCall_ == 0) {
            tokenRevoked_ = true;
        }
        // Tested before the general revocation, so a matching call uses up one refusal even while
        // the token is revoked too.
        if (path == refusedPath_ && refusalsOnPath_ > 0) {
            --refusalsOnPath_;
            refusedTokenCalls_.push_back(request.method + " " + path);
            return Error(401, 0, "token revoked");
        }
        if (tokenRevoked_) {
            refusedTokenCalls_.push_back(request.method + " " + path);
            return Error(401, 0, "token revoked");
        }
    }
    try {
        if (std::optional<ScriptStep> step = routes_.Dispatch(request)) {
            // Checked after the dispatch, so the area's changes stand although the client gets no
            // reply. The path is cleared to make this happen once; a request that throws or finds
            // no route leaves it armed.
            if (!closeAfterPath_.empty() && path == closeAfterPath_) {
                closeAfterPath_.clear();
                return ScriptStep::Close();
            }
            return std::move(*step);
        }
    } catch (const std::exception&) {
        // A body that is not the message the route reads.
        return ScriptStep::Answer(ScriptedReply::Json(
            400, R"({"status":400,"title":"bad request","detail":"the body is not the expected message"})"));
    }
    // Reached only when no route took the request; a handler that throws has already returned 400
    // and is not listed.
    unknown_.push_back(request.method + " " + PathOf(request.target));
    return ScriptStep::Answer(ScriptedReply{404, "text/plain", "Not Found"});
}

Framework::TestEnvironment LocalBackend::Environment(const std::string& name) const {
    Framework::TestEnvironment environment;
    environment.Name = name;
    environment.ApiEndpointUri = https_->BaseUrl();
    environment.FallbackApiEndpointUri = https_->BaseUrl();
    environment.PublicClientConfigEndpointUri = https_->BaseUrl();
    environment.DevicePublicKey = state_->PublicKeyXml();
    // The web-shop vendor's stand-in answers on the same server: its token path and the site's "/".
    environment.WebShopTokenServiceUri = https_->BaseUrl();
    environment.WebShopSiteUri = https_->BaseUrl();
    return environment;
}

const std::string& LocalBackend::CertificatePem() const {
    return https_->CertificatePem();
}

const std::string& LocalBackend::GameId() const {
    return state_->options.gameId;
}

const std::string& LocalBackend::CodedGameId() const {
    return state_->options.codedGameId;
}

const std::string& LocalBackend::CodedRoomCode() const {
    return state_->options.codedRoomCode;
}

const std::string& LocalBackend::SessionToken() const {
    return state_->options.sessionToken;
}

std::string LocalBackend::SocketUrl() const {
    return state_->SocketUrl();
}

LogInArea& LocalBackend::LogIn() const {
    return Area<LogInArea>();
}

RoomArea& LocalBackend::Room() const {
    return Area<RoomArea>();
}

std::size_t LocalBackend::HeldRequests() const {
    return https_->HeldCount();
}

void LocalBackend::ForgetHeldRequests() {
    https_->Release(ScriptedReply{404, {}, {}});
}

std::vector<RecordedRequest> LocalBackend::RequestsTo(const std::string& path) const {
    return https_->RequestsTo(path);
}

std::vector<RecordedRequest> LocalBackend::Requests() const {
    return https_->Requests();
}

std::size_t LocalBackend::RequestCount() const {
    return https_->RequestCount();
}

// A new count replaces a pending one, and zero or less cancels it. A token already revoked stays
// so until a log-in.
void LocalBackend::RevokeTokenAtCall(int n) {
    std::lock_guard lock(state_->mutex);
    revokeAtCall_ = n;
}

// One path is held at a time, so a second call replaces the first path along with its remaining
// count.
void LocalBackend::RefuseTokenOnPath(const std::string& path, int count) {
    std::lock_guard lock(state_->mutex);
    refusedPath_ = path;
    refusalsOnPath_ = count;
}

void LocalBackend::CloseAfterHandlingNext(const std::string& path) {
    std::lock_guard lock(state_->mutex);
    closeAfterPath_ = path;
}

std::vector<std::string> LocalBackend::RefusedTokenCalls() const {
    std::lock_guard lock(state_->mutex);
    // The copy is made before the lock is released, so the caller's list does not change as more
    // calls arrive.
    return refusedTokenCalls_;
}

std::vector<std::string> LocalBackend::UnknownRequests() const {
    std::lock_guard lock(state_->mutex);
    return unknown_;
}

std::vector<std::string> LocalBackend::UpgradeTargets() const {
    return socket_->UpgradeTargets();
}

std::vector<std::string> LocalBackend::Frames() const {
    return socket_->Frames();
}

std::size_t LocalBackend::OpenSockets() const {
    return socket_->OpenCount();
}

}  // namespace Tovak::Backend
