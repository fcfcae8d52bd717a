/*
 * Builds and keeps the inbox rows of the session and publishes how many are unread. Operators'
 * records enter through ReceiveNewMessage, from the start-up fetch or a push, and rewards through
 * TryAddToInbox; both pass over an id already held, build a row and hand it to Add. A click runs
 * the row's actions, which lead to OnMessageClick, where the row is removed or marked read and the
 * count is renewed. Subscriptions are kept in DisposeWithService, and the button actions check a
 * liveness token before they touch the service.
 */
#include "social/inbox/InboxService.h"

#include <stdexcept>
#include <utility>

#include "app/contracts/IPlayerViewModel.h"
#include "app/contracts/ISupportService.h"
#include "framework/logging/Log.h"
#include "net/IApplicationApiService.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/ui/RichText.h"
#include "platform/rx/operators/Time.h"
#include "protocol/api/ReadPlayerMessageResponse.pb.h"
#include "protocol/api/UnreadPlayerMessagesResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/PlayerMessageData.pb.h"
#include "social/contracts/popups/ISocialPopUps.h"
#include "social/inbox/InboxMessage.h"
#include "social/inbox/UnreadPlayerMessages.h"

namespace Tovak::Application {
namespace {

using Framework::Log;

constexpr std::string_view PlayerNamePlaceholder = "{player_name}";
constexpr const char* AnnouncementIcon = "Popup_Inbox_Icon_Anouncement";

void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    // The search goes on behind the inserted text, so a name that itself contains the placeholder
    // is not replaced again and the loop ends. The searched text must not be empty, as an empty
    // one is found at every position.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

InboxService::InboxService(Dependencies dependencies) : deps_(std::move(dependencies)) {}

void InboxService::Initialize() {
    ADisposableService::Initialize();
    // The list and the counter are made anew before the fetch starts, because the reply's handler
    // adds to them.
    messages_ = MessageList();
    newMessages_ = Rx::ReactiveProperty<int>(0);
    const Core::LivenessToken alive = alive_.Token();
    DisposeWithService->Add(FetchUnreadPlayerMessages(
        *deps_.Api, *deps_.Player, [this, alive](const Api::UnreadPlayerMessagesResponse& reply) {
            if (!alive.IsAlive()) {
                return;
            }
            // Each record stands alone: one the client cannot read is skipped and the batch goes on.
            for (const Api::PlayerMessageData& record : reply.messages()) {
                ReceiveNewMessage(record);
            }
            // Raised only after the loop, so the rows of the start-up batch are built with false
            // and those that come later with true. A message pushed before this reply is still
            // built with false.
            addToBegin_ = true;
        }));
}

void InboxService::Dispose() {
    ADisposableService::Dispose();
    messages_.Dispose();
    newMessages_.Dispose();
}

void InboxService::ShowPopup() {
    DisposeWithService->Add(deps_.PopUps->ShowInboxPopupView().Subscribe([](const Rx::Unit&) {}));
}

bool InboxService::TryAddToInbox(const Api::BonusReward& reward,
                                 std::function<Rx::Observable<Rx::Unit>()> makeStep) {
    // A reward already held counts as taken: the caller gets true, no second row appears and the
    // new makeStep is dropped.
    if (Holds(reward.reward_id())) {
        return true;
    }
    auto message = std::make_shared<InboxMessage>();
    if (!FillRewardMessage(reward, deps_.Cards, *message)) {
        return false;
    }
    message->messageId = reward.reward_id();
    message->deleteAfterRead = true;
    message->addToBegin = addToBegin_;
    if (!makeStep) {
        // A reward without a step gets one that emits a single unit at once, so the click below
        // still reaches OnMessageClick.
        makeStep = [] { return Rx::Observable<>::ReturnUnit(); };
    }
    // The row owns this action, so a shared pointer in the capture would form a cycle and keep the
    // row in memory after its removal.
    const std::weak_ptr<InboxMessage> weak = message;
    message->onClick.push_back(WhileAlive([this, weak, makeStep = std::move(makeStep)] {
        // The step is made anew for each click, and the row is removed only when it emits. An
        // error is logged and leaves the row in place, so the player can click again.
        DisposeWithService->Add(makeStep().Subscribe(
            [this, weak](const Rx::Unit&) {
                if (const std::shared_ptr<InboxMessage> clicked = weak.lock()) {
                    OnMessageClick(clicked);
                }
            },
            [](std::exception_ptr error) { Log::Error(std::move(error)); }));
    }));
    Add(message);
    return true;
}

void InboxService::ReceiveNewMessage(const Api::PlayerMessageData& received) {
    if (Holds(received.id())) {
        return;
    }
    // The argument is const and the text may need the player's name, so the work goes on with a
    // copy, which the pop-ups are given as well.
    Api::PlayerMessageData record = received;
    if (record.message().find(PlayerNamePlaceholder) != std::string::npos) {
        std::string text = record.message();
        // The name is escaped so that markup characters a player puts in it are shown as text and
        // do not format the message.
        ReplaceAll(text, PlayerNamePlaceholder, Engine::RichText::Escape(deps_.PlayerView->Name()));
        record.set_message(std::move(text));
    }
    std::optional<Core::DateTime> expireAt;
    if (!record.expires_at().empty()) {
        expireAt = Core::DateTime::TryParseIso(record.expires_at());
        if (!expireAt) {
            Log::Error("Player message with id " + record.id() + " has an unreadable expires_at \"" +
                       record.expires_at() + "\"; it is kept without an expiry");
        } else if (*expireAt <= Core::FrameLoop::Main().Clock().UtcNow()) {
            // An expiry equal to the present moment counts as past too, and the record never
            // becomes a row.
            Log::Debug("Player message with id " + record.id() + " expired");
            return;
        }
    }
    std::shared_ptr<InboxMessage> message;
    try {
        message = BuildOperatorMessage(record);
    } catch (const std::out_of_range&) {
        // An unknown type costs only this record: the exception stops here and does not reach the
        // fetch or push handler that delivered it.
        Log::Error(std::current_exception());
        return;
    }
    // Set before Add, so that whoever watches the list sees the row with its expiry.
    message->expireAt = expireAt;
    Add(message);
    // An expiry ten minutes ahead gives a timer of about ten minutes, which then removes the row
    // whether it was read or not.
    if (expireAt) {
        // The timer keeps the message: one acted on before its expiry is reported as already removed.
        DisposeWithService->Add(Rx::Observable<>::Timer(*expireAt - Core::FrameLoop::Main().Clock().UtcNow(),
                                                        Core::TimeKind::Wall)
                                    .Subscribe([this, message](std::int64_t) { RemoveMessage(message); }));
    }
}

std::shared_ptr<InboxMessage> InboxService::BuildOperatorMessage(const Api::PlayerMessageData& record) {
    // Guards the cast to InboxMessageType below, which would take any number without complaint.
    if (record.type() < Api::player_message_direct || record.type() > Api::player_message_emergency) {
        throw std::out_of_range("Player message with id " + record.id() + " has the unknown type " +
                                std::to_string(static_cast<int>(record.type())));
    }
    auto message = std::make_shared<InboxMessage>();
    message->messageId = record.id();
    // The cast relies on both enums numbering the types alike; a type added to one needs the same
    // number in the other.
    message->messageType = static_cast<InboxMessageType>(record.type());
    message->read = record.read();
    message->deleteAfterRead = record.delete_after_read();
    message->addToBegin = addToBegin_;
    message->message = record.message();

    const std::weak_ptr<InboxMessage> weak = message;
    const Core::LivenessToken alive = alive_.Token();
    // The pop-ups' close action: the message counts as acted on.
    const ISocialPopUps::Action onClose = [this, alive, weak] {
        // The pop-up may close after the service has ended, so the token is checked here. The
        // markRead action below needs no check of its own, because it runs only inside WhileAlive.
        if (const std::shared_ptr<InboxMessage> closed = weak.lock(); closed && alive.IsAlive()) {
            OnMessageClick(closed);
        }
    };
    const auto markRead = [this, weak, id = record.id()] {
        // The id is captured by value, so the server is told even when the row has already gone.
        MarkReadOnServer(id);
        if (const std::shared_ptr<InboxMessage> clicked = weak.lock()) {
            OnMessageClick(clicked);
        }
    };
    switch (record.type()) {
        case Api::player_message_direct:
        case Api::player_message_emergency: {
            // An emergency message is listed as a direct one; the cast above would have kept its
            // own type.
            message->messageType = InboxMessageType::Direct;
            message->textureName = AnnouncementIcon;
            message->buttonName = "Read";
            const auto show = [this, record, onClose] {
                DisposeWithService->Add(
                    deps_.PopUps->ShowPlayerMessagePopup(record, onClose).Subscribe([](const Rx::Unit&) {}));
            };
            // A bypass record opens its pop-up at once, while the row is still being built. The
            // row goes into the inbox all the same, but without a button action; closing the
            // pop-up is what marks it as acted on.
            if (record.inbox_bypass()) {
                show();
            } else {
                message->onClick.push_back(WhileAlive(show));
            }
            break;
        }
        case Api::player_message_host_cameo:
            message->textureName = record.host_id();
            message->buttonName = "Watch";
            message->buttonSprite = true;
            message->onClick.push_back(WhileAlive([this, record, onClose] {
                DisposeWithService->Add(
                    deps_.PopUps->ShowHostCameoPopUp(record, onClose).Subscribe([](const Rx::Unit&) {}));
            }));
            break;
        case Api::player_message_news:
        case Api::player_message_announcement:
        case Api::player_message_maintenance:
            message->title = record.title();
            // The record's own image comes first. Without one, maintenance has an icon of its own,
            // while news and announcements share the other.
            message->textureName = !record.image_url().empty() ? record.image_url()
                                   : record.type() == Api::player_message_maintenance
                                       ? "Popup_Inbox_Icon_Maintenance"
                                       : AnnouncementIcon;
            message->onClick.push_back(WhileAlive(markRead));
            break;
        case Api::player_message_goods_giveaway:
        case Api::player_message_cash_giveaway:
            message->textureName = record.type() == Api::player_message_goods_giveaway
                                       ? "Popup_Inbox_Icon_Tshirtpng"
                                       : "Popup_Inbox_Icon_Cash";
            message->buttonName = "Contact us";
            message->onClick.push_back(WhileAlive([this, markRead] {
                // Opening support counts as reading the message, so the same click also updates
                // the server and the row.
                deps_.Support->OpenSupport();
                markRead();
            }));
            break;
        default:
            break;
    }
    return message;
}

void InboxService::Add(const std::shared_ptr<InboxMessage>& message) {
    messages_.Add(message);
    CountUnread();
}

void InboxService::OnMessageClick(const std::shared_ptr<InboxMessage>& message) {
    if (message->deleteAfterRead) {
        RemoveMessage(message);
    } else {
        message->read = true;
    }
    // Needed for the branch that marks the row read; after a removal it repeats the count made in
    // RemoveMessage, with the same result.
    CountUnread();
}

void InboxService::RemoveMessage(const std::shared_ptr<InboxMessage>& message) {
    // A click and the expiry timer can both ask for the same row to go, so a miss is only a
    // warning and leaves the count as it is.
    if (!messages_.Remove(message)) {
        Log::Warn("message with id " + message->messageId + " already removed!");
        return;
    }
    CountUnread();
}

void InboxService::MarkReadOnServer(const std::string& id) {
    // The click does not wait for the server: the reply and an error are both dropped, and the
    // local row changes either way.
    DisposeWithService->Add(deps_.Api->ReadDirectMessage(id).Subscribe(
        [](const std::shared_ptr<Api::ReadPlayerMessageResponse>&) {}, [](std::exception_ptr) {}));
}

void InboxService::CountUnread() {
    // Counted from scratch each time, so the number cannot drift from the list: three rows of
    // which one is read publish 2.
    int unread = 0;
    for (const std::shared_ptr<IInboxMessage>& message : messages_) {
        unread += message->Read() ? 0 : 1;
    }
    newMessages_.SetValue(unread);
}

// Looks only at rows still in the list, so an id whose row was removed can be added again.
bool InboxService::Holds(const std::string& id) const {
    for (const std::shared_ptr<IInboxMessage>& message : messages_) {
        if (message->MessageId() == id) {
            return true;
        }
    }
    return false;
}

std::function<void()> InboxService::WhileAlive(std::function<void()> action) const {
    // The token is copied into the callable, so it can be asked after the service is gone, when
    // the service's own members must not be touched.
    return [alive = alive_.Token(), action = std::move(action)] {
        if (alive.IsAlive()) {
            action();
        }
    };
}

}  // namespace Tovak::Application
