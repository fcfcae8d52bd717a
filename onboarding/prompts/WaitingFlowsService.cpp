/*
 * Counts started rounds for each prompt, decides at two moments whether one is due, and opens it
 * through the room's pop-ups. Initialize loads the counters into save_ and builds flows_, whose
 * entries point into save_, so it has to run before a prompt can be chosen. RoundStart raises the
 * counters; CardPurchase and BingoCall sort the eligible flows with Candidates, take the first
 * that passes CheckFlowShow and pass it to Show, at once or through a timer. BeginShow then marks
 * the round as used and restarts the count. A set UserInteracted flag keeps a flow out of
 * Candidates.
 */
#include "onboarding/prompts/WaitingFlowsService.h"

#include <google/protobuf/empty.pb.h>

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "app/contracts/IPlayerViewModel.h"
#include "bingo/contracts/IBingoPopUpViewModel.h"
#include "economy/contracts/IStoreViewModel.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IControlMinigame.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/logging/Log.h"
#include "framework/storage/IJsonSerializer.h"
#include "net/IApplicationApiService.h"
#include "net/LogInMethod.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "platform/core/FrameLoop.h"
#include "protocol/common/PlayerState.pb.h"
#include "protocol/common/WaitingFlows.pb.h"
#include "room/contracts/IChatViewModel.h"

namespace Tovak::Application {

namespace {

using Framework::AnalyticsHook;

constexpr const char* ReviewCompletedPath = "profile/set-review-completed";

// The names appear only in log lines; a value outside the enum gives an empty string rather than
// failing.
const char* TypeName(WaitingFlowType type) {
    switch (type) {
        case WaitingFlowType::RateUp:
            return "RateUp";
        case WaitingFlowType::ChangeName:
            return "ChangeName";
        case WaitingFlowType::Slots:
            return "Slots";
        case WaitingFlowType::Chat:
            return "Chat";
    }
    return "";
}

// Chat leaves the switch and shares the final return, so a value outside the enum would also be
// reported as use_chat.
AnalyticsHook ShownEvent(WaitingFlowType type) {
    switch (type) {
        case WaitingFlowType::RateUp:
            return AnalyticsHook::rate_app;
        case WaitingFlowType::ChangeName:
            return AnalyticsHook::whats_your_name;
        case WaitingFlowType::Slots:
            return AnalyticsHook::play_slots;
        case WaitingFlowType::Chat:
            break;
    }
    return AnalyticsHook::use_chat;
}

std::string SaveText(const FlowSave& save) {
    return fmt::format("RoundTimes={0}, ShowTimes={1}, UserInteracted={2}", save.RoundTimes, save.ShowTimes,
                       save.UserInteracted);
}

}  // namespace

// The configuration is a copy taken in BuildFlows, so later configuration changes do not reach it.
// The counters are not copied: save points into the service's save_, so a change through it is
// what StoreSave writes.
struct WaitingFlowsService::WaitingFlowData {
    WaitingFlowType type;
    Api::WaitingFlowConfig config;
    FlowSave* save;
};

WaitingFlowsService::WaitingFlowsService(std::shared_ptr<Net::IApplicationApiService> api,
                                         std::shared_ptr<IStoreViewModel> store,
                                         std::shared_ptr<IPlayerViewModel> playerView,
                                         std::shared_ptr<Framework::IKeyValueStorage> storage,
                                         std::shared_ptr<IPostTutorialService> postTutorial,
                                         std::shared_ptr<Framework::IJsonSerializer> serializer)
    : api_(std::move(api)),
      store_(std::move(store)),
      playerView_(std::move(playerView)),
      storage_(std::move(storage)),
      postTutorial_(std::move(postTutorial)),
      serializer_(std::move(serializer)) {}

// The loaded save comes first, because the steps after it overwrite single flags in it; loading
// later would undo them.
void WaitingFlowsService::Initialize() {
    AService::Initialize();
    const Core::EventHandlerId authorized = api_->OnAPIAuthorized().Add([this] { OnAuthorized(); });
    const Core::EventHandlerId storeOpened = store_->OnOpen().Add(
        [](Framework::StoreType, bool) { Framework::Log::Debug("#waitingflow OnStoreOpen()"); });
    // Both handlers are removed with the service, since the authorization one captures this. The
    // shared pointers are captured by value, so the removal does not depend on the members.
    DisposeWithService->Add(Rx::Disposable::Create([api = api_, store = store_, authorized, storeOpened] {
        api->OnAPIAuthorized().Remove(authorized);
        store->OnOpen().Remove(storeOpened);
    }));
    LoadSave();
    BuildFlows();
    const Api::PlayerState* state = playerView_->PlayerState();
    const std::optional<Net::LogInMethod> method = api_->LoggedInWith();
    // The loaded flag is replaced by what the account says. A device login with neither name flag
    // set gives false and leaves the prompt possible; any other login method gives true, and so
    // does an empty optional, which compares unequal to Device.
    save_.ChangeName.UserInteracted = (state != nullptr && (state->player_name_already_changed() ||
                                                            state->waiting_flow_player_name_changed())) ||
                                      method != Net::LogInMethod::Device;
    // Covers an authorization that was raised before the handler above was added.
    OnAuthorized();
    LogState();
}

// Defined here because destroying flows_ needs the complete WaitingFlowData, which the header only
// declares.
WaitingFlowsService::~WaitingFlowsService() = default;

// The pending timer goes first: its callback captures this and would add a subscription to a
// service already being disposed.
void WaitingFlowsService::Dispose() {
    delayedShow_.Dispose();
    AService::Dispose();
}

void WaitingFlowsService::LoadSave() {
    save_ = WaitingFlowLocalSave{};
    std::optional<std::string> text;
    try {
        text = storage_->LoadText(SaveFileName);
        // With no stored text, or an empty one, the zeroed counters set above stay in place.
        if (text && !text->empty()) {
            save_ = serializer_->DeserializeFromJson<WaitingFlowLocalSave>(*text);
        }
    } catch (...) {
        // The counters start again rather than block the prompts for good.
        Framework::Log::Error("#waitingflow The saved state cannot be read; the counters start at zero",
                              std::current_exception());
        save_ = WaitingFlowLocalSave{};
    }
}

void WaitingFlowsService::StoreSave() {
    storage_->StoreText(SaveFileName, serializer_->SerializeToJson(save_));
}

// Returns a reference into save_, which BuildFlows keeps as a pointer. That stays valid when
// LoadSave assigns a new value, because the member itself does not move. Chat is also the fallback
// for a value outside the enum.
FlowSave& WaitingFlowsService::SaveOf(WaitingFlowType type) {
    switch (type) {
        case WaitingFlowType::RateUp:
            return save_.RateUp;
        case WaitingFlowType::ChangeName:
            return save_.ChangeName;
        case WaitingFlowType::Slots:
            return save_.SlotsGame;
        case WaitingFlowType::Chat:
            break;
    }
    return save_.Chat;
}

void WaitingFlowsService::BuildFlows() {
    // A prompt the server did not configure counts as disabled.
    const Api::WaitingFlows* config = Framework::Config::WaitingFlows();
    const Api::WaitingFlows& flows = config != nullptr ? *config : Api::WaitingFlows::default_instance();
    // The order must follow the enum's values, because ShowChangeName indexes flows_ with the
    // enum. It is also the last tie-break between prompts in Candidates.
    flows_ = {{WaitingFlowType::RateUp, flows.rate_app_flow(), &SaveOf(WaitingFlowType::RateUp)},
              {WaitingFlowType::ChangeName, flows.change_name_flow(), &SaveOf(WaitingFlowType::ChangeName)},
              {WaitingFlowType::Slots, flows.slots_flow(), &SaveOf(WaitingFlowType::Slots)},
              {WaitingFlowType::Chat, flows.chat_flow(), &SaveOf(WaitingFlowType::Chat)}};
}

// The server's answer replaces the stored flag in both directions, at Initialize and on each later
// authorization.
void WaitingFlowsService::OnAuthorized() {
    save_.RateUp.UserInteracted = api_->WasAppReviewed();
}

void WaitingFlowsService::LogState() const {
    Framework::Log::Debug(fmt::format("#waitingflow State(_skipShowThisRound={0}, _isRoundFinished={1}):",
                                      skipShowThisRound_, isFirstRoundFinished_));
    for (const WaitingFlowData& flow : flows_) {
        const Api::WaitingFlowConfig& c = flow.config;
        Framework::Log::Debug(
            "#waitingflow - " + fmt::format("[{0}]:", TypeName(flow.type)) +
            fmt::format("Config=(Enabled={0}, RoundsAfterStart={1}, Priority={2}, AfterCardPurchase={3}, "
                        "BeforeRoundEnd={4}, LastRoundWon={5}, ShowSecondTime={6})",
                        c.enabled(), c.rounds_after_start(), c.priority(), c.after_card_purchase(),
                        c.before_round_end(), c.last_round_won(), c.show_second_time()) +
            fmt::format("Save=({0})", SaveText(*flow.save)));
    }
}

void WaitingFlowsService::SetIsShowGameActiveNow(bool active) {
    isShowGameActiveNow_ = active;
    Framework::Log::Debug(fmt::format("#waitingflow _isShowGameActiveNow={0}", active));
}

// Without a living chat the answer is false, so a missing room chat does not hold prompts back.
bool WaitingFlowsService::IsChatInteracting() const {
    const std::shared_ptr<IChatViewModel> chat = chat_.lock();
    return chat && chat->IsChatInteracting();
}

std::string WaitingFlowsService::FlagsText() const {
    return fmt::format("IsShowGameActiveNow={0}, _chatViewModel.IsChatInteracting={1}", isShowGameActiveNow_,
                       IsChatInteracting());
}

// Disabled prompts do not count rounds: one enabled in a later session continues from its stored
// number, not from the rounds played meanwhile. Clearing the skip flag here is what allows the
// next prompt after one was shown.
void WaitingFlowsService::RoundStart() {
    Framework::Log::Debug("#waitingflow RoundStart()");
    for (WaitingFlowData& flow : flows_) {
        if (flow.config.enabled()) {
            ++flow.save->RoundTimes;
        }
    }
    StoreSave();
    skipShowThisRound_ = false;
    LogState();
}

// Gives the enabled flows configured for this moment whose action the player has not yet done, in
// the order they should be tried. The pointers lead into flows_ and hold only until it is rebuilt.
std::vector<const WaitingFlowsService::WaitingFlowData*> WaitingFlowsService::Candidates(
    bool afterCardPurchase) const {
    std::vector<const WaitingFlowData*> candidates;
    for (const WaitingFlowData& flow : flows_) {
        const bool when =
            afterCardPurchase ? flow.config.after_card_purchase() : flow.config.before_round_end();
        if (flow.config.enabled() && when && !flow.save->UserInteracted) {
            candidates.push_back(&flow);
        }
    }
    // Fewer required rounds win before priority is looked at: a flow with 1 round and priority 9
    // precedes one with 3 rounds and priority 1. Equal rounds fall back to the lower priority
    // number, and full ties keep the order of flows_.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const WaitingFlowData* a, const WaitingFlowData* b) {
                         if (a->config.rounds_after_start() != b->config.rounds_after_start()) {
                             return a->config.rounds_after_start() < b->config.rounds_after_start();
                         }
                         return a->config.priority() < b->config.priority();
                     });
    return candidates;
}

// The round comparison is strict: with rounds_after_start 3, a count of 3 fails and 4 passes. The
// show limit covers the whole stored history, not the session, so a prompt is shown once, or twice
// with show_second_time.
bool WaitingFlowsService::CheckFlowShow(const WaitingFlowData& flow) const {
    Framework::Log::Debug(fmt::format("#waitingflow CheckFlowShow(): {0} = {1} / {2}", TypeName(flow.type),
                                      SaveText(*flow.save), isFirstRoundFinished_));
    const int showLimit = flow.config.show_second_time() ? 2 : 1;
    return flow.save->RoundTimes > flow.config.rounds_after_start() && flow.save->ShowTimes < showLimit &&
           isFirstRoundFinished_;
}

void WaitingFlowsService::CardPurchase(Core::DateTime roundStartTime) {
    // Positive while the round is still ahead. A start 12 s away goes on, while exactly 10 s, or a
    // round already running, stops below.
    const double secondsToStart = (roundStartTime - Core::FrameLoop::Main().Clock().UtcNow()).TotalSeconds();
    Framework::Log::Debug(fmt::format("#waitingflow: CardPurchase {0} / {1}, _skipShowThisRound={2}, ",
                                      secondsToStart, AfterCardPurchaseTime, skipShowThisRound_) +
                          FlagsText());
    if (secondsToStart <= AfterCardPurchaseTime || skipShowThisRound_ || isShowGameActiveNow_ ||
        IsChatInteracting()) {
        return;
    }
    const std::vector<const WaitingFlowData*> candidates = Candidates(true);
    Framework::Log::Debug(
        fmt::format("#waitingflow: proceed {0} flows after purchase...", candidates.size()));
    // A flow that is not yet due does not block the ones behind it; the first due one ends the
    // search.
    for (const WaitingFlowData* flow : candidates) {
        if (CheckFlowShow(*flow)) {
            Show(*flow);
            return;
        }
    }
}

void WaitingFlowsService::BingoCall(bool anyCardPlayable, bool bingoWon) {
    Framework::Log::Debug(fmt::format("#waitingflow: BingoCall()={0} / {1} / {2}", anyCardPlayable,
                                      skipShowThisRound_, bingoWon) +
                          FlagsText());
    // A card still in play means the round is not over for this player.
    if (anyCardPlayable || skipShowThisRound_ || isShowGameActiveNow_ || IsChatInteracting()) {
        return;
    }
    const std::vector<const WaitingFlowData*> candidates = Candidates(false);
    Framework::Log::Debug(
        fmt::format("#waitingflow: proceed {0} flows after bingo call...", candidates.size()));
    const auto flow =
        std::find_if(candidates.begin(), candidates.end(),
                     [this](const WaitingFlowData* candidate) { return CheckFlowShow(*candidate); });
    if (flow == candidates.end()) {
        return;
    }
    const bool lastRoundWon = (*flow)->config.last_round_won();
    Framework::Log::Debug(
        fmt::format("#waitingflow BeforeRoundEndCheck(): waitingFlow.LastRoundWon={0}, isBingoWon={1}",
                    lastRoundWon, bingoWon));
    // Only the first due flow is considered. If it asks for a win and there was none, this call
    // shows nothing, even when a later candidate would need no win.
    if (lastRoundWon && !bingoWon) {
        return;
    }
    const WaitingFlowType type = (*flow)->type;
    // Setting a new timer disposes the previous one, so a second call within the 5 s restarts the
    // wait instead of showing two prompts. The callback carries the type, not a pointer into
    // flows_, and looks the flow up again when it fires.
    delayedShow_.Set(
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(DelayToShowOnRoundEnd), Core::TimeKind::Unscaled)
            .Subscribe([this, type, lastRoundWon](std::int64_t) {
                // The format string is chosen at run time, so fmt cannot check it while compiling
                // and needs the runtime wrapper.
                Framework::Log::Debug(fmt::format(
                    fmt::runtime(lastRoundWon ? "#waitingflow BeforeRoundEndCheck() LastRoundWon "
                                                "DelayedCall: IsShowGameActiveNow={0}"
                                              : "#waitingflow BeforeRoundEndCheck() Any DelayedCall: "
                                                "IsShowGameActiveNow={0}"),
                    isShowGameActiveNow_));
                // A show game may have started during the wait, so the flag is read again.
                if (isShowGameActiveNow_) {
                    return;
                }
                for (const WaitingFlowData& candidate : flows_) {
                    if (candidate.type == type) {
                        Show(candidate);
                    }
                }
            }));
}

// Runs before the pop-up is requested, so a prompt whose pop-up then fails still counts as shown
// and still uses up the round.
void WaitingFlowsService::BeginShow(const WaitingFlowData& flow) {
    skipShowThisRound_ = true;
    // The tutorial's name step runs before any room hands its mini game in.
    if (const std::shared_ptr<Framework::IControlMinigame> miniGame = miniGame_.lock()) {
        miniGame->DisableMiniGame();
    }
    postTutorial_->SetHandsActive(false, 0);
    Framework::AnalyticsEvent::Send(ShownEvent(flow.type));
    // The distance to a second showing is counted from here: with rounds_after_start 3, four more
    // rounds must start before CheckFlowShow passes again.
    flow.save->RoundTimes = 0;
    ++flow.save->ShowTimes;
    StoreSave();
}

void WaitingFlowsService::Show(const WaitingFlowData& flow) {
    // ShowChangeName calls BeginShow itself; going on here as well would count the showing twice.
    if (flow.type == WaitingFlowType::ChangeName) {
        DisposeWithService->Add(ShowChangeName({}).Subscribe());
        return;
    }
    const std::shared_ptr<BingoClient::IBingoPopUpViewModel> popUps = popUps_.lock();
    if (!popUps) {
        Framework::Log::Warn(fmt::format("#waitingflow No room's pop-ups to show {0}", TypeName(flow.type)));
        return;
    }
    // Comes after the pop-up check, so a missing room costs the prompt neither its counters nor
    // the round.
    BeginShow(flow);
    std::weak_ptr<IPostTutorialService> guide = postTutorial_;
    // Undoes the hiding of the hands in BeginShow. The guide is held weakly, so a callback that
    // outlives it does nothing.
    auto showHands = [guide] {
        if (const std::shared_ptr<IPostTutorialService> service = guide.lock()) {
            service->SetHandsActive(true, 0);
        }
    };
    Rx::Observable<Rx::Unit> popUp = flow.type == WaitingFlowType::RateUp ? popUps->ShowRateUsPopup(showHands)
                                     : flow.type == WaitingFlowType::Slots
                                         ? popUps->ShowPlaySlotsPopup(showHands)
                                         : popUps->ShowChatPopup(showHands);
    DisposeWithService->Add(popUp.Subscribe(
        [](Rx::Unit) {},
        [](std::exception_ptr error) { Framework::Log::Error("#waitingflow The prompt failed", error); }));
}

// Nothing happens until the stream is subscribed, and each subscription counts as one showing.
// Callers from outside bypass Candidates and CheckFlowShow, so the prompt opens whatever its
// counters say.
Rx::Observable<Rx::Unit> WaitingFlowsService::ShowChangeName(std::function<void()> closed) {
    return Rx::Observable<>::Defer([this, closed = std::move(closed)]() -> Rx::Observable<Rx::Unit> {
        const std::shared_ptr<BingoClient::IBingoPopUpViewModel> popUps = popUps_.lock();
        if (!popUps) {
            Framework::Log::Warn("#waitingflow No pop-ups to show ChangeName");
            // The caller is still told of a close and gets a value, so a sequence waiting on this
            // step goes on without the pop-up.
            if (closed) {
                closed();
            }
            return Rx::Observable<>::Return(Rx::Unit{});
        }
        BeginShow(flows_[static_cast<std::size_t>(WaitingFlowType::ChangeName)]);
        std::weak_ptr<IPostTutorialService> guide = postTutorial_;
        std::function<void()> onClosed = closed ? closed : std::function<void()>([] {});
        // Here the hands return when the stream emits, not through the closed callback, which
        // belongs to the caller.
        return popUps->ShowChangeNamePopUp(std::move(onClosed)).Do([guide](Rx::Unit) {
            if (const std::shared_ptr<IPostTutorialService> service = guide.lock()) {
                service->SetHandsActive(true, 0);
            }
        });
    });
}

// The flag stops the prompt at once, whatever becomes of the request, whose failure is ignored.
// Nothing is stored here; the next authorization sets the flag from the server again.
void WaitingFlowsService::CloseRateUs() {
    save_.RateUp.UserInteracted = true;
    DisposeWithService->Add(
        api_->SendApiRequest<google::protobuf::Empty>(ReviewCompletedPath, google::protobuf::Empty(),
                                                      Framework::HttpApiMethod::POST)
            .Subscribe([](const std::shared_ptr<google::protobuf::Empty>&) {}, [](std::exception_ptr) {}));
    Framework::AnalyticsEvent::Send(AnalyticsHook::rating_popup);
}

// IsSlotActiveNow is true only during this call, for code that runs inside ForceEnableMiniGame or
// the save. The prompt counts as answered even when no mini game is there to enable.
void WaitingFlowsService::PlaySlot() {
    isSlotActiveNow_ = true;
    if (const std::shared_ptr<Framework::IControlMinigame> miniGame = miniGame_.lock()) {
        miniGame->ForceEnableMiniGame();
    }
    save_.SlotsGame.UserInteracted = true;
    StoreSave();
    isSlotActiveNow_ = false;
}

// Stored at once, so that Candidates leaves the chat prompt out in later sessions too.
void WaitingFlowsService::ChatInteracted() {
    save_.Chat.UserInteracted = true;
    StoreSave();
}

void WaitingFlowsService::NameChangeInteracted() {
    save_.ChangeName.UserInteracted = true;
    StoreSave();
}

}  // namespace Tovak::Application
