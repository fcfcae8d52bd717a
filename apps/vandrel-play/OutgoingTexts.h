#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/crash/ICrashReporter.h"
#include "platform/crash/IErrorReporter.h"

namespace Tovak::Application {
struct OutsideServices;
}  // namespace Tovak::Application

namespace Tovak::Backend {
class LocalBackend;
}  // namespace Tovak::Backend

namespace Tovak::Play {

// The game's crash reporter with the fields it is given kept beside it (its custom keys, its user, its
// user id), so that a run can check what a crash report would carry.
class CrashFieldsRecorder final : public Crash::ICrashReporter, public Crash::IErrorReporter {
public:
    CrashFieldsRecorder(std::shared_ptr<Crash::ICrashReporter> crash,
                        std::shared_ptr<Crash::IErrorReporter> errors);

    void SetCustomKey(std::string_view key, std::string_view value) override;
    void SetUserId(std::string_view userId) override;
    void Init(const Configure& configure) override;
    void SetUser(const Crash::ErrorUser& user) override;
    void Close() override;

    // "key=value" per custom key, then the user and the user id.
    std::vector<std::string> Fields() const;

private:
    std::shared_ptr<Crash::ICrashReporter> crash_;
    std::shared_ptr<Crash::IErrorReporter> errors_;
    std::map<std::string, std::string, std::less<>> keys_;
    Crash::ErrorUser user_;
    std::string userId_;
};

// Every text the game hands out of the process in a run: the lines of its log file, the analytics journal's
// events and the crash reporter's fields.
class OutgoingTexts {
public:
    // The journal in the game's state folder; the log file is the console's.
    explicit OutgoingTexts(std::filesystem::path stateFolder);

    // Puts the recorder in front of the outside services' crash and error reporter.
    void RecordCrashFields(Application::OutsideServices& outside);

    std::vector<std::string> Texts() const;

private:
    std::filesystem::path journal_;
    std::shared_ptr<CrashFieldsRecorder> crash_;
};

// What the back end handed the game that must never leave it: the device secrets and the session token, the
// host tokens, the player's referral code and invite link, the bonus codes, and the marks of a token or a
// game in a link ("token=", "game_id=").
std::vector<std::string> BackEndSecrets(const Backend::LocalBackend& backend);

// Each text holding one of the secrets or an e-mail address, every secret in it replaced by "<secret N>" (its
// place in the list) and every address by "<e-mail address>", so that the report repeats none of them.
std::vector<std::string> TextsHoldingSecrets(const std::vector<std::string>& texts,
                                             const std::vector<std::string>& secrets);

}  // namespace Tovak::Play
