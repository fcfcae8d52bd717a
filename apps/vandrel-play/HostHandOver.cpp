/*
 * Stores a back end's endpoints, certificate, host device and process id as JSON and reads them
 * back. Writing fills a temporary file and renames it into place; reading checks the file's kind,
 * owner and mode, then the fields, and last that the process still runs. Both report failure as
 * text, empty on success. They share the JSON keys, so a key renamed in one must be renamed in the
 * other.
 */
#include "apps/vandrel-play/HostHandOver.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace Tovak::Play {

namespace {

constexpr const char* Loopback = "https://127.0.0.1:";

// A write may take only part of the text, so the loop goes on from the count reached. An
// interrupted call is repeated; zero or another error fails.
bool WriteAll(int descriptor, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t done = ::write(descriptor, text.data() + written, text.size() - written);
        if (done < 0 && errno == EINTR) {
            continue;
        }
        if (done <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(done);
    }
    return true;
}

// A missing key or a value of another type gives an empty string, which the reader refuses for the
// fields it requires.
std::string TextOf(const nlohmann::json& json, const char* key) {
    return json.contains(key) && json[key].is_string() ? json[key].get<std::string>() : std::string();
}

}  // namespace

bool HandOverRunLives(const HostHandOver& handOver) {
    // Signal 0 delivers nothing and only tests whether the process can be signalled. The pid must
    // be positive, since kill takes zero and negative numbers as more than one process.
    return handOver.pid > 0 && ::kill(static_cast<pid_t>(handOver.pid), 0) == 0;
}

std::string WriteHostHandOver(const std::filesystem::path& file, const HostHandOver& handOver) {
    const Framework::TestEnvironment& environment = handOver.environment;
    nlohmann::json json = {
        {"name", environment.Name},
        {"api", environment.ApiEndpointUri},
        {"fallback_api", environment.FallbackApiEndpointUri},
        {"public_config", environment.PublicClientConfigEndpointUri},
        {"device_public_key", environment.DevicePublicKey},
        {"web_shop_token_service", environment.WebShopTokenServiceUri},
        {"web_shop_site", environment.WebShopSiteUri},
        {"certificate", handOver.certificatePem},
        {"host_device", handOver.hostDevice},
        {"pid", handOver.pid},
    };
    if (environment.GameWebSocketUri) {
        json["socket"] = *environment.GameWebSocketUri;
    }
    const std::filesystem::path temporary = file.string() + ".new";
    ::unlink(temporary.c_str());
    // O_EXCL makes this fail if the name is there again after the unlink, even as a symbolic link,
    // so the text goes only into a file created here.
    const int descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        return "cannot write " + temporary.string();
    }
    // The umask can take bits from the mode given to open; fchmod sets exactly 0600 before any
    // text is written.
    const bool written =
        ::fchmod(descriptor, S_IRUSR | S_IWUSR) == 0 && WriteAll(descriptor, json.dump(2) + "\n");
    // The close stands first so that it also runs after a failed write; the rename needs both to
    // have succeeded.
    if (::close(descriptor) != 0 || !written || ::rename(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return "cannot write " + file.string();
    }
    return {};
}

ReadHostHandOverResult ReadHostHandOver(const std::filesystem::path& file) {
    const std::string start =
        "start the player's window first (scripts/play) and give the path its terminal prints";
    struct stat facts {};
    // lstat describes a symbolic link itself, so a link fails the regular-file test below.
    if (::lstat(file.c_str(), &facts) != 0) {
        return {std::nullopt, "no hand-over file at " + file.string() + ": " + start};
    }
    if (!S_ISREG(facts.st_mode) || facts.st_uid != ::getuid() || (facts.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        return {std::nullopt,
                file.string() + " is not a file of this user's that only this user can read (0600)"};
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Without exceptions, text that does not parse gives a value that is no object; handOver then
    // keeps its defaults and the field check refuses it.
    const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    HostHandOver handOver;
    if (json.is_object()) {
        Framework::TestEnvironment& environment = handOver.environment;
        environment.Name = TextOf(json, "name");
        environment.ApiEndpointUri = TextOf(json, "api");
        environment.FallbackApiEndpointUri = TextOf(json, "fallback_api");
        environment.PublicClientConfigEndpointUri = TextOf(json, "public_config");
        environment.DevicePublicKey = TextOf(json, "device_public_key");
        environment.WebShopTokenServiceUri = TextOf(json, "web_shop_token_service");
        environment.WebShopSiteUri = TextOf(json, "web_shop_site");
        if (json.contains("socket") && json["socket"].is_string()) {
            environment.GameWebSocketUri = json["socket"].get<std::string>();
        }
        handOver.certificatePem = TextOf(json, "certificate");
        handOver.hostDevice = TextOf(json, "host_device");
        handOver.pid = json.contains("pid") && json["pid"].is_number_integer() ? json["pid"].get<long>() : 0;
    }
    const Framework::TestEnvironment& environment = handOver.environment;
    // Compares at position 0 only, so an address with the loopback prefix further in is refused.
    if (environment.ApiEndpointUri.rfind(Loopback, 0) != 0 || environment.DevicePublicKey.empty() ||
        handOver.certificatePem.empty() || handOver.hostDevice.empty() || handOver.pid <= 0) {
        return {std::nullopt, file.string() + " is not a hand-over of a back end on 127.0.0.1"};
    }
    if (!HandOverRunLives(handOver)) {
        return {std::nullopt,
                file.string() + " is stale: the player's run that wrote it has ended; " + start};
    }
    return {std::move(handOver), {}};
}

}  // namespace Tovak::Play
