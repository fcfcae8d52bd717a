/*
 * Stores the scripted user and keeps each set of invisible fields as its own entry, without
 * merging it into earlier ones.
 */
#include "platform/support/testing/FakeSupportDeskSdk.h"

namespace Tovak::Support {

void FakeSupportDeskSdk::SetUser(std::string name, std::string email) {
    userName_ = std::move(name);
    userEmail_ = std::move(email);
}

void FakeSupportDeskSdk::SetInvisibleCustomFields(const std::map<std::int64_t, std::string>& fields) {
    fields_.push_back(fields);
}

}  // namespace Tovak::Support
