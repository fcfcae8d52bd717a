/*
 * Joins the actions of a message's button into one callable, or gives a null function when there
 * are none.
 */
#include "social/inbox/InboxMessage.h"

namespace Tovak::Application {

std::function<void()> InboxMessage::OnClick() const {
    if (onClick.empty()) {
        return nullptr;
    }
    // The actions are copied, so the callable works without the message and misses actions added
    // later.
    return [actions = onClick] {
        for (const std::function<void()>& action : actions) {
            action();
        }
    };
}

}  // namespace Tovak::Application
