#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/contracts/IKeyValueStorage.h"

namespace Tovak::Framework {

// Keeps the texts and flags in memory and records every store (key and text, none for a delete) and every
// unreadable report, for tests to read; `texts` may be filled directly to script what loads.
class FakeKeyValueStorage : public IKeyValueStorage {
public:
    struct StoreCall {
        std::string key;
        std::optional<std::string> json;
    };

    std::optional<std::string> LoadText(std::string_view key) override;
    void StoreText(std::string_view key, const std::optional<std::string>& json) override;
    void ReportUnreadable(std::string_view key, std::string_view reason) override;
    bool GetBool(std::string_view key, bool defaultValue) override;
    void SetBool(std::string_view key, bool value) override;
    void Delete(std::string_view key) override { StoreText(key, std::nullopt); }
    int GetInt(std::string_view key, int defaultValue) override {
        auto found = ints.find(key);
        return found == ints.end() ? defaultValue : found->second;
    }
    void SetInt(std::string_view key, int value) override { ints.insert_or_assign(std::string(key), value); }

    std::map<std::string, bool, std::less<>> flags;
    std::map<std::string, int, std::less<>> ints;
    std::map<std::string, std::string, std::less<>> texts;
    std::vector<std::string> loads;
    std::vector<StoreCall> stores;
    std::vector<std::string> unreadable;
};

}  // namespace Tovak::Framework
