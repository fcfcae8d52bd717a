/*
 * Lifts the list's clipping mask while the player drags and passes row taps on as an event. Both
 * drag handlers go through one timer, which is restarted on each step and puts the mask back when
 * it runs out. Disabling the list cancels that timer, so enabling it switches the mask on itself.
 */
#include "room/views/chat/AGameChatListView.h"

#include "platform/core/TimeSpan.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {

GameChatListBase::~GameChatListBase() = default;

void GameChatListBase::OnBeginDrag(Engine::PointerEventData& eventData) {
    HoldMaskOff();
    ChatListView::OnBeginDrag(eventData);
}

void GameChatListBase::OnDrag(Engine::PointerEventData& eventData) {
    HoldMaskOff();
    ChatListView::OnDrag(eventData);
}

void GameChatListBase::HoldMaskOff() {
    Engine::RectMask2D* mask = _rectMask.Get();
    if (mask == nullptr) {
        return;
    }
    mask->SetEnabled(false);
    // The timer of the step before must go first: with steps at 0 s and 2 s the mask returns at 5
    // s, not at 3 s.
    CancelMaskReturn();
    *maskReturn_ = Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(MaskReturnSeconds)).Subscribe([this](std::int64_t) {
        if (Engine::RectMask2D* held = _rectMask.Get()) {
            held->SetEnabled(true);
        }
    });
}

void GameChatListBase::CancelMaskReturn() {
    maskReturn_->Dispose();
    *maskReturn_ = Rx::Disposable();
}

void GameChatListBase::OnEnable() {
    ChatListView::OnEnable();
    if (Engine::RectMask2D* mask = _rectMask.Get()) {
        mask->SetEnabled(true);
    }
}

void GameChatListBase::OnDisable() {
    CancelMaskReturn();
    ChatListView::OnDisable();
}

void GameChatListBase::OnDestroy() {
    CancelMaskReturn();
    ChatListView::OnDestroy();
}

void GameChatListBase::OnViewsHolderCreated(ChatItemViewsHolder& holder) {
    // The cast relies on AGameChatListView, whose static_assert admits no other kind of row.
    static_cast<GameChatItemViewsHolder&>(holder).OnClicked(
        [this](const ChatMessagePtr& message) { itemClicked_->Raise(message); });
}

}  // namespace Tovak::Application::Views
