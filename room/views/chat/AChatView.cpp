/*
 * Runs a chat panel from its start to its destruction. OnStart wires the view model's lines and
 * events, the toggle, the input and the unlock services to the handlers below, and needs Init to
 * have run before it. A typed line goes through SendMessage, which starts the cooldown and hands
 * the text to the view model; lines reach the list through the view model's observed collection.
 * Showing and hiding are slides of the panel's pivot. The config flag for feature unlocks picks
 * which of the two locks, by step or by level, can apply.
 */
#include "room/views/chat/AChatView.h"

#include <algorithm>
#include <cctype>

#include "framework/Config.h"
#include "framework/contracts/FeaturesUnlockSteps.h"
#include "framework/contracts/GenericErrorPopupId.h"
#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Try.h"
#include "platform/tween/ui/RectTransformTweens.h"
#include "protocol/common/ChatMessage.pb.h"
#include "protocol/common/ClientConfig.pb.h"
#include "room/views/chat/ChatInputHover.h"

namespace Tovak::Application::Views {
namespace {

using Step = Framework::FeaturesUnlockSteps;

// The end of a priority line is both set and tested with this clock, so the two times can be
// compared.
Core::DateTime LocalNow() {
    return Core::FrameLoop::Main().Clock().UtcNow().ToLocalTime();
}

// Empty text is blank too, since all_of holds for an empty range, so SendMessage needs one test
// for both. The characters are taken as unsigned char because std::isspace is undefined for the
// negative values that UTF-8 bytes give where char is signed.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// A reference that yields no object is skipped, so callers need not test for hint graphics that a
// layout leaves out.
void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

const int SwipeParameter = Engine::Animator::StringToHash("swipe");

}  // namespace

// Copies what a template sets up and nothing of a running panel: the services, the token, the
// connections, the cooldown flag and the pivot's transform start from their defaults, and the copy
// gets its own in Init and OnStart. A new field that templates set must be added here by hand, or
// copies lose it.
AChatViewBase::AChatViewBase(const AChatViewBase& other)
    : ADisposableView(other),
      _chatList(other._chatList),
      _chatMutePlayerView(other._chatMutePlayerView),
      _messageText(other._messageText),
      _placeholderText(other._placeholderText),
      chatAreaSelect(other.chatAreaSelect),
      disableChatAreaSelect(other.disableChatAreaSelect),
      _infoLockLevel(other._infoLockLevel),
      _infoLockLevelText(other._infoLockLevelText),
      _setAsFirstSibling(other._setAsFirstSibling),
      _chatDisabled(other._chatDisabled),
      _toggleChatView(other._toggleChatView),
      _stepShowMessageGraphics(other._stepShowMessageGraphics),
      _stepShowMessageButton(other._stepShowMessageButton),
      _stepShowHistoryGraphics(other._stepShowHistoryGraphics),
      _stepShowHistoryHintButton(other._stepShowHistoryHintButton),
      _stepShowHistoryHandGraphics(other._stepShowHistoryHandGraphics),
      _stepShowHistoryHandAnimator(other._stepShowHistoryHandAnimator),
      _stepShowHistoryButton(other._stepShowHistoryButton),
      _userMessageAlert(other._userMessageAlert) {}

void AChatViewBase::Init(Di::Optional<IChatViewModel> chatViewModel,
                         Di::Optional<Framework::IGenericPopUpViewModel> genericPopUpViewModel,
                         Di::Optional<IFeaturesUnlockService> featuresUnlockService,
                         Di::Optional<IPostTutorialService> postTutorialService,
                         Di::Optional<BingoClient::ILuckyDaubService> luckyDaubService) {
    _chatViewModel = std::move(chatViewModel);
    _genericPopUpViewModel = std::move(genericPopUpViewModel);
    _featuresUnlockService = std::move(featuresUnlockService);
    _postTutorialService = std::move(postTutorialService);
    _luckyDaubService = std::move(luckyDaubService);
}

// The handlers passed in capture the view, so the connection must not outlive it. The shared
// pointer lets the disposal's closure own the connection until then.
template <class TEvent, class THandler>
void AChatViewBase::Follow(TEvent& event, THandler handler) {
    auto connection = std::make_shared<Core::EventConnection>(event.Connect(std::move(handler)));
    DisposeOnDestroy().Add(Rx::Disposable::Create([connection] { connection->Disconnect(); }));
}

void AChatViewBase::OnStart() {
    ADisposableView::OnStart();
    *_chatToken = std::make_unique<Tasks::CancellationTokenSource>();
    // Handlers connected further down use the view model without testing it; that holds because
    // nothing is connected when it is null.
    if (_chatViewModel == nullptr) {
        Framework::Log::Error("The chat panel has no chat to show");
        return;
    }
    IChatViewModel& chat = *_chatViewModel;
    // 1. The lines.
    const Rx::ReactiveCollection<ChatMessagePtr>& lines = chat.ChatMessages();
    DisposeOnDestroy().Add(lines.ObserveAdd().Subscribe(
        [this](const Rx::CollectionAddEvent<ChatMessagePtr>& added) { OnNewMessage(added.value); }));
    DisposeOnDestroy().Add(lines.ObserveRemove().Subscribe(
        [this](const Rx::CollectionRemoveEvent<ChatMessagePtr>& removed) { OnRemoveMessage(removed.value); }));
    DisposeOnDestroy().Add(lines.ObserveReset().Subscribe([this](Rx::Unit) { ClearMessages(); }));
    // 2. The toggle: on hides the panel.
    if (Engine::Toggle* toggle = _toggleChatView.Get()) {
        DisposeOnDestroy().Add(toggle->OnValueChangedAsObservable().Subscribe([this](bool on) {
            if (on) {
                HideChatPanel();
            } else {
                ShowChatPanel();
            }
        }));
        toggle->SetIsOn(false);
    }
    // 3. The input: a line goes on submit (Return) only; the end of an edit also comes when the input loses
    // the focus (a tap on a card), which leaves a half-typed line where it is.
    if (Engine::InputField* input = _messageText.Get()) {
        Follow(input->OnSubmitted(), [this](const std::string& text) {
            SendMessage(text);
            _chatViewModel->SetIsChatInteracting(false);
        });
        // The hover component is optional. Without it nothing here reports that the player is
        // interacting, and a submit still reports the end of it.
        if (auto* hover = input->Object().GetComponent<ChatInputHover>()) {
            Follow(hover->HoverChanged(), [this](bool over) { _chatViewModel->SetIsChatInteracting(over); });
        }
    }
    // 4.
    _chatOnInitialPosition = true;
    // SetupFeatureUnlock sets the pivot through this reference, so it is filled before that call.
    // SlidePivot does nothing while it is empty, so a toggle event raised by the SetIsOn above
    // moves no panel.
    _rect = &Object().TransformAs<Engine::RectTransform>();
    SetShown(_stepShowMessageGraphics, false);
    SetShown(_stepShowHistoryGraphics, false);
    // 5, 6.
    SetupFeatureUnlock();
    // Both set-ups are called and at most one acts: the first returns when the feature-unlock flag
    // is off, this one when it is on.
    SetupLevelLock();
    // 7, 8.
    Follow(chat.ChatStateChanged(), [this](bool shown) {
        if (shown) {
            ShowChatPanel();
        } else {
            HideChatPanel();
        }
    });
    if (_luckyDaubService != nullptr) {
        // Only the start of the routine acts. Its end leaves the panel hidden until the toggle,
        // the chat's state or an unlock step shows it again.
        DisposeOnDestroy().Add(_luckyDaubService->IsLuckyDaubRoutineInProgress().Subscribe([this](bool running) {
            if (running) {
                HideChatPanel();
            }
        }));
    }
    // 9.
    if (GameChatListBase* list = _chatList.Get()) {
        Follow(list->ItemClicked(), [this](const ChatMessagePtr& message) { OnItemClicked(message); });
    }
    // 11.
    Follow(chat.GameConfigChanged(), [this](const Net::ChatGameConfig& config) { _chatGameConfig = config; });
    // The event above brings later changes only, so the present value is read once here.
    // SendMessage reads the stored copy for each line, so a changed delay counts from the next
    // line on.
    _chatGameConfig = chat.CurrentGameConfig();
    // 12.
    if (Engine::AText* alert = _userMessageAlert.Get()) {
        alert->Object().SetActive(false);
    }
    if (ChatMutePlayerView* panel = _chatMutePlayerView.Get()) {
        panel->Object().SetActive(false);
    }
}

void AChatViewBase::OnDestroy() {
    // 10. An unlock animation this view began is finished by it.
    if (_featureUnlockAnimations && _featuresUnlockService != nullptr) {
        _featuresUnlockService->AnimationFinish();
    }
    // The source is missing if the view is destroyed before OnStart. Cancelling ends a cooldown
    // that is still waiting, which would otherwise go on to touch the input.
    if (*_chatToken != nullptr) {
        (*_chatToken)->Cancel();
    }
    // The hint's timer captures the view, so it is stopped with it.
    _lockHint->Dispose();
    ADisposableView::OnDestroy();
}

void AChatViewBase::SetInputShown(bool shown) {
    if (Engine::InputField* input = _messageText.Get()) {
        input->Object().SetActive(shown);
    }
}

// Any missing piece leaves the whole flow out, which is why the code below uses the two buttons
// without testing them.
void AChatViewBase::SetupFeatureUnlock() {
    if (!Framework::Config::FeaturesUnlockEnabled() || _featuresUnlockService == nullptr || !_stepShowMessageButton ||
        !_stepShowHistoryButton || !_messageText) {
        return;
    }
    IFeaturesUnlockService& unlocks = *_featuresUnlockService;
    DisposeOnDestroy().Add(_stepShowMessageButton->OnClickAsObservable().Subscribe(
        [this](Rx::Unit) { ChangeUnlockStepToViewHistory(); }));
    Follow(_stepShowHistoryButton->OnClickAction(), [this] {
        // Cleared along with the finish, so that OnDestroy does not finish the same animation a
        // second time.
        _featureUnlockAnimations = false;
        _featuresUnlockService->AnimationFinish();
        if (_postTutorialService != nullptr) {
            _postTutorialService->SetHandsActive(true, 0);
        }
        SetShown(_stepShowHistoryHandGraphics, false);
    });
    // Until the history step is seen the panel starts hidden, set at once and not slid; the steps
    // below bring it in.
    if (unlocks.CheckStep(Step::ChatViewHistory) != FeatureUnlockStepStates::Seen) {
        _rect->SetPivot({1, 0});
        _chatOnInitialPosition = false;
    }
    switch (unlocks.CheckStep(Step::ChatEnterMessage)) {
        case FeatureUnlockStepStates::Seen:
            SetInputShown(true);
            // The message step was done earlier but the history step was not, so the flow resumes
            // at its second half.
            if (unlocks.CheckStep(Step::ChatViewHistory) == FeatureUnlockStepStates::Active) {
                ChangeUnlockStepToViewHistory();
            }
            break;
        case FeatureUnlockStepStates::Active:
            StartFeatureUnlockFlow();
            break;
        case FeatureUnlockStepStates::Off:
            SetInputShown(false);
            break;
    }
    Follow(unlocks.OnChangeToActiveState(), [this](Step step) {
        if (step == Step::ChatEnterMessage) {
            StartFeatureUnlockFlow();
        }
    });
    // A step can also be marked seen from elsewhere, so the input and the panel are brought in on
    // the event and not only by this view's own button.
    Follow(unlocks.OnChangeToSeenState(), [this](Step step) {
        if (step == Step::ChatEnterMessage) {
            SetInputShown(true);
            SlidePivot(0);
            _chatOnInitialPosition = true;
        }
    });
}

// Called by OnStart after its null test, so the view model is present. At level 12 the placeholder
// reads "Reach Level 12 to Unlock!".
void AChatViewBase::SetupLevelLock() {
    if (Framework::Config::FeaturesUnlockEnabled() || !_chatViewModel->IsChatLevelLocked() || !_placeholderText ||
        !_infoLockLevelText || !_messageText) {
        return;
    }
    const int level = _chatViewModel->ChatUnlockLvl();
    _placeholderText->SetText(Core::Format("Reach Level {0} to Unlock!", level));
    _placeholderText->SetFontSize(LockedPlaceholderFontSize);
    _infoLockLevelText->SetText(Core::Format("Reach player level {0} to unlock chat messaging", level));
    // Read-only, not disabled: the field can still be selected, and selecting it is what shows the
    // lock hint.
    _messageText->SetReadOnly(true);
    *_lockedSelect = std::make_shared<Core::EventConnection>(
        _messageText->OnSelected().Connect([this](const std::string& text) { ShowMessage(text); }));
    *_unlockConnection = std::make_shared<Core::EventConnection>(
        _chatViewModel->ChatIsUnlocked().Connect([this] { UnlockChat(); }));
    // The closure holds its own pointers, so it ends both connections even if the fields change.
    // After UnlockChat it disconnects them a second time.
    std::shared_ptr<Core::EventConnection> selected = *_lockedSelect;
    std::shared_ptr<Core::EventConnection> unlocked = *_unlockConnection;
    DisposeOnDestroy().Add(Rx::Disposable::Create([selected, unlocked] {
        selected->Disconnect();
        unlocked->Disconnect();
    }));
}

// Undoes SetupLevelLock in place. It runs as the handler of the unlock event and ends that
// connection itself, so it happens once.
void AChatViewBase::UnlockChat() {
    if (_placeholderText) {
        _placeholderText->SetText("Type message...");
        _placeholderText->SetFontSize(PlaceholderFontSize);
    }
    if (_messageText) {
        _messageText->SetReadOnly(false);
    }
    if (*_lockedSelect != nullptr) {
        (*_lockedSelect)->Disconnect();
    }
    if (*_unlockConnection != nullptr) {
        (*_unlockConnection)->Disconnect();
    }
}

void AChatViewBase::ShowMessage(const std::string&) {
    SetShown(_infoLockLevel, true);
    // Drops the timer of an earlier tap, so each tap gets the full time: with taps at 0 and 1 s
    // the hint goes at 2.3 s, not at 1.3 s.
    _lockHint->Dispose();
    *_lockHint = Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(LockHintSeconds)).Subscribe([this](std::int64_t) {
        SetShown(_infoLockLevel, false);
    });
}

void AChatViewBase::StartFeatureUnlockFlow() {
    SetInputShown(true);
    SetShown(_stepShowMessageGraphics, true);
    // Tells OnDestroy that an animation is open, so a view destroyed in the middle of the flow
    // still finishes what it started here.
    _featureUnlockAnimations = true;
    if (_featuresUnlockService != nullptr) {
        _featuresUnlockService->AnimationStart();
    }
    if (_postTutorialService != nullptr) {
        _postTutorialService->SetHandsActive(false, 0);
    }
}

void AChatViewBase::ChangeUnlockStepToViewHistory() {
    if (_featuresUnlockService != nullptr) {
        // Both steps are marked seen on entering the second half, not at its end, so a panel
        // started later that finds them seen skips the flow and starts in place.
        _featuresUnlockService->SetStepState(Step::ChatEnterMessage, FeatureUnlockStepStates::Seen);
        _featuresUnlockService->SetStepState(Step::ChatViewHistory, FeatureUnlockStepStates::Seen);
    }
    SetShown(_stepShowMessageGraphics, false);
    SetShown(_stepShowHistoryGraphics, true);
    SlidePivot(0);
    _chatOnInitialPosition = true;
    // The tap on the hint swaps its graphics for the swiping hand. The hand stays until the
    // history button's handler in SetupFeatureUnlock hides it.
    if (Framework::ScreenClickView* hint = _stepShowHistoryHintButton.Get()) {
        Follow(hint->OnClickAction(), [this] {
            SetShown(_stepShowHistoryGraphics, false);
            SetShown(_stepShowHistoryHandGraphics, true);
            if (Engine::Animator* hand = _stepShowHistoryHandAnimator.Get()) {
                hand->SetBool(SwipeParameter, true);
            }
        });
    }
}

// Needs a started view with a view model. An empty argument means the text now in the input, so a
// button can send without knowing it.
void AChatViewBase::SendMessage(std::string text) {
    if (text.empty() && _messageText) {
        text = _messageText->Text();
    }
    if (IsBlank(text) || _blockByTimer) {
        return;
    }
    // Set before the ban test, so a banned player's attempts are held to the same delay and cannot
    // raise the pop-up over and over.
    _blockByTimer = true;
    Cooldown(_chatGameConfig.ChatDelay, (*_chatToken)->Token()).Forget();
    if (AudioService != nullptr) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    if (_chatViewModel->IsBanned()) {
        if (_genericPopUpViewModel != nullptr) {
            DisposeOnDestroy().Add(_genericPopUpViewModel
                                       ->ShowErrorPopUp(Framework::GenericErrorPopupId::ChatServerBan,
                                                        {_chatViewModel->GetBanFinishDate()})
                                       .Subscribe([](Rx::Unit) {}, [](std::exception_ptr) {}, [] {}));
        }
        // The input is left as it is; only a line that was handed over is cleared from it.
        return;
    }
    _chatViewModel->SendMessage(text);
    if (_messageText) {
        _messageText->SetText("");
    }
}

// Locks the input for the delay and counts down in the alert. SendMessage does not wait for it;
// the flag it clears at the end is what lets the next line through.
Tasks::Task<> AChatViewBase::Cooldown(float delay, Tasks::CancellationToken token) {
    float remaining = delay;
    Engine::InputField* input = _messageText.Get();
    if (input != nullptr) {
        input->SetInteractable(false);
        if (Engine::RectTransform* area = input->TextViewport()) {
            area->Object().SetActive(false);
        }
    }
    // Counts in whole seconds: a delay of 3 shows 3, 2, 1, while 2.5 shows 2.5, 1.5, 0.5 and also
    // lasts three seconds. Zero or less skips the loop and unlocks straight away.
    while (remaining > 0) {
        if (Engine::AText* alert = _userMessageAlert.Get()) {
            alert->SetText(Core::Format("Input unlocks in {0}", remaining));
            alert->Object().SetActive(true);
        }
        const Tasks::Outcome<> waited =
            co_await Tasks::Try(Tasks::Delay(Core::TimeSpan::FromSeconds(1), Core::TimeKind::Scaled, token));
        if (!waited.Succeeded()) {
            // The view went: nothing of it is touched.
            co_return;
        }
        remaining -= 1;
    }
    if (Engine::AText* alert = _userMessageAlert.Get()) {
        alert->Object().SetActive(false);
    }
    // Looked up again, since the field may have gone during the waits and the pointer taken at the
    // top would then dangle.
    if (Engine::InputField* field = _messageText.Get()) {
        field->SetInteractable(true);
        if (Engine::RectTransform* area = field->TextViewport()) {
            area->Object().SetActive(true);
        }
    }
    _blockByTimer = false;
}

void AChatViewBase::OnNewMessage(const ChatMessagePtr& message) {
    GameChatListBase* list = _chatList.Get();
    if (_chatDisabled || list == nullptr || message == nullptr) {
        return;
    }
    const int count = list->Count();
    // A plain line that arrives while a priority line holds its place goes next to it, not over
    // it. A line with a delay of its own is never pinned behind another.
    const bool pinned = message->message_delay() == 0 && LocalNow() < _priorityMessageExpireTime && count > 0;
    // With five rows and the newest last, a plain line goes in at 5, or at 4 while the last row is
    // held; with the newest first it goes in at 0, or at 1.
    const int index = pinned ? (_setAsFirstSibling ? 1 : count - 1) : (_setAsFirstSibling ? 0 : count);
    list->AddItemAt(index, message);
    // A later priority line replaces the end time outright, even with an earlier one.
    if (message->message_delay() >= 1) {
        _priorityMessageExpireTime = LocalNow().AddSeconds(message->message_delay());
    }
}

void AChatViewBase::OnRemoveMessage(const ChatMessagePtr& message) {
    GameChatListBase* list = _chatList.Get();
    if (_chatDisabled || list == nullptr || !list->Data || message == nullptr) {
        return;
    }
    const auto& models = list->Data->List();
    for (std::size_t index = 0; index < models.size(); ++index) {
        // Matched by id, not by pointer. The search stops at the first match, as the removal may
        // change the list being walked; an unknown id changes nothing.
        if (models[index]->Message()->message_id() == message->message_id()) {
            list->OnRemoveItemRequested(static_cast<int>(index));
            return;
        }
    }
}

void AChatViewBase::ClearMessages() {
    if (GameChatListBase* list = _chatList.Get(); !_chatDisabled && list != nullptr) {
        list->Clear();
    }
}

// Pivot x 0 is the shown place and 1 the hidden one, a full panel width to the left.
void AChatViewBase::SlidePivot(float x) {
    if (Engine::RectTransform* rect = _rect.Get()) {
        Tween::DOPivot(*rect, {x, 0}, SwitchAnimationDuration);
    }
}

void AChatViewBase::HideChatPanel() {
    SlidePivot(1);
    // The flag changes at once, while the slide still takes its half second.
    _chatOnInitialPosition = false;
}

void AChatViewBase::ShowChatPanel() {
    SlidePivot(0);
    _chatOnInitialPosition = true;
}

void AChatViewBase::OnItemClicked(const ChatMessagePtr& message) {
    Framework::Log::Info("PersonalMute: onItemClicked");
    if (ChatMutePlayerView* panel = _chatMutePlayerView.Get()) {
        panel->Open(message);
    }
}

}  // namespace Tovak::Application::Views
