#pragma once

namespace Tovak::BingoClient {

// The daily allowance of bad bingo calls that are caught before they reach the server.
class IBadBingoPreventionService {
public:
    virtual ~IBadBingoPreventionService() = default;

    virtual int AllowedPreventionAttempts() const = 0;
    // May be -1.
    virtual int AvailablePreventionAttempts() const = 0;
    virtual bool IsPreventionAllowed() const = 0;
    // Spends one save and shows the warning.
    virtual void UsePreventionAttempt() = 0;
};

}  // namespace Tovak::BingoClient
