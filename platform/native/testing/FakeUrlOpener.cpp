/*
 * Sorts URLs into opened and refused by the policy, with two scripted failures: one at the call,
 * one in the later report.
 */
#include "platform/native/testing/FakeUrlOpener.h"

#include "platform/core/FrameLoop.h"

namespace Tovak::Native {

FakeUrlOpener::FakeUrlOpener(UrlPolicy policy) : policy_(std::move(policy)) {}

bool FakeUrlOpener::OpenUrl(std::string_view url) {
    if (!policy_.Admit(url)) {
        refused_.emplace_back(url);
        return false;
    }
    opened_.emplace_back(url);
    return !fails_;
}

bool FakeUrlOpener::OpenUrlAndReport(std::string_view url, Core::LivenessToken owner, OpenedCallback opened) {
    // A false return means the callback will never run.
    if (!OpenUrl(url)) {
        return false;
    }
    if (opened) {
        // The outcome is fixed now; SetFailsLater affects later calls only.
        Core::PostToMainThread(std::move(owner),
                               [opened = std::move(opened), taken = !failsLater_] { opened(taken); });
    }
    return true;
}

}  // namespace Tovak::Native
