/*
 * Polls the back key once per frame and passes a press to the most recently registered closable
 * that still exists. Registration order is the stack: items are appended, removed by identity and
 * read from the end. A press goes through two switches first, the server's setting and the local
 * active flag, and either one can swallow it.
 */
#include "app/native/NativeBackButtonService.h"

#include <algorithm>
#include <cstdint>

#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/World.h"
#include "platform/rx/Observable.h"
#include "protocol/common/AndroidConfig.pb.h"

namespace Tovak::Application {

void NativeBackButtonService::Initialize() {
    ADisposableService::Initialize();
    // The callback holds a bare this, so the subscription must end with the service, which AddTo
    // ensures. A frame without a current world is skipped.
    Rx::Observable<>::EveryUpdate()
        .Subscribe([this](std::int64_t) {
            const Engine::World* world = Engine::World::Current();
            if (world != nullptr && world->Input().BackKeyDown()) {
                OnBackKey();
            }
        })
        .AddTo(*DisposeWithService);
}

void NativeBackButtonService::RegisterClosable(const std::shared_ptr<Framework::IClosable>& closable) {
    _itemsToClose.push_back(closable);
}

void NativeBackButtonService::UnregisterClosable(const std::shared_ptr<Framework::IClosable>& closable) {
    auto found = std::find_if(_itemsToClose.begin(), _itemsToClose.end(),
                              [&](const std::weak_ptr<Framework::IClosable>& entry) {
                                  // Compares ownership rather than addresses, so an entry whose
                                  // object has already expired can still be matched. Just the
                                  // first match goes: after registering A, B, A, unregistering A
                                  // leaves B, A.
                                  return !entry.owner_before(closable) && !closable.owner_before(entry);
                              });
    if (found != _itemsToClose.end()) {
        _itemsToClose.erase(found);
    }
}

void NativeBackButtonService::SetAndroidConfig(const Api::AndroidConfig& config) {
    _backButtonTurnedOn = config.back_button_turned_on();
    Framework::Log::Info(
        Core::Format("#AndroidConfig BackButtonTurnedOn {0}", config.back_button_turned_on()));
}

void NativeBackButtonService::OnBackKey() {
    // With no configuration received yet, the key counts as turned on.
    if (_backButtonTurnedOn.has_value() && !*_backButtonTurnedOn) {
        return;
    }
    if (!_active) {
        return;
    }
    // Pruning comes before the emptiness check, so the last entry is known to be alive when it is
    // locked below. With A alive and a later B destroyed, the press closes A.
    std::erase_if(_itemsToClose,
                  [](const std::weak_ptr<Framework::IClosable>& entry) { return entry.expired(); });
    if (_itemsToClose.empty()) {
        return;
    }
    // Held while it closes: closing may unregister it or drop the owner's last reference.
    std::shared_ptr<Framework::IClosable> last = _itemsToClose.back().lock();
    last->Close();
}

}  // namespace Tovak::Application
