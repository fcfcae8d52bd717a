#include "platform/native/testing/FakeUrlOpener.h"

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

}  // namespace Tovak::Native
