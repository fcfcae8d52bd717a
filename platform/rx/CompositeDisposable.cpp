/*
 * Forwards each call to a shared State that holds the entries. The composite and the handles from
 * AsDisposable own that State together, so a handle may outlive the composite; by then the State
 * is disposed, and disposing it again does nothing.
 */
#include "platform/rx/CompositeDisposable.h"

#include <vector>

namespace Tovak::Rx {

class CompositeDisposable::State final : public IDisposable {
public:
    void Add(Disposable item) {
        if (disposed_) {
            item.Dispose();
            return;
        }
        items_.push_back(std::move(item));
    }

    void Clear() {
        // Taken out first: an entry's dispose may add to or clear this list again.
        std::vector<Disposable> items;
        items.swap(items_);
        for (const auto& item : items) {
            item.Dispose();
        }
    }

    void Dispose() override {
        if (disposed_) {
            return;
        }
        // Set before Clear, so that an entry added by another entry's dispose is disposed at once
        // instead of staying in a list that nobody clears again.
        disposed_ = true;
        Clear();
    }

    bool IsDisposed() const { return disposed_; }
    std::size_t Count() const { return items_.size(); }

private:
    bool disposed_ = false;
    std::vector<Disposable> items_;
};

CompositeDisposable::CompositeDisposable() : state_(std::make_shared<State>()) {}
CompositeDisposable::~CompositeDisposable() {
    state_->Dispose();
}

void CompositeDisposable::Add(Disposable item) {
    state_->Add(std::move(item));
}
void CompositeDisposable::Clear() {
    state_->Clear();
}
void CompositeDisposable::Dispose() {
    state_->Dispose();
}
bool CompositeDisposable::IsDisposed() const {
    return state_->IsDisposed();
}
std::size_t CompositeDisposable::Count() const {
    return state_->Count();
}
Disposable CompositeDisposable::AsDisposable() const {
    return Disposable(state_);
}

}  // namespace Tovak::Rx
