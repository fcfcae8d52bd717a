/*
 * Stands in for the support desk in tests, with no service behind it. The setters prepare what the
 * interface's getters return, while the opening, describing and deleting calls only append to
 * lists or raise counters that the test reads back. The two sides are not linked: opening a
 * request raises no event, so the test calls the Raise method it wants itself.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/support/ISupportDeskSdk.h"

namespace Tovak::Support {

// A scripted support desk: its status, user and field table are set by the test (Initialising, empty user,
// no table by default), and its events are raised at once by the Raise... calls. Every call is recorded.
class FakeSupportDeskSdk final : public ISupportDeskSdk {
public:
    void SetStatus(InitialisationStatus status) { status_ = status; }
    void SetUser(std::string name, std::string email);
    // Passing nullopt takes a table set earlier away again.
    void SetCustomFieldsCsv(std::optional<std::string> table) { table_ = std::move(table); }

    void RaiseSupportOpened() { supportOpened_.Raise(); }
    void RaiseTicketSent(const TicketResponse& response) { ticketSent_.Raise(response); }
    void RaiseClosed() { closed_.Raise(); }
    void RaiseOpenFailed(const OpenFailure& failure) { openFailed_.Raise(failure); }

    // The text of each create request, in order.
    const std::vector<std::string>& CreateRequests() const { return createRequests_; }
    int HelpCenterCount() const { return helpCenters_; }
    // The list accessors return references to the live lists, so later calls show up in them and
    // they are valid only as long as the fake is.
    const std::vector<std::string>& Descriptions() const { return descriptions_; }
    const std::vector<std::map<std::int64_t, std::string>>& InvisibleFields() const { return fields_; }
    int DeleteAllEndUserInfoCount() const { return deletes_; }

    InitialisationStatus Status() const override { return status_; }
    std::string GetUserName() const override { return userName_; }
    std::string GetUserEmail() const override { return userEmail_; }
    // Copies the text into a string of its own, so the caller's buffer may go once the call
    // returns.
    void OpenCreateRequest(std::string_view text) override { createRequests_.emplace_back(text); }
    void OpenHelpCenter() override { ++helpCenters_; }
    Core::Event<>& Closed() override { return closed_; }
    Core::Event<const OpenFailure&>& OpenFailed() override { return openFailed_; }
    Core::Event<>& SupportOpened() override { return supportOpened_; }
    Core::Event<const TicketResponse&>& TicketSent() override { return ticketSent_; }
    std::optional<std::string> CustomFieldsCsv() const override { return table_; }
    void SetDescription(std::string_view text) override { descriptions_.emplace_back(text); }
    void SetInvisibleCustomFields(const std::map<std::int64_t, std::string>& fields) override;
    // Only counts: the scripted user and the recorded fields stay as they were.
    void DeleteAllEndUserInfo() override { ++deletes_; }

private:
    InitialisationStatus status_ = InitialisationStatus::Initialising;
    std::string userName_;
    std::string userEmail_;
    // No table (nullopt) is distinct from a table that is an empty string.
    std::optional<std::string> table_;
    std::vector<std::string> createRequests_;
    int helpCenters_ = 0;
    std::vector<std::string> descriptions_;
    std::vector<std::map<std::int64_t, std::string>> fields_;
    int deletes_ = 0;
    Core::Event<> closed_;
    Core::Event<const OpenFailure&> openFailed_;
    Core::Event<> supportOpened_;
    Core::Event<const TicketResponse&> ticketSent_;
};

}  // namespace Tovak::Support
