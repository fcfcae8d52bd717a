/*
 * Plays the permission dialog from a script: a request is recorded, matched with its reply, and
 * then either posted to the main thread or held for Answer. Both paths end in Deliver, which
 * updates the granted state and calls back.
 */
#include "platform/native/testing/FakePermissions.h"

#include "platform/core/FrameLoop.h"

namespace Tovak::Native {

void FakePermissions::SetGranted(std::string_view permission, bool granted) {
    granted_.insert_or_assign(std::string(permission), granted);
}

void FakePermissions::SetReply(std::string_view permission, PermissionReply reply) {
    replies_.insert_or_assign(std::string(permission), reply);
}

bool FakePermissions::HasPermission(std::string_view permission) const {
    const auto it = granted_.find(permission);
    return it != granted_.end() && it->second;
}

void FakePermissions::RequestPermission(std::string_view permission, Core::LivenessToken owner,
                                        ResultCallback onResult) {
    requests_.emplace_back(permission);
    const auto it = replies_.find(permission);
    // Read at the time of the request, so a later SetReply does not alter an answer already
    // posted.
    const PermissionReply reply = it == replies_.end() ? PermissionReply::Grant : it->second;
    if (reply == PermissionReply::Defer) {
        pending_.push_back({std::string(permission), std::move(owner), std::move(onResult)});
        return;
    }
    // Bound to the fake too: the answer also updates its state.
    Core::PostToMainThread(alive_.Token(), [this, permission = std::string(permission),
                                            owner = std::move(owner), onResult = std::move(onResult), reply] {
        Deliver(permission, owner, onResult, reply == PermissionReply::Grant);
    });
}

std::size_t FakePermissions::Answer(std::string_view permission, bool granted) {
    std::vector<Pending> answered;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->permission == permission) {
            // Matching requests leave the held list before any callback runs. A callback may
            // therefore request again, which appends to pending_, without disturbing the loop
            // below.
            answered.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& request : answered) {
        Deliver(request.permission, request.owner, request.onResult, granted);
    }
    return answered.size();
}

void FakePermissions::Deliver(const std::string& permission, const Core::LivenessToken& owner,
                              const ResultCallback& onResult, bool granted) {
    // The grant is stored before the callback, so HasPermission is already true inside it, and it
    // is stored even when the owner is gone. A denial leaves an earlier grant in place.
    if (granted) {
        SetGranted(permission, true);
    }
    if (onResult && owner.IsAlive()) {
        onResult(granted);
    }
}

}  // namespace Tovak::Native
