/*
 * Assembles a BingoService from fakes and gives tests the means to feed it server events, move its
 * clock and read back what it did. The constructor joins the fakes to one call log; SetUp then
 * prepares the static configuration and logging before it builds and initialises the service.
 * Results are read from three places: the call log, the in-memory log entries and the recorded
 * mini-game states. TearDown disposes the service first and resets the static state last.
 */
#include "bingo/testing/BingoServiceFixture.h"

#include "bingo/Bingo75Utils.h"
#include "bingo/testing/MemoryLog.h"
#include "framework/Config.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/logging/Log.h"
#include "framework/storage/JsonSerializer.h"
#include "framework/time/DateTimeUtils.h"
#include "platform/logging/GlobalContext.h"

namespace Tovak::BingoClient::Testing {

BingoServiceFixture::BingoServiceFixture() {
    paths = std::make_shared<Engine::DataPaths>(directory.Path(), directory.Path() / "assets");
    storage = std::make_shared<Framework::FileStorage>(std::make_shared<Framework::JsonSerializer>(), paths);
    // The fakes share the vector itself through this pointer. Assigning a new vector to `calls`
    // later would leave them writing to the old one, so the log is emptied in place instead.
    api->calls = calls;
    showApi->calls = calls;
    videoBreak->calls = calls;
    container->calls = calls;
    show->calls = calls;
    waitingFlows->calls = calls;
    postTutorial->calls = calls;
    crm->calls = calls;
    multipliers->calls = calls;
    collections->calls = calls;
    cellTransforms->calls = calls;
    prevention->calls = calls;
    statistics->calls = calls;
    events->calls = calls;
    goldenBallDrop->calls = calls;
    rewards->calls = calls;
    player->sharedCalls = calls;
    push->sharedCalls = calls;
    transparentLoadingScreen->calls = calls;
    moments->calls = calls;
    pullTabParty->calls = calls;
    emailCollection->calls = calls;
    specialOffers->calls = calls;
    luckyDaub->calls = calls;
    inventory->calls = calls;
}

BingoServiceFixture::~BingoServiceFixture() = default;

void BingoServiceFixture::SetUp() {
    preferences = std::make_unique<Engine::PreferencesStore>(directory / "preferences.json");
    // Config receives a raw pointer to the preferences. They are a member, so they are still alive
    // when TearDown resets Config.
    Framework::Config::Initialize(*paths, preferences.get());
    Framework::Config::SetPlayerId("player-1");
    // Logging is redirected before the service exists, so whatever it logs while being built and
    // initialised is captured too.
    memory = LogToMemory(driver, logScope);
    Bingo75Utils::SetupDefaultBingo();
    storage->Initialize();

    BingoServiceDependencies dependencies;
    // The Round... functions are virtual and are called here, not in the constructor, because a
    // derived fixture's overrides are not yet in effect while the base is being constructed.
    dependencies.BingoApi = RoundApi();
    dependencies.ShowGameApi = showApi;
    dependencies.BingoPopUps = popUps;
    dependencies.VideoBreak = videoBreak;
    dependencies.Inventory = RoundInventory();
    dependencies.AutoDaub = autoDaub;
    dependencies.FileStorage = RoundStorage();
    dependencies.Audio = audio;
    dependencies.Container = container;
    dependencies.Show = show;
    dependencies.WaitingFlows = waitingFlows;
    dependencies.PostTutorial = postTutorial;
    dependencies.Crm = crm;
    dependencies.Multipliers = multipliers;
    dependencies.Collections = collections;
    dependencies.CellTransforms = cellTransforms;
    dependencies.Gifts = gifts;
    dependencies.Application = application;
    dependencies.GenericPopUps = genericPopUps;
    dependencies.BadBingoPrevention = prevention;
    dependencies.Statistics = statistics;
    dependencies.Events = events;
    dependencies.GoldenBallDrop = goldenBallDrop;
    dependencies.Rewards = rewards;
    dependencies.Player = player;
    dependencies.PushNotifications = push;
    dependencies.SpecialOffers = specialOffers;
    dependencies.TransparentLoadingScreen = transparentLoadingScreen;
    dependencies.Moments = moments;
    dependencies.PullTabParty = pullTabParty;
    dependencies.Preferences = keptFlags;
    dependencies.EmailCollection = emailCollection;
    dependencies.LuckyDaub = luckyDaub;
    dependencies.LiveShow = liveShow;
    // This flag and liveHostId are read at each call, so a test can change them after SetUp and
    // the service gets the new value the next time it asks.
    dependencies.IsBadBingoDenied = [this] { return isBadBingoDenied; };
    dependencies.InternetReachability = [] { return std::string("ReachableViaLocalAreaNetwork"); };
    dependencies.LiveHostId = [this] { return liveHostId; };
    service = std::make_shared<BingoService>(std::move(dependencies));
    // Connecting before Initialize means states raised during initialisation are recorded as well.
    miniGameConnection_ = service->MiniGameStateChanged().Connect(
        [this](Framework::MiniGameState state) { miniGameStates.push_back(state); });
    service->Initialize();
    // Only the call log is emptied. Log entries and mini-game states from initialisation stay, so
    // Sent and Logged may include them.
    calls->clear();
}

void BingoServiceFixture::TearDown() {
    // The test framework runs TearDown even when SetUp failed, so the service may not have been
    // created.
    if (service) {
        service->Dispose();
    }
    storage->Dispose();
    // The log scope outlasts the two disposals, so what they log still goes to memory.
    logScope.reset();
    Logging::GlobalContext::Clear();
    Framework::Config::ResetToDefaults();
}

// No next round is set here; a test that needs one adds it to the returned state.
Api::RoundState BingoServiceFixture::State(const Api::Round& round, double startsInSeconds, int bingoLeft,
                                           int bingoPool) {
    Api::RoundState state;
    *state.mutable_round() = round;
    state.set_round_start_time(InSeconds(startsInSeconds));
    state.set_bingo_left(bingoLeft);
    state.set_bingo_pool(bingoPool);
    return state;
}

std::exception_ptr BingoServiceFixture::ServerError(int code) {
    Framework::ApiServerError body;
    body.code = code;
    // The 400 is the same for every refusal, and the body's code tells them apart. Nothing is
    // thrown here: the pointer is meant for a reply that fails with it.
    return std::make_exception_ptr(Framework::HttpApiErrorException("bingo-call", 400, body));
}

void BingoServiceFixture::Advance(double seconds) {
    driver.RunFor(Core::TimeSpan::FromSeconds(seconds));
}

std::string BingoServiceFixture::InSeconds(double seconds) {
    const Core::DateTime at = driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(seconds);
    return Framework::DateTimeUtils::GetIsoFromDateTime(at);
}

std::vector<std::string> BingoServiceFixture::CardIds() const {
    std::vector<std::string> ids;
    for (const auto& card : service->Cards()) {
        ids.push_back(card->CardId());
    }
    return ids;
}

std::vector<std::string> BingoServiceFixture::Calls(std::string_view prefix) const {
    std::vector<std::string> lines;
    for (const std::string& line : *calls) {
        if (line.starts_with(prefix)) {
            lines.push_back(line);
        }
    }
    return lines;
}

std::vector<Framework::AnalyticsEvent> BingoServiceFixture::Sent(Framework::AnalyticsHook hook) const {
    std::vector<Framework::AnalyticsEvent> sent;
    for (const auto& entry : memory->Entries()) {
        // As gives null for entries whose message is not an analytics event, so ordinary log lines
        // are passed over.
        const auto* event = entry.event.message.As<Framework::AnalyticsEvent>();
        if (event != nullptr && event->Hook == hook) {
            sent.push_back(*event);
        }
    }
    return sent;
}

std::vector<std::string> BingoServiceFixture::Logged(std::string_view level, std::string_view part) const {
    std::vector<std::string> texts;
    for (const std::string& text : memory->Texts()) {
        // The bar makes the level match whole: "ERR" does not find a text starting "ERROR|". The
        // part is searched for in the entire text, level included.
        if (text.starts_with(std::string(level) + "|") && text.find(part) != std::string::npos) {
            texts.push_back(text);
        }
    }
    return texts;
}

}  // namespace Tovak::BingoClient::Testing
