/*
 * Serves texts and flags from maps in memory. Loads and stores are logged whether or not they find
 * or change anything, while flags are kept without a log.
 */
#include "framework/contracts/testing/FakeKeyValueStorage.h"

namespace Tovak::Framework {

std::optional<std::string> FakeKeyValueStorage::LoadText(std::string_view key) {
    // Logged before the lookup, so a miss counts as a load too.
    loads.emplace_back(key);
    auto found = texts.find(key);
    if (found == texts.end()) {
        return std::nullopt;
    }
    return found->second;
}

void FakeKeyValueStorage::StoreText(std::string_view key, const std::optional<std::string>& json) {
    stores.push_back({std::string(key), json});
    if (json) {
        texts.insert_or_assign(std::string(key), *json);
    } else if (auto found = texts.find(key); found != texts.end()) {
        // Reached when no text is given, which is also how Delete arrives; removing an absent key
        // changes nothing but is still in `stores`.
        texts.erase(found);
    }
}

void FakeKeyValueStorage::ReportUnreadable(std::string_view key, std::string_view /*reason*/) {
    unreadable.emplace_back(key);
}

bool FakeKeyValueStorage::GetBool(std::string_view key, bool defaultValue) {
    auto found = flags.find(key);
    return found == flags.end() ? defaultValue : found->second;
}

void FakeKeyValueStorage::SetBool(std::string_view key, bool value) {
    flags.insert_or_assign(std::string(key), value);
}

}  // namespace Tovak::Framework
