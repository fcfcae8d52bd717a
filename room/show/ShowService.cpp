/*
 * Turns the games list into what the room scene shows, namely room records, host models, live
 * hosts and slightly varied online counts, and moves the player to the main room. UpdateHosts
 * indexes the host records, then UpdateShow rebuilds the rooms and runs three hash checks that set
 * isShowUpdated_, which decides whether ShowUpdated is raised. While the set of hosts is rebuilt,
 * models are gathered in hostsMapUpdateBuffer_, which replaces hostsMap_ at the end, so surviving
 * hosts keep their model objects. JoinMainRoom fetches the list again and retries the move before
 * falling back to the lobby.
 */
#include "room/show/ShowService.h"

#include <algorithm>
#include <stdexcept>

#include "app/contracts/IHostLoadingScreenService.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsDataKeys.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/formatting/NumberFormat.h"
#include "framework/logging/Log.h"
#include "lobby/contracts/popups/ILobbyPopUps.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/FrameLoop.h"
#include "platform/logging/GlobalContext.h"
#include "protocol/common/HostsConfig.pb.h"
#include "protocol/common/ShowScheduleConfig.pb.h"
#include "room/contracts/IShowApiService.h"
#include "room/show/HostViewModel.h"
#include "room/show/ShowHash.h"

namespace Tovak::Application {
namespace {

constexpr const char* HostIdProperty = "host_id";
constexpr const char* NoHost = "None";
constexpr std::int32_t MinShownCounter = 10;

std::optional<ShowRoomViewModel> FirstRoom(const std::vector<ShowRoomViewModel>& rooms, auto match) {
    const auto found = std::find_if(rooms.begin(), rooms.end(), match);
    if (found == rooms.end()) {
        return std::nullopt;
    }
    return *found;
}

std::int64_t NowUnixSeconds() {
    return Core::FrameLoop::Main().Clock().UtcNow().ToUnixTimeSeconds();
}

}  // namespace

// random_ is seeded from services_, so services_ has to be declared, and thus initialised, before
// it. A given seed makes the online counts repeatable.
ShowService::ShowService(ShowServiceDependencies dependencies)
    : services_(std::move(dependencies)),
      random_(services_.RandomSeed ? Core::Random(*services_.RandomSeed) : Core::Random()) {}

ShowService::~ShowService() = default;

void ShowService::Initialize() {
    AService::Initialize();
    hostsMap_.clear();
    rooms_.clear();
    showApiEvents_.push_back(services_.ShowApi->HostsConfigUpdated().Connect([this] { UpdateHosts(); }));
    showApiEvents_.push_back(
        services_.ShowApi->ShowScheduleConfigUpdated().Connect([this] { UpdateShow(); }));
    showApiEvents_.push_back(
        services_.ShowApi->OnlineCounterUpdated().Connect([this] { UpdateOnlineCounter(); }));
    // Hosts first: UpdateShow may create models, and Create throws without the host records. These
    // calls pick up a list that was fetched before this service connected.
    UpdateHosts();
    UpdateShow();
}

void ShowService::Dispose() {
    showApiEvents_.clear();
    AService::Dispose();
}

void ShowService::UpdateHosts() {
    const std::shared_ptr<const Api::HostsConfig> config = services_.ShowApi->HostsConfig();
    if (!config) {
        // With no config the map is unset rather than empty, which Create tells apart: unset
        // throws, while an unknown id is only logged.
        hostConfigsMap_.reset();
        return;
    }
    hostConfigsMap_.emplace();
    for (const Api::Host& host : config->hosts()) {
        // Points at the host inside the config and keeps the whole config alive, so no host is
        // copied.
        std::shared_ptr<const Api::Host> record(config, &host);
        (*hostConfigsMap_)[host.id()] = record;
        // Models already in use get the new record in place, so their holders keep the same
        // object; others receive theirs in Create.
        if (const auto known = hostsMap_.find(host.id()); known != hostsMap_.end()) {
            known->second->SetHost(std::move(record));
        }
    }
}

std::shared_ptr<HostViewModel> ShowService::Lookup(const std::string& id) {
    // The buffer is asked first because during a rebuild it is the newer map. A host found only in
    // hostsMap_ is entered into the buffer as well, or it would be lost when the buffer takes
    // over.
    if (hostsMapUpdateBuffer_) {
        if (const auto buffered = hostsMapUpdateBuffer_->find(id); buffered != hostsMapUpdateBuffer_->end()) {
            return buffered->second;
        }
    }
    const auto known = hostsMap_.find(id);
    if (known == hostsMap_.end()) {
        return nullptr;
    }
    if (hostsMapUpdateBuffer_) {
        (*hostsMapUpdateBuffer_)[id] = known->second;
    }
    return known->second;
}

std::shared_ptr<HostViewModel> ShowService::GetOrCreate(const std::string& id) {
    if (id.empty()) {
        return nullptr;
    }
    if (std::shared_ptr<HostViewModel> found = Lookup(id)) {
        return found;
    }
    std::shared_ptr<HostViewModel> created = Create(id);
    (hostsMapUpdateBuffer_ ? *hostsMapUpdateBuffer_ : hostsMap_)[id] = created;
    return created;
}

std::shared_ptr<HostViewModel> ShowService::Create(const std::string& id) {
    if (!hostConfigsMap_) {
        throw std::logic_error("No hosts config available");
    }
    // A host missing from the config still gets a model, with an id but no record, so its name and
    // pictures come back as nothing.
    std::shared_ptr<const Api::Host> record;
    if (const auto configured = hostConfigsMap_->find(id); configured != hostConfigsMap_->end()) {
        record = configured->second;
    } else {
        Framework::Log::Error("Host with id " + id + " not present in config");
    }
    auto host = std::make_shared<HostViewModel>(id, services_.Images);
    host->SetHost(std::move(record));
    return host;
}

void ShowService::Remove(const HostViewModel& host) {
    (hostsMapUpdateBuffer_ ? *hostsMapUpdateBuffer_ : hostsMap_).erase(host.Id());
}

void ShowService::UpdateShow() {
    isShowUpdated_ = false;
    // A buffer left open by an update that failed half-way is not carried into this one.
    hostsMapUpdateBuffer_.reset();
    const std::vector<Framework::ShowGameModel> games = services_.ShowApi->ShowGames();
    const std::int64_t now = NowUnixSeconds();
    std::vector<ShowRoomViewModel> rooms;
    rooms.reserve(games.size());
    for (const Framework::ShowGameModel& game : games) {
        rooms.push_back(ShowRoomViewModel::FromShowGame(game, now));
    }
    rooms_ = std::move(rooms);
    // The order matters: UpdateHostsInShow may open the buffer and refill hostsInShow_, and
    // UpdateLiveHost reads both.
    CheckShowUpdate(games);
    UpdateHostsInShow(games);
    UpdateLiveHost(games);
    // Hosts that neither step placed in the buffer leave the lookup here. The swap comes before
    // ShowUpdated, so a listener calling GetHostById finds the new set.
    if (hostsMapUpdateBuffer_) {
        hostsMap_ = std::move(*hostsMapUpdateBuffer_);
        hostsMapUpdateBuffer_.reset();
    }
    const bool firstLiveHost = liveHosts_ && !liveHosts_->empty() && !liveHosts_->front()->Id().empty();
    Logging::GlobalContext::Set(HostIdProperty,
                                firstLiveHost ? liveHosts_->front()->Id() : std::string(NoHost));
    if (isShowUpdated_) {
        showUpdated_.Raise();
    }
}

void ShowService::CheckShowUpdate(const std::vector<Framework::ShowGameModel>& games) {
    ShowHash meta;
    // Only the ids, the announcement and the closing flag count as a change here; a new room name
    // reaches rooms_ without setting isShowUpdated_.
    for (const Framework::ShowGameModel& game : games) {
        meta.Add(game.GameId);
        if (game.ShowScheduleConfig) {
            meta.Add(game.ShowScheduleConfig->off_live_announcement());
            meta.AddFlag(game.IsClosing);
        }
    }
    std::string hash = meta.Digest();
    if (hash != showMetaHash_) {
        showMetaHash_ = std::move(hash);
        isShowUpdated_ = true;
    }
}

void ShowService::UpdateHostsInShow(const std::vector<Framework::ShowGameModel>& games) {
    const std::shared_ptr<const Api::HostsConfig> config = services_.ShowApi->HostsConfig();
    ShowHash ids;
    if (config) {
        // The ids are hashed in config order, so a mere reordering also rebuilds the list.
        for (const Api::Host& host : config->hosts()) {
            ids.Add(host.id());
        }
    }
    std::string hash = ids.Digest();
    if (hash == hostsInShowHash_) {
        return;
    }
    hostsInShowHash_ = std::move(hash);
    isShowUpdated_ = true;
    hosts_.emplace();
    hostsInShow_.emplace();
    hostsMapUpdateBuffer_.emplace();
    if (!config || games.empty()) {
        return;
    }
    for (const Api::Host& host : config->hosts()) {
        std::shared_ptr<HostViewModel> model = GetOrCreate(host.id());
        // An id listed twice gives the same model, so the failed insert keeps it from appearing
        // twice. The set holds plain pointers, whose models hosts_ keeps alive.
        if (model && hostsInShow_->insert(model.get()).second) {
            hosts_->push_back(std::move(model));
        }
    }
}

void ShowService::UpdateLiveHost(const std::vector<Framework::ShowGameModel>& games) {
    ShowHash live;
    for (const Framework::ShowGameModel& game : games) {
        if (game.ShowScheduleConfig) {
            live.Add(game.GameId);
            live.Add(game.ShowScheduleConfig->live_host_id());
        }
    }
    std::string hash = live.Digest();
    if (hash == liveHostHash_) {
        // The live hosts are unchanged, yet a buffer opened by UpdateHostsInShow may lack those
        // absent from the config. They are carried over, and try_emplace leaves entries already
        // there.
        if (hostsMapUpdateBuffer_ && liveHosts_) {
            for (const std::shared_ptr<HostViewModel>& host : *liveHosts_) {
                hostsMapUpdateBuffer_->try_emplace(host->Id(), host);
            }
        }
        return;
    }
    liveHostHash_ = std::move(hash);
    isShowUpdated_ = true;
    liveHosts_.emplace();
    for (const Framework::ShowGameModel& game : games) {
        if (!game.ShowScheduleConfig) {
            continue;
        }
        // An empty live host id gives null and is left out, so liveHosts_ can be shorter than the
        // list of rooms.
        std::shared_ptr<HostViewModel> model = GetOrCreate(game.ShowScheduleConfig->live_host_id());
        if (hostsInShow_) {
            for (const std::shared_ptr<HostViewModel>& earlier : *liveHosts_) {
                if (!hostsInShow_->contains(earlier.get())) {
                    Remove(*earlier);
                }
            }
        }
        if (model) {
            liveHosts_->push_back(std::move(model));
        }
    }
}

void ShowService::UpdateOnlineCounter() {
    OnlineCounterMap counts;
    for (const Framework::ShowGameModel& game : services_.ShowApi->ShowGames()) {
        // Each count is shifted at random by about one percent either way. A counter of 300 has a
        // spread of 3 and an offset from 0 to 6, giving 297 to 303; a counter of 3 is lifted to
        // 10, whose spread rounds to 0, so 10 is shown.
        const std::int32_t base = std::max(game.OnlineCounter, MinShownCounter);
        const float spread = Framework::RoundHalfToEven(static_cast<float>(base) * 0.01f);
        const float offset = Framework::RoundHalfToEven(random_.Range(0.0f, 1.0f) * spread * 2.0f);
        counts[game.GameId] =
            std::max(static_cast<std::int32_t>(static_cast<float>(base) - spread + offset), 0);
    }
    // An unset value counts as zero rooms, so the first non-empty result also raises
    // roomCountChanged_.
    const std::size_t before = onlineCounter_.Value() ? onlineCounter_.Value()->size() : 0;
    const std::size_t after = counts.size();
    onlineCounter_.SetValueAndForceNotify(std::move(counts));
    if (before != after) {
        roomCountChanged_.Raise();
    }
}

std::optional<ShowRoomViewModel> ShowService::MainGame() const {
    return FirstRoom(rooms_, [](const ShowRoomViewModel& room) { return room.Immortal; });
}

std::optional<ShowRoomViewModel> ShowService::NewbieGame() const {
    return FirstRoom(rooms_, [](const ShowRoomViewModel& room) { return room.IsNewbie; });
}

std::optional<ShowRoomViewModel> ShowService::GetRoom(const std::string& roomId) const {
    return FirstRoom(rooms_, [&](const ShowRoomViewModel& room) { return room.GameId == roomId; });
}

std::optional<std::vector<std::shared_ptr<IHostViewModel>>> ShowService::Hosts() const {
    if (!hosts_) {
        return std::nullopt;
    }
    return std::vector<std::shared_ptr<IHostViewModel>>(hosts_->begin(), hosts_->end());
}

std::vector<std::shared_ptr<IHostViewModel>> ShowService::LiveHosts() const {
    if (!liveHosts_) {
        return {};
    }
    return std::vector<std::shared_ptr<IHostViewModel>>(liveHosts_->begin(), liveHosts_->end());
}

void ShowService::SetHintRoomCloseActive(bool active) {
    (active ? roomCloseSoon_ : hintRoomCloseHide_).Raise();
}

std::shared_ptr<IHostViewModel> ShowService::GetHostById(const std::string& hostId) const {
    const auto found = hostsMap_.find(hostId);
    return found == hostsMap_.end() ? nullptr : found->second;
}

Api::GameType ShowService::GetGameTypeById(const std::string& gameId) const {
    for (const Framework::ShowGameModel& game : services_.ShowApi->ShowGames()) {
        if (game.GameId == gameId) {
            return game.GameType;
        }
    }
    // An id that is not in the list is treated as a regular game.
    return Api::game_type_regular;
}

Rx::Observable<Rx::Unit> ShowService::JoinMainRoom() {
    // These two run at the call itself, not when the result is subscribed to, and retries do not
    // repeat them.
    services_.WaitingIndicator->SetWaitingActivityActive(true);
    hintRoomCloseHide_.Raise();
    // DoOnError stands before Retry, so each failed run is logged; the Catch after it turns the
    // last failure into a normal unit, so the subscriber does not see that error.
    return MoveToMainRoom()
        .DoOnError([](std::exception_ptr error) {
            Framework::Log::Error("Moving to the main room failed: " + Core::ExceptionMessage(error));
        })
        .Retry(JoinMainRoomRuns, Framework::Config::HttpApiRequestRetryDelay)
        .Catch([this](std::exception_ptr) {
            services_.HostLoadingScreen->SetLoadingScreenActive(true);
            services_.Application->BackToLobby();
            return Rx::Observable<>::ReturnUnit();
        });
}

Rx::Observable<Rx::Unit> ShowService::MoveToMainRoom() {
    // The strict fetch is needed here: GetListOfGames can hide a failure, and then there would be
    // nothing for JoinMainRoom to retry.
    return services_.ShowApi->GetListOfGamesStrict().SelectMany([this](Rx::Unit) {
        services_.WaitingIndicator->SetWaitingActivityActive(false);
        const std::optional<Framework::ShowGameModel> target = services_.ShowApi->MainGame();
        if (!target) {
            // Thrown inside the chain, this becomes a stream error and counts as a failed run for
            // Retry, as does the check below.
            throw std::runtime_error("The games list has no main room");
        }
        if (!hosts_) {
            throw std::runtime_error("The show has no hosts yet");
        }
        const std::string liveHostId =
            target->ShowScheduleConfig ? target->ShowScheduleConfig->live_host_id() : "";
        // Stays null when the live host id is empty or not among hosts_, and the pop-up is then
        // given no host.
        std::shared_ptr<IHostViewModel> liveHost;
        for (const std::shared_ptr<HostViewModel>& host : *hosts_) {
            if (host->Id() == liveHostId) {
                liveHost = host;
                break;
            }
        }
        if (!services_.Application->IsAnyGameState()) {
            JoinRoomInternal(*target);
            return Rx::Observable<>::ReturnUnit();
        }
        const std::optional<Framework::ShowGameModel> current = services_.Application->CurrentRoomGame();
        if (current && current->GameId == target->GameId) {
            return Rx::Observable<>::ReturnUnit();
        }
        const Framework::ShowGameModel room = *target;
        // Values from the pop-up are dropped; only its completion counts and becomes false.
        // Joining from the pop-up is left to the callback passed in, so the false case must not
        // join again.
        const Rx::Observable<bool> closed =
            services_.LobbyPopUps
                ->ShowChangeRoomPopup(false, liveHost, current ? current->GameName : std::string(),
                                      [this, room] { JoinRoomInternal(room); })
                .Where([](const auto&) { return false; })
                .Select([](const auto&) { return false; })
                .Concat(Rx::Observable<>::Return(false));
        const Rx::Observable<bool> waitedOut =
            Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(ChangeRoomPopupWaitSeconds))
                .Select([](std::int64_t) { return true; });
        // Whichever stream emits first decides: false means the pop-up ended, true that the wait
        // ran out, in which case the player is moved without an answer.
        return closed.Amb(waitedOut).Take(1).Select([this, room](bool timedOut) {
            if (timedOut) {
                JoinRoomInternal(room);
            }
            return Rx::UnitValue;
        });
    });
}

void ShowService::JoinRoomInternal(const Framework::ShowGameModel& room) {
    services_.HostLoadingScreen->SetLiveHost(room.ShowScheduleConfig ? room.ShowScheduleConfig->live_host_id()
                                                                     : "");
    services_.HostLoadingScreen->SetLoadingScreenActive(true);
    // Sent before PlayGame, so that the state read here still tells where the player came from:
    // round inside a game, lobby otherwise.
    Framework::AnalyticsEvent::Send(
        Framework::AnalyticsHook::loading_start,
        Framework::AnalyticsData{{std::string(Framework::AnalyticsDataKeys::GamePlace),
                                  services_.Application->IsAnyGameState() ? "round" : "lobby"}});
    services_.Application->PlayGame(room);
}

}  // namespace Tovak::Application
