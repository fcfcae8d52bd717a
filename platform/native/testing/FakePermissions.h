#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/native/IPermissions.h"

namespace Tovak::Native {

// How the fake's dialog answers a request.
enum class PermissionReply { Grant, Deny, Defer };

// Scriptable permissions: nothing is granted until set or granted by a request; requests are
// answered by the scripted reply (Grant by default) in the next frame, or held (Defer) until the
// test calls Answer. A granted answer also grants the permission. Every request is recorded.
class FakePermissions final : public IPermissions {
public:
    void SetGranted(std::string_view permission, bool granted);
    void SetReply(std::string_view permission, PermissionReply reply);
    void SetNotificationsEnabled(bool enabled) { notificationsEnabled_ = enabled; }

    // Answers the held requests for the permission at once, in order; returns how many were held.
    std::size_t Answer(std::string_view permission, bool granted);
    std::size_t PendingCount() const { return pending_.size(); }
    // The permissions asked for, in order.
    const std::vector<std::string>& Requests() const { return requests_; }

    bool HasPermission(std::string_view permission) const override;
    void RequestPermission(std::string_view permission, Core::LivenessToken owner,
                           ResultCallback onResult) override;
    bool AreNotificationsEnabled() const override { return notificationsEnabled_; }

private:
    struct Pending {
        std::string permission;
        Core::LivenessToken owner;
        ResultCallback onResult;
    };
    void Deliver(const std::string& permission, const Core::LivenessToken& owner,
                 const ResultCallback& onResult, bool granted);

    std::map<std::string, bool, std::less<>> granted_;
    std::map<std::string, PermissionReply, std::less<>> replies_;
    std::vector<Pending> pending_;
    std::vector<std::string> requests_;
    bool notificationsEnabled_ = true;
    Core::Liveness alive_;
};

}  // namespace Tovak::Native
