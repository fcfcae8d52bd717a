#pragma once

#include <memory>

namespace Tovak::Tasks {

namespace Detail {
class CancellationState;
struct CancellationCallback;
}  // namespace Detail

// A callback registered on a cancellation token. Disposing it (or destroying it) removes the
// callback, so a callback never outlives the registration that holds it. An empty registration
// holds nothing.
class [[nodiscard]] CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    ~CancellationTokenRegistration();
    CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration& operator=(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration(const CancellationTokenRegistration&) = delete;
    CancellationTokenRegistration& operator=(const CancellationTokenRegistration&) = delete;

    // Removes the callback unless it has already started; safe to call from inside the callback.
    void Dispose();

private:
    friend class CancellationToken;
    CancellationTokenRegistration(std::weak_ptr<Detail::CancellationState> state,
                                  std::shared_ptr<Detail::CancellationCallback> node);

    std::weak_ptr<Detail::CancellationState> state_;
    std::shared_ptr<Detail::CancellationCallback> node_;
};

}  // namespace Tovak::Tasks
