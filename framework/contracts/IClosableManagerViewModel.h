#pragma once

#include <memory>

#include "framework/contracts/IClosable.h"

namespace Tovak::Api {
class AndroidConfig;
}  // namespace Tovak::Api

namespace Tovak::Framework {

// The closables that the back key acts on, bound app-wide. The back key closes the most recently registered
// one (nothing when there is none); the manager does not keep a closable alive.
class IClosableManagerViewModel {
public:
    virtual ~IClosableManagerViewModel() = default;
    // Switches closing by the back key on (the start) or off (while the tutorial runs).
    virtual void SetClosableActive(bool active) = 0;
    // Appends the closable; a second registration adds a second entry.
    virtual void RegisterClosable(const std::shared_ptr<IClosable>& closable) = 0;
    // Removes the first entry of the closable; nothing when it has none.
    virtual void UnregisterClosable(const std::shared_ptr<IClosable>& closable) = 0;
    // The server's switches for the back key, from a log-in reply that carries them.
    virtual void SetAndroidConfig(const Api::AndroidConfig& config) = 0;
};

}  // namespace Tovak::Framework
