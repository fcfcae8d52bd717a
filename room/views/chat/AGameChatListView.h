#pragma once

#include <memory>
#include <type_traits>

#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/widgets/RectMask2D.h"
#include "platform/rx/Disposable.h"
#include "room/views/chat/ChatListView.h"

namespace Tovak::Application::Views {

// A chat list the player taps and drags: a tap on a row raises ItemClicked with its line, and a drag lets
// the rows show past the list's mask until 3 s after its last step.
class GameChatListBase : public ChatListView {
public:
    static constexpr double MaskReturnSeconds = 3;

    using ChatListView::ChatListView;
    GameChatListBase(const GameChatListBase& other) : ChatListView(other), _rectMask(other._rectMask) {}
    ~GameChatListBase() override;

    Engine::Ref<Engine::RectMask2D> _rectMask;
    using Level = Di::Level<GameChatListBase, ChatListView>;
    using References = Engine::References<&GameChatListBase::_rectMask>;

    Core::Event<const ChatMessagePtr&>& ItemClicked() { return *itemClicked_; }

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnViewsHolderCreated(ChatItemViewsHolder& holder) override;

private:
    void HoldMaskOff();
    void CancelMaskReturn();

    Engine::NotCopied<Core::Event<const ChatMessagePtr&>> itemClicked_;
    Engine::NotCopied<Rx::Disposable> maskReturn_;
};

// A chat list of a row type: a GameChatItemViewsHolder or a subclass.
template <class THolder>
class AGameChatListView : public GameChatListBase {
    static_assert(std::is_base_of_v<GameChatItemViewsHolder, THolder>,
                  "the rows of a game chat list are GameChatItemViewsHolder");

public:
    using GameChatListBase::GameChatListBase;

protected:
    std::unique_ptr<ChatItemViewsHolder> MakeViewsHolder() override { return std::make_unique<THolder>(); }
};

// The room chat's list.
class GameChatListView final : public AGameChatListView<GameChatItemViewsHolder> {
public:
    using AGameChatListView::AGameChatListView;
};

}  // namespace Tovak::Application::Views
