#pragma once

#include <string>
#include <vector>

#include "framework/analytics/AnalyticsEvent.h"
#include "net/tests/SessionTestSupport.h"

namespace Tovak::Application::Testing {

// The storage the session uses at the moment: the fixture makes a new one with each session, and services
// made before it must reach the one the session sees.
class SessionStorage final : public Framework::IKeyValueStorage {
public:
    explicit SessionStorage(const std::shared_ptr<Framework::PreferencesKeyValueStorage>& current)
        : current_(current) {}
    std::optional<std::string> LoadText(std::string_view key) override { return current_->LoadText(key); }
    void StoreText(std::string_view key, const std::optional<std::string>& json) override {
        current_->StoreText(key, json);
    }
    void Delete(std::string_view key) override { current_->Delete(key); }
    void ReportUnreadable(std::string_view key, std::string_view reason) override {
        current_->ReportUnreadable(key, reason);
    }
    bool GetBool(std::string_view key, bool defaultValue) override {
        return current_->GetBool(key, defaultValue);
    }
    void SetBool(std::string_view key, bool value) override { current_->SetBool(key, value); }
    int GetInt(std::string_view key, int defaultValue) override {
        return current_->GetInt(key, defaultValue);
    }
    void SetInt(std::string_view key, int value) override { current_->SetInt(key, value); }

private:
    const std::shared_ptr<Framework::PreferencesKeyValueStorage>& current_;
};

// The REST session on the loopback server (see SessionTest), with the analytics events it captured.
class ShellSessionTest : public Net::Testing::SessionTest {
protected:
    // Each analytics event sent since the last clear, in its text form ("hook, [[key: value]]").
    std::vector<std::string> Analytics() const {
        std::vector<std::string> events;
        for (const auto& entry : log->Entries()) {
            if (const auto* event = entry.event.message.As<Framework::AnalyticsEvent>()) {
                events.push_back(event->ToString());
            }
        }
        return events;
    }
    // The names of those events.
    std::vector<std::string> Hooks() const {
        std::vector<std::string> hooks;
        for (const std::string& event : Analytics()) {
            hooks.push_back(event.substr(0, event.find(',')));
        }
        return hooks;
    }
    void ClearLog() { log->Clear(); }

    std::shared_ptr<Framework::IKeyValueStorage> sessionStorage = std::make_shared<SessionStorage>(storage);
};

}  // namespace Tovak::Application::Testing
