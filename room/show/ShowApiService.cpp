/*
 * Fetches the games list, keeps its hosts and rooms, and raises events when either part changes.
 * GetListOfGamesStrict sends the request and runs Apply on the reply, letting failures through;
 * GetListOfGames wraps it and hides them except in one case. Entering the lobby state starts the
 * forgiving fetch. Hosts are taken over before rooms, because a listener such as ShowService needs
 * the host records when it handles the room events.
 */
#include "room/show/ShowApiService.h"

#include <algorithm>

#include "framework/Config.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/logging/Log.h"
#include "platform/core/ExceptionText.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/GetListOfGamesResponse.pb.h"
#include "room/show/ShowGameModels.h"

namespace Tovak::Application {
namespace {

// Each element's deterministic wire encoding after its length: equal lists give equal texts.
template <class TElement>
std::string CanonicalText(const google::protobuf::RepeatedPtrField<TElement>& elements) {
    std::string text;
    for (const TElement& element : elements) {
        // The length keeps neighbours apart: encodings of 3 and 12 bytes are written as 3:, the
        // bytes, 12:, the bytes.
        const std::string encoded = Api::Encode(element);
        text += std::to_string(encoded.size());
        text += ':';
        text += encoded;
    }
    return text;
}

std::optional<Framework::ShowGameModel> FirstWhere(const std::vector<Framework::ShowGameModel>& rooms,
                                                   bool Framework::ShowGameModel::*flag) {
    const auto found = std::find_if(rooms.begin(), rooms.end(),
                                    [flag](const Framework::ShowGameModel& room) { return room.*flag; });
    if (found == rooms.end()) {
        return std::nullopt;
    }
    return *found;
}

}  // namespace

ShowApiService::ShowApiService(std::shared_ptr<Framework::IApplicationService> applicationService)
    : applicationService_(std::move(applicationService)) {}

void ShowApiService::Initialize() {
    AApiService::Initialize();
    showGames_.clear();
    stateChanges_ = applicationService_->OnStateChanged().Connect([this](Framework::ApplicationState state) {
        if (state == Framework::ApplicationState::Lobby) {
            // The subscription is tied to the service's life, since the reply handler uses this.
            DisposeWithService->Add(GetListOfGames().Subscribe());
        }
    });
}

void ShowApiService::Dispose() {
    stateChanges_.Disconnect();
    AApiService::Dispose();
}

std::optional<Framework::ShowGameModel> ShowApiService::MainGame() const {
    return FirstWhere(showGames_, &Framework::ShowGameModel::Immortal);
}

std::optional<Framework::ShowGameModel> ShowApiService::NewbieGame() const {
    return FirstWhere(showGames_, &Framework::ShowGameModel::IsNewbie);
}

Rx::Observable<Rx::Unit> ShowApiService::FetchTalkingPointsConfig(const std::string&) {
    return Rx::Observable<>::ReturnUnit();
}

Rx::Observable<Rx::Unit> ShowApiService::GetListOfGamesStrict() {
    // Defer sends a new request for each subscription, which is what lets a Retry further down the
    // chain fetch again.
    return Rx::Observable<>::Defer([this] {
        // Concat and Take give exactly one unit on success, even if the request completes without
        // a value.
        return ApplicationApiService()
            ->SendApiRequest<Api::GetListOfGamesResponse>("games/", Framework::HttpApiMethod::GET)
            .Select([this](const std::shared_ptr<Api::GetListOfGamesResponse>& reply) {
                Apply(reply);
                return Rx::UnitValue;
            })
            .Concat(Rx::Observable<>::ReturnUnit())
            .Take(1);
    });
}

Rx::Observable<Rx::Unit> ShowApiService::GetListOfGames() {
    return GetListOfGamesStrict().Catch([this](std::exception_ptr error) {
        Framework::Log::Error("Games list fetch failed: " + Core::ExceptionMessage(error));
        // A failure is passed on only when a stored room has an empty id; with no rooms stored at
        // all, it ends as a normal unit.
        const bool emptyGameId =
            std::any_of(showGames_.begin(), showGames_.end(),
                        [](const Framework::ShowGameModel& room) { return room.GameId.empty(); });
        if (emptyGameId) {
            return Rx::Observable<>::Throw<Rx::Unit>(error);
        }
        return Rx::Observable<>::ReturnUnit();
    });
}

void ShowApiService::Apply(const std::shared_ptr<const Api::GetListOfGamesResponse>& reply) {
    Framework::Config::AgoraAppId = reply->agora_app_id();

    std::string hostsText = CanonicalText(reply->hosts());
    if (!cachedHostsText_ || *cachedHostsText_ != hostsText) {
        // A new object each time, so records that point into the previous config stay valid and
        // unchanged for their holders.
        auto hosts = std::make_shared<Api::HostsConfig>();
        *hosts->mutable_hosts() = reply->hosts();
        hostsConfig_ = std::move(hosts);
        hostsConfigUpdated_.Raise();
        cachedHostsText_ = std::move(hostsText);
    }

    std::string gamesText = CanonicalText(reply->games());
    // The text covers every encoded field, so a new online count alone is enough to rebuild the
    // rooms and raise both events.
    if (cachedGamesText_ && *cachedGamesText_ == gamesText) {
        return;
    }
    showGames_.clear();
    for (const Api::Game& game : reply->games()) {
        showGames_.push_back(MakeShowGameModel(reply, game));
    }
    onlineCounterUpdated_.Raise();
    showScheduleConfigUpdated_.Raise();
    cachedGamesText_ = std::move(gamesText);
}

}  // namespace Tovak::Application
