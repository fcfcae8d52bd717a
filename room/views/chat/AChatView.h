/*
 * Declares the chat panel in three layers: a base that holds the behaviour and knows the list only
 * by its base type, a template that ties it to a list and row type, and the concrete room panel.
 * Templates fill the public references, Init receives the services, and OnStart then connects the
 * two. Subclasses can change how lines are added or removed and how the panel shows or hides by
 * overriding the protected virtual methods, which the base's own event handlers call.
 */
#pragma once

#include <memory>
#include <string>

#include "bingo/contracts/ILuckyDaubService.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/ui/ScreenClickView.h"
#include "framework/views/ADisposableView.h"
#include "onboarding/contracts/IFeaturesUnlockService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "platform/core/DateTime.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"
#include "room/contracts/IChatViewModel.h"
#include "room/views/chat/AGameChatListView.h"
#include "room/views/chat/ChatAreaSelect.h"
#include "room/views/chat/ChatMutePlayerView.h"

namespace Tovak::Application::Views {

// The room's chat panel: the chat's lines mirrored into its list (the newest at one end, a priority line
// kept there for as long as it asks), the player's input with the room's cooldown, the ban pop-up, the
// panel sliding out to the left and back by its pivot, the sender panel on a row's tap, and the chat's
// level lock or its feature-unlock steps. The list's type is the subclass's (AChatView).
class AChatViewBase : public Framework::ADisposableView {
public:
    static constexpr float SwitchAnimationDuration = 0.5f;
    // Counted in seconds from the last tap on the locked input.
    static constexpr double LockHintSeconds = 1.3;
    static constexpr float LockedPlaceholderFontSize = 42;
    static constexpr float PlaceholderFontSize = 52;

    AChatViewBase() = default;
    // Written by hand, so it copies only the fields it names; a new public field needs a line
    // there and, if it is a reference, one in References below.
    AChatViewBase(const AChatViewBase& other);

    Engine::Ref<GameChatListBase> _chatList;
    Engine::Ref<ChatMutePlayerView> _chatMutePlayerView;
    Engine::Ref<Engine::InputField> _messageText;
    Engine::Ref<Engine::AText> _placeholderText;
    Engine::Ref<ChatAreaSelect> chatAreaSelect;
    Engine::Ref<ChatAreaSelect> disableChatAreaSelect;
    Engine::Ref<Engine::SceneObject> _infoLockLevel;
    Engine::Ref<Engine::AText> _infoLockLevelText;
    // True puts new lines at index 0, false after the last row; a held priority line shifts either
    // place by one.
    bool _setAsFirstSibling = false;
    // Stops lines from being added, removed or cleared in the list. The input and sending do not
    // look at it.
    bool _chatDisabled = false;
    Engine::Ref<Engine::Toggle> _toggleChatView;
    Engine::Ref<Engine::SceneObject> _stepShowMessageGraphics;
    Engine::Ref<Engine::Button> _stepShowMessageButton;
    Engine::Ref<Engine::SceneObject> _stepShowHistoryGraphics;
    Engine::Ref<Framework::ScreenClickView> _stepShowHistoryHintButton;
    Engine::Ref<Engine::SceneObject> _stepShowHistoryHandGraphics;
    Engine::Ref<Engine::Animator> _stepShowHistoryHandAnimator;
    Engine::Ref<Framework::ScreenClickView> _stepShowHistoryButton;
    Engine::Ref<Engine::AText> _userMessageAlert;
    using Level = Di::Level<AChatViewBase, Framework::ADisposableView>;
    using References = Engine::References<
        &AChatViewBase::_chatList, &AChatViewBase::_chatMutePlayerView, &AChatViewBase::_messageText,
        &AChatViewBase::_placeholderText, &AChatViewBase::chatAreaSelect, &AChatViewBase::disableChatAreaSelect,
        &AChatViewBase::_infoLockLevel, &AChatViewBase::_infoLockLevelText, &AChatViewBase::_toggleChatView,
        &AChatViewBase::_stepShowMessageGraphics, &AChatViewBase::_stepShowMessageButton,
        &AChatViewBase::_stepShowHistoryGraphics, &AChatViewBase::_stepShowHistoryHintButton,
        &AChatViewBase::_stepShowHistoryHandGraphics, &AChatViewBase::_stepShowHistoryHandAnimator,
        &AChatViewBase::_stepShowHistoryButton, &AChatViewBase::_userMessageAlert>;

    // Any of these may be null. Without the chat view model OnStart connects nothing; without one
    // of the others only the part that uses it is left out.
    void Init(Di::Optional<IChatViewModel> chatViewModel,
              Di::Optional<Framework::IGenericPopUpViewModel> genericPopUpViewModel,
              Di::Optional<IFeaturesUnlockService> featuresUnlockService,
              Di::Optional<IPostTutorialService> postTutorialService,
              Di::Optional<BingoClient::ILuckyDaubService> luckyDaubService);
    using Injection = Di::Method<&AChatViewBase::Init>;

    // Blank text and text sent during the cooldown are dropped without a notice.
    void SendMessage(std::string text);
    void ClearMessages();
    void StartFeatureUnlockFlow();
    void ChangeUnlockStepToViewHistory();
    // The text is ignored; the parameter is there to match the input's selection event.
    void ShowMessage(const std::string& text);
    void UnlockChat();

    // Tells where the panel is or is heading, as it changes when a slide begins.
    bool IsOnInitialPosition() const { return _chatOnInitialPosition; }
    bool IsCoolingDown() const { return _blockByTimer; }
    const Net::ChatGameConfig& ChatGameConfig() const { return _chatGameConfig; }

protected:
    void OnStart() override;
    void OnDestroy() override;
    // An override that does not call the base must look after the priority line's end time itself,
    // which is private to the base and set only there.
    virtual void OnNewMessage(const ChatMessagePtr& message);
    virtual void OnRemoveMessage(const ChatMessagePtr& message);
    virtual void HideChatPanel();
    virtual void ShowChatPanel();
    void OnItemClicked(const ChatMessagePtr& message);

    std::shared_ptr<IChatViewModel> _chatViewModel;
    std::shared_ptr<Framework::IGenericPopUpViewModel> _genericPopUpViewModel;
    std::shared_ptr<IFeaturesUnlockService> _featuresUnlockService;
    std::shared_ptr<IPostTutorialService> _postTutorialService;
    std::shared_ptr<BingoClient::ILuckyDaubService> _luckyDaubService;

private:
    // The token ends the wait early, and the input then stays locked, since the view is going.
    Tasks::Task<> Cooldown(float delay, Tasks::CancellationToken token);
    void SlidePivot(float x);
    void SetupFeatureUnlock();
    void SetupLevelLock();
    // Runs while the view lives: the connection ends with it.
    template <class TEvent, class THandler>
    void Follow(TEvent& event, THandler handler);
    void SetInputShown(bool shown);

    // While the clock is before this, the row at the newest end keeps its place against lines
    // without a delay.
    Core::DateTime _priorityMessageExpireTime;
    bool _chatOnInitialPosition = true;
    Engine::Ref<Engine::RectTransform> _rect;
    // True from the start of the unlock flow until the history button is tapped; it decides
    // whether OnDestroy must finish the animation.
    bool _featureUnlockAnimations = false;
    // Set by SendMessage and cleared only when Cooldown runs to its end.
    bool _blockByTimer = false;
    // Made in OnStart and null before it, so SendMessage must not be the first thing called on a
    // view.
    Engine::NotCopied<std::unique_ptr<Tasks::CancellationTokenSource>> _chatToken;
    Net::ChatGameConfig _chatGameConfig;
    // This and the next are set only while a level lock was found at the start; UnlockChat tests
    // both for null.
    Engine::NotCopied<std::shared_ptr<Core::EventConnection>> _unlockConnection;
    Engine::NotCopied<std::shared_ptr<Core::EventConnection>> _lockedSelect;
    // The running timer that hides the lock hint; a new tap replaces it.
    Engine::NotCopied<Rx::Disposable> _lockHint;
};

// A chat panel over its list and row types.
template <class TList, class THolder>
class AChatView : public AChatViewBase {
    // Pairing a list with another list's row type fails here, at compile time.
    static_assert(std::is_base_of_v<AGameChatListView<THolder>, TList>, "the list shows rows of the type");

public:
    // The cast is not tested at run time, so the template must put a TList into the base's
    // reference. An empty reference gives null.
    TList* ChatList() const { return static_cast<TList*>(_chatList.Get()); }
};

// The room's chat panel.
class ChatView final : public AChatView<GameChatListView, GameChatItemViewsHolder> {
public:
    using Level = Di::Level<ChatView, AChatViewBase>;
};

}  // namespace Tovak::Application::Views
