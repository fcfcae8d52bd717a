#pragma once

#include <string>
#include <vector>

#include "platform/native/IUrlOpener.h"
#include "platform/native/UrlPolicy.h"

namespace Tovak::Native {

// Records the URLs asked for; refuses (and logs) what the policy refuses, as the local opener does.
class FakeUrlOpener final : public IUrlOpener {
public:
    explicit FakeUrlOpener(UrlPolicy policy = UrlPolicy());

    bool OpenUrl(std::string_view url) override;

    // Admitted URLs in order, also those that SetFails made fail.
    const std::vector<std::string>& Opened() const { return opened_; }
    const std::vector<std::string>& Refused() const { return refused_; }
    // Admitted URLs report failure, as when no program takes them.
    void SetFails(bool fails) { fails_ = fails; }

private:
    UrlPolicy policy_;
    std::vector<std::string> opened_;
    std::vector<std::string> refused_;
    bool fails_ = false;
};

}  // namespace Tovak::Native
