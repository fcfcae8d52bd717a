/*
 * Keeps the user, the custom keys and the version, and turns them into the text that crash reports
 * carry. Each setter stores its value and calls Render, which rebuilds the whole text and hands it
 * to CrashHandler, so nothing has to be formatted when a signal comes.
 */
#include "platform/crash/LocalCrashReporter.h"

#include <sys/stat.h>

#include <system_error>

#include "platform/core/Console.h"
#include "platform/crash/CrashHandler.h"

namespace Tovak::Crash {

namespace {

// One line per property: line breaks in a value would break the report's shape.
std::string OneLine(std::string_view text) {
    std::string line(text);
    for (char& c : line) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return line;
}

}  // namespace

LocalCrashReporter::LocalCrashReporter(std::filesystem::path stateFolder, std::string version)
    : stateFolder_(std::move(stateFolder)), version_(std::move(version)) {}

LocalCrashReporter::~LocalCrashReporter() {
    // A reporter whose Init was refused must not remove the handler that another one installed.
    if (installed_) {
        CrashHandler::Uninstall();
    }
}

void LocalCrashReporter::Init(const Configure& configure) {
    // The DSN names a service this platform never reaches: it is dropped with the options.
    ErrorReporterOptions options;
    if (configure) {
        configure(options);
    }
    processors_ = std::move(options.eventProcessors);
    // A repeated Init replaces the processors but leaves the handler as it is.
    if (installed_) {
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(stateFolder_.parent_path(), error);
    ::mkdir(stateFolder_.c_str(), 0700);
    installed_ = CrashHandler::Install((stateFolder_ / CrashFolder).string());
    if (!installed_) {
        Core::Console::Warning("Crash reports are not written: another crash handler is installed");
        return;
    }
    // Values set before Init were stored but not published, so they are brought in here.
    Render();
}

void LocalCrashReporter::SetUser(const ErrorUser& user) {
    user_ = user;
    Render();
}

void LocalCrashReporter::Close() {}

void LocalCrashReporter::SetCustomKey(std::string_view key, std::string_view value) {
    keys_.insert_or_assign(std::string(key), std::string(value));
    Render();
}

void LocalCrashReporter::SetUserId(std::string_view userId) {
    crashUserId_ = std::string(userId);
    Render();
}

void LocalCrashReporter::Render() const {
    if (!installed_) {
        return;
    }
    std::string text = "version: " + OneLine(version_) + "\n";
    // The id from SetUserId wins over the one from SetUser, whichever came last; an empty one
    // falls back to the user's.
    text += "user id: " + OneLine(crashUserId_.empty() ? user_.id : crashUserId_) + "\n";
    text += "user name: " + OneLine(user_.userName) + "\n";
    for (const auto& [key, value] : keys_) {
        text += OneLine(key) + ": " + OneLine(value) + "\n";
    }
    CrashHandler::Publish(text);
}

}  // namespace Tovak::Crash
