/*
 * Runs a pop-up in two stages: a vote with stars, then a reward to collect. SetData fills the
 * texts and the payout, Open shows the rating panel and hides the reward panel, and OnStart wires
 * the toggles and the buttons. Vote ends the automatic close, confirms, and swaps the panels after
 * two waits; CollectReward then plays the row's collection and closes the pop-up. The timed steps
 * live in three subscriptions kept as members, which OnDestroy ends because their callbacks hold a
 * bare this.
 */
#include "economy/views/crm/CrmRateShowPopUpView.h"

#include <cmath>
#include <string>

#include "app/contracts/IPlayerViewModel.h"
#include "economy/contracts/ICrmViewModel.h"
#include "economy/views/crm/PayoutRowView.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "framework/logging/Log.h"
#include "framework/time/DateTimeHelper.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RichText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "platform/engine/ui/widgets/ToggleGroup.h"
#include "platform/logging/GlobalContext.h"
#include "platform/rx/operators/Time.h"
#include "protocol/common/CRMPopupRateHostConfig.pb.h"
#include "protocol/common/ShowScheduleConfig.pb.h"
#include "room/contracts/IHostViewModel.h"
#include "room/contracts/IShowViewModel.h"

namespace Tovak::Application::Views {
namespace {

constexpr Engine::Color LitStar = Engine::Color::FromBytes(0xFF, 0xD5, 0x4F);
constexpr Engine::Color DimStar = Engine::Color::FromBytes(0xC9, 0xC2, 0xD8);

// The search goes on behind the inserted value, so a value that contains the tag is not expanded
// again. With the tag "@host" and the value "@host2", "Hi @host" becomes "Hi @host2" and the
// search resumes at 3 + 6 = 9, the end. The tag must not be empty, since an empty one matches at
// every position.
void ReplaceAll(std::string& text, std::string_view tag, const std::string& value) {
    for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + value.size())) {
        text.replace(at, tag.size(), value);
    }
}

// A name kept on one line: its spaces become no-break spaces, so a wrapped title never splits it.
std::string KeptTogether(std::string name) {
    std::string kept;
    kept.reserve(name.size());
    // Going byte by byte keeps UTF-8 names whole, because the byte of a space never occurs inside
    // a longer character.
    for (const char c : name) {
        if (c == ' ') {
            kept.append("\u00A0");
        } else {
            kept.push_back(c);
        }
    }
    return kept;
}

}  // namespace

// Every pointer is tested before it is used, so a missing one costs only its own part: the
// player's name, the host's name, the timed close or the flying tokens.
void CrmRateShowPopUpView::Init(std::shared_ptr<ICrmViewModel> crmViewModel,
                                std::shared_ptr<IShowViewModel> showViewModel,
                                std::shared_ptr<IPlayerViewModel> playerViewModel,
                                std::shared_ptr<Framework::IApplicationService> applicationService,
                                Di::Optional<Framework::IFlyingTokenViewModel> flyingTokenViewModel) {
    _crmViewModel = std::move(crmViewModel);
    _showViewModel = std::move(showViewModel);
    _playerViewModel = std::move(playerViewModel);
    _applicationService = std::move(applicationService);
    _flyingTokenViewModel = std::move(flyingTokenViewModel);
}

// Works on copies of the configured texts. Without a player view model the player tag is replaced
// by nothing.
void CrmRateShowPopUpView::SetData(const Api::CRMPopupRateHostConfig& config) {
    std::string title = config.title();
    std::string description = config.text();
    // Names are the players' own text: escaped, they show as typed and never as markup.
    const std::string player =
        KeptTogether(Engine::RichText::Escape(_playerViewModel ? _playerViewModel->Name() : std::string()));
    ReplaceAll(title, "@player", player);
    ReplaceAll(description, "@player", player);
    const std::optional<Framework::ShowGameModel> room =
        _applicationService ? _applicationService->CurrentRoomGame() : std::nullopt;
    // Both the room and its schedule have to be there before the host id is read; otherwise the id
    // stays empty and the lookup below is skipped.
    const std::string hostId =
        room && room->ShowScheduleConfig ? room->ShowScheduleConfig->live_host_id() : std::string();
    if (!hostId.empty() && _showViewModel) {
        if (const std::shared_ptr<IHostViewModel> host = _showViewModel->GetHostById(hostId)) {
            // A host without a name counts as an empty string, which removes the tag.
            const std::string name =
                KeptTogether(Engine::RichText::Escape(host->Name().value_or(std::string())));
            ReplaceAll(title, "@host", name);
            ReplaceAll(description, "@host", name);
        }
    }
    if (Engine::AText* text = _title.Get()) {
        text->SetText(title);
    }
    if (Engine::AText* text = _description.Get()) {
        text->SetText(description);
    }
    if (PayoutRowView* reward = _rewardView.Get()) {
        // The repeated protobuf field is copied into the vector that SetPayout takes. An empty
        // reward hides every slot.
        reward->SetPayout(std::vector<Api::RewardItem>(config.reward().begin(), config.reward().end()));
    }
}

// The panel's object stays active, so input and raycasts are switched along with the alpha;
// otherwise the hidden panel could still take presses meant for the other one.
void CrmRateShowPopUpView::SetPanelLive(Engine::CanvasGroup* panel, bool live) {
    if (panel != nullptr) {
        panel->SetInteractable(live);
        panel->SetBlocksRaycasts(live);
        panel->SetAlpha(live ? 1.0f : 0.0f);
    }
}

void CrmRateShowPopUpView::Open() {
    Application::CrmRateShowPopUpView::Open();
    // -1 stands for "not rated"; it remains in the logging context unless Vote replaces it.
    Logging::GlobalContext::Set("rating", std::int64_t{-1});
    // Cleared here so that a pop-up opened again can collect again.
    _isCollected = false;
    SetPanelLive(_rateState.Get(), true);
    SetPanelLive(_rewardState.Get(), false);
}

void CrmRateShowPopUpView::OnStart() {
    Application::CrmRateShowPopUpView::OnStart();
    if (_crmViewModel) {
        // Whole seconds, cut toward zero: 12.9 s to the round count as 12 and close the pop-up
        // after 7 s, while 5.8 s count as 5 and start no timer. A round already begun gives a
        // negative number and no timer either.
        const double seconds = std::trunc(
            (_crmViewModel->RoundStartTime() - Framework::DateTimeHelper::UtcServerTime()).TotalSeconds());
        if (seconds > 5) {
            *_popupDisposable =
                Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(seconds - 5), Core::TimeKind::Unscaled)
                    .Subscribe([this](std::int64_t) { Close(); });
        }
    }
    for (const Engine::Ref<Engine::Toggle>& toggle : _rateToggles) {
        if (toggle) {
            // Clears a star that was left on in the scene without raising its change event.
            toggle->SetIsOnWithoutNotify(false);
            DisposeOnDestroy().Add(
                toggle->OnValueChangedAsObservable().Subscribe([this](bool) { UpdateVoteButton(); }));
        }
    }
    // The silent reset raised no event, so the first look is set by hand: all stars dim and the
    // vote button off.
    UpdateVoteButton();
    if (Engine::Button* vote = _confirmRateButton.Get()) {
        DisposeOnDestroy().Add(vote->OnClickAsObservable().Subscribe([this](Rx::Unit) { Vote(); }));
    }
    if (Engine::Button* collect = _claimRewardButton.Get()) {
        DisposeOnDestroy().Add(
            collect->OnClickAsObservable().Subscribe([this](Rx::Unit) { CollectReward(); }));
    }
}

// Reads all toggles afresh on each change instead of trusting the event's own value, so the order
// of "off" and "on" events doesn't matter. With index 2 on, stars 0 to 2 are lit and the rest are
// dim.
void CrmRateShowPopUpView::UpdateVoteButton() {
    int chosen = -1;
    for (std::size_t index = 0; index < _rateToggles.size(); ++index) {
        if (_rateToggles[index] && _rateToggles[index]->IsOn()) {
            chosen = static_cast<int>(index);
        }
    }
    const bool anyOn = chosen >= 0;
    // The stars up to the chosen one light up with it.
    for (std::size_t index = 0; index < _rateToggles.size(); ++index) {
        if (_rateToggles[index]) {
            if (Engine::Graphic* star = _rateToggles[index]->TargetGraphic()) {
                // Compared as int on purpose: as an unsigned number, the -1 for "none chosen"
                // would be the largest value and light every star.
                star->SetColor(static_cast<int>(index) <= chosen ? LitStar : DimStar);
            }
        }
    }
    if (Engine::Button* vote = _confirmRateButton.Get()) {
        vote->SetInteractable(anyOn);
    }
}

void CrmRateShowPopUpView::Vote() {
    // Ended first, so that the automatic close can't cut off the reward of someone who voted in
    // time.
    _popupDisposable->Dispose();
    for (std::size_t index = 0; index < _rateToggles.size(); ++index) {
        if (_rateToggles[index] && _rateToggles[index]->IsOn()) {
            // Indexes count from 0 and ratings from 1, so the third star is logged as 3.
            Logging::GlobalContext::Set("rating", static_cast<std::int64_t>(index + 1));
            // Animators belong to the toggles by index; the list may be shorter or have gaps, and
            // such a star simply doesn't pop.
            if (index < _rateAnimations.size() && _rateAnimations[index]) {
                _rateAnimations[index]->SetTrigger("pop");
            }
        }
    }
    // Called after the loop, so "rating" already holds the vote while this runs.
    Confirm();
    if (Engine::Button* vote = _confirmRateButton.Get()) {
        vote->SetInteractable(false);
    }
    *_switchDisposable =
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(_confirmDelay), Core::TimeKind::Unscaled)
            .ContinueWith([this](std::int64_t) {
                if (Engine::Animator* animator = Animator()) {
                    animator->SetInteger(StateParameterName, 2);
                }
                return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(_switchDelay),
                                               Core::TimeKind::Unscaled);
            })
            .Subscribe([this](std::int64_t) {
                // The swap is timed by the second wait alone, so it happens even when there is no
                // animator.
                SetPanelLive(_rateState.Get(), false);
                SetPanelLive(_rewardState.Get(), true);
            });
}

void CrmRateShowPopUpView::CollectReward() {
    if (_isCollected) {
        // Already on its way: hurry the tokens, and nothing more is pressed.
        SetInputActive(false);
        if (_flyingTokenViewModel) {
            _flyingTokenViewModel->SpeedUp(0.2f);
        }
        return;
    }
    // Set before the collection starts, so that the next press takes the branch above instead of
    // starting a second collection.
    _isCollected = true;
    if (_flyingTokenViewModel) {
        _flyingTokenViewModel->SetStartValues();
    }
    // Without a reward row a ready-made unit stands in for the collection, so the pop-up still
    // closes, one frame later.
    PayoutRowView* reward = _rewardView.Get();
    Rx::Observable<Rx::Unit> collected =
        reward != nullptr ? reward->Collect() : Rx::Observable<>::ReturnUnit();
    *_collectDisposable = collected.DelayFrame(1).Subscribe(
        [this](Rx::Unit) { Close(); }, [](std::exception_ptr error) { Framework::Log::Error(error); });
}

// These three are not held by DisposeOnDestroy, so they are ended by hand before the base class is
// torn down; a timer left running would call into a destroyed object.
void CrmRateShowPopUpView::OnDestroy() {
    _popupDisposable->Dispose();
    _switchDisposable->Dispose();
    _collectDisposable->Dispose();
    Application::CrmRateShowPopUpView::OnDestroy();
}

}  // namespace Tovak::Application::Views
