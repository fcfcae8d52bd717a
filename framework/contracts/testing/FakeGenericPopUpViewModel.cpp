/*
 * Writes generic pop-ups as text into `shown` and answers with the shared `result`, so one field
 * decides how all of them end. Texts are built at call time, so a discarded stream still leaves a
 * line. Callbacks are treated in two ways: `beforeOpen` runs at once, while confirm, cancel and
 * close actions are stored for the test to call, a new one replacing the last.
 */
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"

#include <utility>

namespace Tovak::Framework {

namespace {

// A comma goes in only once some text has been collected, so leading empty texts vanish while
// later ones keep their place: "", "a", "b" gives "a, b", but "a", "", "b" gives "a, , b".
std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) {
        joined += (joined.empty() ? "" : ", ") + text;
    }
    return joined;
}

}  // namespace

// `errorIds` is filled by this overload alone; the one taking a message adds to `shown` only. An
// empty list leaves the text ending in ": ".
Rx::Observable<Rx::Unit> FakeGenericPopUpViewModel::ShowErrorPopUp(GenericErrorPopupId id,
                                                                   std::vector<std::string> values) {
    errorIds.push_back(id);
    shown.push_back("Error " + std::string(ToString(id)) + ": " + Joined(values));
    return result;
}

Rx::Observable<Rx::Unit> FakeGenericPopUpViewModel::ShowErrorPopUp(std::string message,
                                                                   std::shared_ptr<Engine::Sprite> /*icon*/,
                                                                   std::string title,
                                                                   std::string okButtonText,
                                                                   bool openSupportOnConfirm) {
    // The title is put ahead of the message, unlike in the parameters. The icon is not recorded.
    shown.push_back("Error: " + Joined({title, message, okButtonText}) +
                    (openSupportOnConfirm ? " (opens support)" : ""));
    return result;
}

Rx::Observable<Rx::Unit> FakeGenericPopUpViewModel::ShowInfoPopUp(std::string title, std::string text,
                                                                  std::optional<std::string> buttonText,
                                                                  std::function<void()> beforeOpen) {
    // Run before the line is added, so anything the callback shows itself comes earlier in
    // `shown`. An empty function is skipped, as calling one would throw.
    if (beforeOpen) {
        beforeOpen();
    }
    shown.push_back("Info: " + Joined({title, text, buttonText.value_or("")}));
    return result;
}

Rx::Observable<Rx::Unit> FakeGenericPopUpViewModel::ShowCountdownInfoPopUp(std::string title,
                                                                           std::function<std::string()> text,
                                                                           std::string buttonText) {
    // The text function is called once here, and this must come before the move below, which
    // leaves `text` unspecified. The stored function lets a test ask for the text again later.
    shown.push_back("Info: " + Joined({title, text ? text() : std::string(), buttonText}));
    lastCountdownText = std::move(text);
    return result;
}

Rx::Observable<Rx::Unit> FakeGenericPopUpViewModel::WaitForAllPopUps() {
    shown.push_back("WaitForAll");
    return result;
}

Rx::Observable<Rx::Unit> FakeGenericPopUpViewModel::ShowDeleteAccount() {
    shown.push_back("DeleteAccount");
    return result;
}

Rx::Observable<Rx::Unit> FakeGenericPopUpViewModel::ShowChoosePopUp(
    std::string title, std::string description, std::function<void()> confirmAction,
    std::string confirmButtonText, std::function<void()> cancelAction, std::string closeButtonText,
    std::function<void()> beforeOpen) {
    if (beforeOpen) {
        beforeOpen();
    }
    // Stored even when empty, so a test checks before calling; an earlier pop-up's actions are
    // dropped.
    lastConfirmAction = std::move(confirmAction);
    lastCancelAction = std::move(cancelAction);
    shown.push_back("Choose: " + Joined({title, description, confirmButtonText, closeButtonText}));
    return result;
}

Rx::Observable<Rx::Unit> FakeGenericPopUpViewModel::ShowPlayerMutedPopUp(Core::DateTime endTime) {
    shown.push_back("Muted: " + endTime.ToIsoString());
    return result;
}

Rx::Observable<Rx::Unit> FakeGenericPopUpViewModel::ShowExitPopUp(std::function<void()> confirmAction,
                                                                  std::optional<std::string> title,
                                                                  std::optional<std::string> description) {
    // Replaces the confirm action but leaves `lastCancelAction` from an earlier choice in place.
    lastConfirmAction = std::move(confirmAction);
    shown.push_back("Exit: " + Joined({title.value_or(""), description.value_or("")}));
    return result;
}

Rx::Observable<Rx::Unit> FakeGenericPopUpViewModel::ShowLocationBlocked(std::string message) {
    shown.push_back("LocationBlocked: " + message);
    return result;
}

Rx::Observable<Rx::Unit> FakeGenericPopUpViewModel::ShowForceUpdateRequiredPopUp() {
    shown.push_back("ForceUpdate");
    return result;
}

Rx::Observable<Rx::Unit> FakeGenericPopUpViewModel::ShowMaintenancePopUp(Core::DateTime endTime,
                                                                         std::function<void()> onClose) {
    // Kept, not run: the test plays the closing itself.
    lastMaintenanceClose = std::move(onClose);
    shown.push_back("Maintenance: " + endTime.ToIsoString());
    return result;
}

Rx::Observable<Rx::Unit> FakeGenericPopUpViewModel::ShowPlayerBannedPopUp(Core::DateTime endTime) {
    shown.push_back("Banned: " + endTime.ToIsoString());
    return result;
}

Rx::Observable<Rx::Unit> FakeGenericPopUpViewModel::ShowLogInFailPopUp() {
    shown.emplace_back("LogInFail");
    return result;
}

}  // namespace Tovak::Framework
