#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Liveness.h"
#include "platform/native/IUrlOpener.h"
#include "platform/support/ISupportDeskSdk.h"

namespace Tovak::Support {

// The support desk by e-mail: initialised in the next frame, with no user name or e-mail and a field table
// of the game's ticket fields. Opening a request (or the help centre) raises SupportOpened in the next
// frame; a frame later, with the description and hidden fields the service has set by then, it opens a mail
// to the support address through the URL opener (the subject "Support request", or "Help" for the help
// centre; the body the description and one "Name: value" line per hidden field). It raises Closed once the
// opener reports what became of the mail (at once when the opener could not take it); when no mail program
// took the mail it raises OpenFailed with the address first. The mail program sends the request, so
// TicketSent never fires. The address is never logged.
class LocalSupportDeskSdk final : public ISupportDeskSdk {
public:
    static constexpr std::string_view RequestSubject = "Support request";
    static constexpr std::string_view HelpSubject = "Help";

    LocalSupportDeskSdk(std::shared_ptr<Native::IUrlOpener> urlOpener, std::string supportEmail);

    // The field table's names, in order; their ids are their positions from 1.
    static const std::vector<std::string>& FieldNames();

    InitialisationStatus Status() const override { return status_; }
    std::string GetUserName() const override { return {}; }
    std::string GetUserEmail() const override { return {}; }
    void OpenCreateRequest(std::string_view text) override;
    void OpenHelpCenter() override;
    Core::Event<>& Closed() override { return closed_; }
    Core::Event<const OpenFailure&>& OpenFailed() override { return openFailed_; }
    Core::Event<>& SupportOpened() override { return supportOpened_; }
    Core::Event<const TicketResponse&>& TicketSent() override { return ticketSent_; }
    std::optional<std::string> CustomFieldsCsv() const override;
    void SetDescription(std::string_view text) override { description_ = std::string(text); }
    void SetInvisibleCustomFields(const std::map<std::int64_t, std::string>& fields) override {
        fields_ = fields;
    }
    void DeleteAllEndUserInfo() override {}

private:
    void Open(std::string subject, std::string_view description);
    void SendMail(const std::string& subject);
    void Settle(bool mailOpened);

    std::shared_ptr<Native::IUrlOpener> urlOpener_;
    std::string supportEmail_;
    InitialisationStatus status_ = InitialisationStatus::Initialising;
    std::string description_;
    std::map<std::int64_t, std::string> fields_;
    Core::Event<> closed_;
    Core::Event<const OpenFailure&> openFailed_;
    Core::Event<> supportOpened_;
    Core::Event<const TicketResponse&> ticketSent_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Support
