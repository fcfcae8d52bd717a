/*
 * Wraps a function as a disposable that runs it at most once, and passes handles on to a composite
 * or a liveness token.
 */
#include "platform/rx/Disposable.h"

#include "platform/rx/CompositeDisposable.h"

namespace Tovak::Rx {

namespace {

class ActionDisposable final : public IDisposable {
public:
    explicit ActionDisposable(std::function<void()> action) : action_(std::move(action)) {}

    void Dispose() override {
        // Taken out first, so that a dispose from inside the action does nothing.
        auto action = std::move(action_);
        // A moved-from std::function has an unspecified state, so this reset is what makes a
        // second Dispose find nothing.
        action_ = nullptr;
        if (action) {
            action();
        }
    }

private:
    std::function<void()> action_;
};

}  // namespace

Disposable Disposable::Create(std::function<void()> action) {
    return Disposable(std::make_shared<ActionDisposable>(std::move(action)));
}

const Disposable& Disposable::AddTo(CompositeDisposable& composite) const {
    composite.Add(*this);
    return *this;
}

const Disposable& Disposable::AddTo(const Core::LivenessToken& owner) const {
    // For an empty handle this passes a null pointer.
    owner.DisposeOnDeath(impl_);
    return *this;
}

}  // namespace Tovak::Rx
