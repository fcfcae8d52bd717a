#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace Tovak::Support {

// How far the SDK has started; the client checks it once per frame until Initialised or Failed.
enum class InitialisationStatus { NotStarted = 0, Initialising = 1, Initialised = 2, Failed = 3 };

// The answer to a sent request: none on success, else the failure's reason.
struct TicketResponse {
    std::optional<std::string> errorReason;

    bool operator==(const TicketResponse&) const = default;
};

// A screen the SDK could not show (the desk by e-mail: no mail program took the mail), with the address
// the player can write to instead.
struct OpenFailure {
    std::string supportEmail;

    bool operator==(const OpenFailure&) const = default;
};

// The support desk's SDK object: one live copy per opening of support (a fresh copy after each close), with
// its interface part (the screens and their close) and its support part (the request form's fields and
// events). Events are raised on the main thread. The player's name and e-mail are never logged.
class ISupportDeskSdk {
public:
    virtual ~ISupportDeskSdk() = default;

    virtual InitialisationStatus Status() const = 0;
    virtual std::string GetUserName() const = 0;
    virtual std::string GetUserEmail() const = 0;

    // The interface part.
    virtual void OpenCreateRequest(std::string_view text) = 0;
    virtual void OpenHelpCenter() = 0;
    virtual Core::Event<>& Closed() = 0;
    // Raised, before Closed, when the asked screen could not be shown.
    virtual Core::Event<const OpenFailure&>& OpenFailed() = 0;

    // The support part.
    virtual Core::Event<>& SupportOpened() = 0;
    virtual Core::Event<const TicketResponse&>& TicketSent() = 0;
    // The custom-field table: "name,id" lines; none when the SDK has no table.
    virtual std::optional<std::string> CustomFieldsCsv() const = 0;
    // The request form's description input.
    virtual void SetDescription(std::string_view text) = 0;
    // Fields every request sent from the open screen carries, by field id.
    virtual void SetInvisibleCustomFields(const std::map<std::int64_t, std::string>& fields) = 0;

    // Clears the SDK's stored user data on this device.
    virtual void DeleteAllEndUserInfo() = 0;
};

}  // namespace Tovak::Support
