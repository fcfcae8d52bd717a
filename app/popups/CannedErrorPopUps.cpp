/*
 * Finds an error's fixed texts, icon and flags by using the numeric id as an index into a constant
 * table, so the order of the rows must match the values of the enum. The lookup returns a copy
 * whose string views point at literals, which live as long as the program. Ids outside the table
 * are caught before indexing and get a substitute row.
 */
#include "app/popups/CannedErrorPopUps.h"

#include <array>
#include <cstddef>

namespace Tovak::Application {
namespace {

using Framework::SystemIcon;

// Shared by rows 1 and 5, which differ only in the letter case of title and button, so an edit
// here changes both.
constexpr std::string_view TryAgainText =
    "Unable to connect with the server. Check your internet connection and try again.";

// By id, 0 to 17. Each row keeps its own case of title and button.
constexpr std::array<CannedErrorPopUp, 18> Rows = {{
    {"No Internet", "Please, make sure that Wi-Fi or mobile data is turned on, then try again.", "Ok",
     SystemIcon::ConnectionError, false, false},
    {"Connection Error", TryAgainText, "Try Again", SystemIcon::ConnectionError, true, false},
    {"Connection Lost", "Please try reloading the game!", "Reload", SystemIcon::ConnectionError, true, false},
    {"Error", "Something went wrong. Please try again.", "Ok", SystemIcon::GenericError, true, false},
    {"Error", "Sorry, something went wrong", "OK", SystemIcon::ConnectionError, true, false},
    {"Connection error", TryAgainText, "Try again", SystemIcon::ConnectionError, true, false},
    {"Banned", "You have been temporarily blocked from posting to chat due to spamming.\n\nTIME REMAINING:\n",
     "Ok", SystemIcon::Ban, false, false},
    {"Error", "The gift sending is currently unavailable.", "Ok", SystemIcon::GenericError, false, false},
    {"Error", "Minigame is currently unavailable. Try reload the game.", "Ok", SystemIcon::GenericError,
     false, false},
    {"Error", "Could not collect Daily Bonus.", "Ok", SystemIcon::GenericError, false, false},
    {"Error", "The Shop is currently unavailable.", "Ok", SystemIcon::GenericError, false, false},
    {"Error", "We could not complete your transaction. Please try again.", "Ok", SystemIcon::GenericError,
     false, false},
    {"Attention", "Your transaction was not completed. Please contact our support to resolve that issue.",
     "Contact Us", SystemIcon::GenericError, false, true},
    {"Restore failed", "Something went wrong during the purchases to restore the process. Please try again.",
     "Ok", SystemIcon::GenericError, false, false},
    {"Attention", "Something went wrong during granting you Moments Pack or Egg. Please contact support.",
     "Contact Us", SystemIcon::GenericError, false, true},
    {"Error", "Could not collect Reward.", "Ok", SystemIcon::GenericError, true, false},
    {"Invalid Player Name",
     "You have entered invalid player name, or it contains bad words. Please, try another name.", "Ok",
     SystemIcon::Warning, false, false},
    {"Error", "Could not collect Bankruptcy Protection Bonus.", "Ok", SystemIcon::GenericError, false, false},
}};

}  // namespace

CannedErrorPopUp FindCannedErrorPopUp(Framework::GenericErrorPopupId id) {
    const auto index = static_cast<std::size_t>(id);
    // The cast to an unsigned index turns a negative id into a huge number, and the test turns
    // away both ends: 17 picks the last row, while 18 and -1 take the fallback.
    if (static_cast<int>(id) < 0 || index >= Rows.size()) {
        // A copy, because Rows is constant: clearing the flag below leaves the real row as it is
        // for lookups by its own id. That id must itself lie inside the table.
        CannedErrorPopUp fallback =
            Rows[static_cast<std::size_t>(Framework::GenericErrorPopupId::SomethingWentWrongAndReload)];
        fallback.analytics = false;
        return fallback;
    }
    return Rows[index];
}

}  // namespace Tovak::Application
