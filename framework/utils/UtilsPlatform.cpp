// The utilities that reach the device and the platform: account deletion, reachability, leaving the app
// and folders.

#include <string>
#include <utility>

#include "framework/time/DateTimeUtils.h"
#include "framework/utils/Utils.h"
#include "framework/utils/VersionUtils.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/storage/DataPaths.h"
#include "platform/engine/storage/Files.h"
#include "platform/native/IUrlOpener.h"
#include "platform/url/UrlText.h"

namespace Tovak::Framework {

bool Utils::DeleteAccount(Native::IUrlOpener& opener, std::string_view supportAddress,
                          std::string_view playerId, const Engine::Device& device, Core::LivenessToken owner,
                          std::function<void(bool opened)> opened) {
    // Only the body is percent-encoded. The address goes in as given, so it must already be valid
    // inside a mailto link.
    const std::string url = "mailto:" + std::string(supportAddress) +
                            "?subject=" + "&body=" + GetDeleteAccountMailBody(playerId, device);
    // The owner token and the callback move on to the opener, and its immediate answer is returned
    // unchanged. That answer is separate from the later one given to the callback.
    return opener.OpenUrlAndReport(url, std::move(owner), std::move(opened));
}

std::string Utils::GetDeleteAccountMailBody(std::string_view playerId, const Engine::Device& device) {
    std::string body =
        "I would like to get all of my data deleted and I understand the consequences including (and not "
        "limited to):\n- Losing my saved game progress including levels\n- Losing all of my in game "
        "achievements\n- Losing my Customer Support Correspondence History\n\n\n\n\n----------\nPlease, do "
        "not "
        "remove information below:\nUser ID: ";
    // Continues the line that the fixed text ends with, "User ID: ". Each later piece starts with
    // its own line break, so every fact stands on one line.
    body += playerId;
    body += "\nTimeStamp: " + DateTimeUtils::GetIsoTimeStamp();
    body += "\nDevice Model: " + device.DeviceModel();
    body += "\nDevice OS: " + device.OperatingSystem();
    body += "\nClient Version: " + VersionUtils::FullVersion();
    // Encoding comes last and covers the whole text, so line breaks or an "&" in a device name
    // can't end the body parameter early.
    return Url::UrlText::EscapeDataString(body);
}

std::string Utils::InternetReachability(const Engine::Device& device) {
    return std::string(Engine::NetworkReachabilityName(device.InternetReachability()));
}

bool Utils::IsInternetReachable(const Engine::Device& device) {
    // Read once, so both comparisons test the same state. Any value other than the two listed
    // counts as unreachable.
    const Engine::NetworkReachability reachability = device.InternetReachability();
    return reachability == Engine::NetworkReachability::ReachableViaCarrierDataNetwork ||
           reachability == Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

void Utils::ExitApplication(Engine::Application& application) {
    // The move comes first because it needs an app that has not yet been told to quit.
    application.MoveToBack();
    application.Quit();
}

void Utils::PrepareFolder(const Engine::DataPaths& paths, std::string_view folder) {
    // Nothing is caught here, so a failure reaches the caller and later writes don't start on a
    // missing folder unnoticed.
    Engine::Files::CreateDirectory(paths.PersistentDataPath() / folder);
}

}  // namespace Tovak::Framework
