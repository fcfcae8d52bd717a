#pragma once

#include <string>
#include <vector>

#include "platform/native/IUrlOpener.h"
#include "platform/native/UrlPolicy.h"

namespace Tovak::Native {

// Records the URLs asked for; refuses (and logs) what the policy refuses, as the local opener does. What
// became of a URL handed over is posted to the main thread at the call, so it reaches its caller in the
// next frame.
class FakeUrlOpener final : public IUrlOpener {
public:
    explicit FakeUrlOpener(UrlPolicy policy = UrlPolicy());

    bool OpenUrl(std::string_view url) override;
    bool OpenUrlAndReport(std::string_view url, Core::LivenessToken owner, OpenedCallback opened) override;

    // Admitted URLs in order, also those that SetFails made fail.
    const std::vector<std::string>& Opened() const { return opened_; }
    const std::vector<std::string>& Refused() const { return refused_; }
    // Admitted URLs report failure, as when no program takes them.
    void SetFails(bool fails) { fails_ = fails; }
    // Admitted URLs are handed over and then reported not opened, as when xdg-open finds no program.
    void SetFailsLater(bool fails) { failsLater_ = fails; }

private:
    UrlPolicy policy_;
    std::vector<std::string> opened_;
    std::vector<std::string> refused_;
    bool fails_ = false;
    bool failsLater_ = false;
};

}  // namespace Tovak::Native
