/*
 * Releases what a sink holds, once, whether the stream ends or the subscriber leaves. Both paths
 * set done_ before releasing, so a resource that arrives during or after the release is disposed
 * on arrival, and a nested End or Dispose returns at once.
 */
#include "platform/rx/Detail/Sink.h"

#include <algorithm>

namespace Tovak::Rx::Detail {

void SinkSubscription::SetUpstream(Disposable upstream) {
    if (done_) {
        upstream.Dispose();
        return;
    }
    upstream_ = std::move(upstream);
}

void SinkSubscription::ReleaseUpstream() {
    Disposable upstream = std::move(upstream_);
    upstream_ = Disposable();
    upstream.Dispose();
}

void SinkSubscription::Hold(std::uint64_t key, Disposable resource) {
    if (done_) {
        resource.Dispose();
        return;
    }
    resources_.emplace_back(key, std::move(resource));
}

void SinkSubscription::Drop(std::uint64_t key) {
    auto it =
        std::find_if(resources_.begin(), resources_.end(), [key](const auto& r) { return r.first == key; });
    if (it != resources_.end()) {
        resources_.erase(it);
    }
}

void SinkSubscription::Release(std::uint64_t key) {
    auto it =
        std::find_if(resources_.begin(), resources_.end(), [key](const auto& r) { return r.first == key; });
    if (it != resources_.end()) {
        // Moved out and erased before its dispose, which may change resources_ and so invalidate
        // the iterator.
        Disposable resource = std::move(it->second);
        resources_.erase(it);
        resource.Dispose();
    }
}

std::function<void()> SinkSubscription::TakeOnDispose() {
    auto action = std::move(onDispose_);
    onDispose_ = nullptr;
    return action;
}

void SinkSubscription::End() {
    if (done_) {
        return;
    }
    done_ = true;
    ReleaseAll();
    // An end drops the action uncalled; only Dispose runs it.
    onDispose_ = nullptr;
}

void SinkSubscription::Dispose() {
    if (done_) {
        return;
    }
    done_ = true;
    ReleaseAll();
    // Runs after the resources are released, and is taken out first, so onDispose_ is already
    // empty during the call.
    if (auto action = TakeOnDispose()) {
        action();
    }
}

void SinkSubscription::ReleaseAll() {
    // Taken out first: disposing one of them may come back here.
    Disposable upstream = std::move(upstream_);
    upstream_ = Disposable();
    auto resources = std::move(resources_);
    resources_.clear();
    upstream.Dispose();
    for (auto& resource : resources) {
        resource.second.Dispose();
    }
}

}  // namespace Tovak::Rx::Detail
