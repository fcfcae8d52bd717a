/*
 * Stands in for a support desk by writing the request as an e-mail. Both opening methods go
 * through Open, which spreads the work over two posted steps: one raises SupportOpened, the next
 * has SendMail build the body and hand it to the URL opener. Settle then ends the opening by
 * raising Closed. The posted steps and the opener's report are bound to this object's liveness, so
 * they do nothing once it is destroyed.
 */
#include "platform/support/LocalSupportDeskSdk.h"

#include "platform/core/Console.h"
#include "platform/core/FrameLoop.h"
#include "platform/support/MailtoLink.h"

namespace Tovak::Support {

LocalSupportDeskSdk::LocalSupportDeskSdk(std::shared_ptr<Native::IUrlOpener> urlOpener,
                                         std::string supportEmail)
    : urlOpener_(std::move(urlOpener)), supportEmail_(std::move(supportEmail)) {
    Core::PostToMainThread(alive_.Token(), [this] { status_ = InitialisationStatus::Initialised; });
}

const std::vector<std::string>& LocalSupportDeskSdk::FieldNames() {
    static const std::vector<std::string> names = {"User",     "IDFV",      "Device",    "OS",
                                                   "TimeZone", "IDFA",      "Screen",    "Region",
                                                   "Version",  "Timestamp", "VIP Level", "Additional Info"};
    return names;
}

std::optional<std::string> LocalSupportDeskSdk::CustomFieldsCsv() const {
    std::string table;
    const auto& names = FieldNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Ids start at 1, so the table runs from "User,1" to "Additional Info,12". SendMail relies
        // on the same numbering.
        table += names[i] + "," + std::to_string(i + 1) + "\n";
    }
    return table;
}

void LocalSupportDeskSdk::OpenCreateRequest(std::string_view text) {
    Open(std::string(RequestSubject), text);
}

void LocalSupportDeskSdk::OpenHelpCenter() {
    Open(std::string(HelpSubject), "");
}

void LocalSupportDeskSdk::Open(std::string subject, std::string_view description) {
    // Stored before the event is raised, so a SetDescription made in answer to SupportOpened
    // replaces this text.
    description_ = std::string(description);
    Core::PostToMainThread(alive_.Token(), [this, subject = std::move(subject)] {
        supportOpened_.RaiseSafe();
        // What the service sets in answer to the opening goes into the mail.
        Core::PostToMainThread(alive_.Token(), [this, subject] { SendMail(subject); });
    });
}

void LocalSupportDeskSdk::SendMail(const std::string& subject) {
    std::string body = description_;
    const auto& names = FieldNames();
    for (const auto& [id, value] : fields_) {
        // The lower bound is tested before the cast, which would turn a negative id into a huge
        // number. Id 3 gives "Device", while 0 or 13 has no name and is written as the number
        // itself.
        const bool named = id >= 1 && static_cast<std::size_t>(id) <= names.size();
        // No line break is put before the first line when the description is empty.
        if (!body.empty()) {
            body += "\n";
        }
        body += (named ? names[static_cast<std::size_t>(id - 1)] : std::to_string(id)) + ": " + value;
    }
    // The desk's screen is the mail program: it closes once the opener knows whether a program took the mail.
    const bool handedOver = urlOpener_->OpenUrlAndReport(
        MailtoLink(supportEmail_, subject, body), alive_.Token(), [this](bool opened) { Settle(opened); });
    if (!handedOver) {
        Settle(false);
    }
}

void LocalSupportDeskSdk::Settle(bool mailOpened) {
    if (!mailOpened) {
        Core::Console::Warning("Support: the mail program could not be opened");
        openFailed_.RaiseSafe(OpenFailure{supportEmail_});
    }
    // Closed is raised whether or not the mail opened, so listeners can rely on it to end the
    // opening.
    closed_.RaiseSafe();
}

}  // namespace Tovak::Support
