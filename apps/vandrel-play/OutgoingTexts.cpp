/*
 * Gathers the text a run lets out of the process and finds the lines that repeat a secret. A
 * recorder in front of the crash and error reporters keeps the fields it passes on, so
 * `RecordCrashFields` has to run before those fields are set. `Texts` reads the log and journal
 * from disk and adds the fields; `TextsHoldingSecrets` checks such texts against a list like that
 * of `BackEndSecrets` and returns masked copies.
 */
#include "apps/vandrel-play/OutgoingTexts.h"

#include <cctype>
#include <fstream>
#include <string_view>
#include <utility>

#include "app/composition/OutsideServices.h"
#include "backend/LocalBackend.h"
#include "backend/areas/HostArea.h"
#include "backend/areas/LogInArea.h"
#include "backend/areas/ProfileArea.h"
#include "backend/areas/ReferralArea.h"
#include "framework/logging/GameConsoleOutput.h"
#include "platform/analytics/AnalyticsJournal.h"

namespace Tovak::Play {

namespace {

// A file that cannot be opened adds nothing, so a missing journal is no error.
void AppendLines(const std::filesystem::path& file, std::vector<std::string>& texts) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        texts.push_back(std::move(line));
    }
}

bool InLocalPart(char c) {
    // The cast keeps non-ASCII bytes from reaching isalnum as negative values, which is undefined
    // behaviour.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 ||
           std::string_view("._%+-").find(c) != std::string_view::npos;
}

bool InDomain(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-';
}

// The end of the domain that starts at `from` when it names a host under a top-level domain of two letters or
// more ("mail.example.org"); npos otherwise.
std::size_t DomainEnd(const std::string& text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && InDomain(text[end])) {
        ++end;
    }
    // A full stop after the address is left out of the range and so stays in the text.
    while (end > from && text[end - 1] == '.') {
        --end;
    }
    const std::size_t dot = text.rfind('.', end);
    // The search back can pass `from`: in "a.b@host" it finds the dot at 1, before the domain's
    // start at 4, so the domain is refused.
    if (dot == std::string::npos || dot <= from || end - dot - 1 < 2) {
        return std::string::npos;
    }
    for (std::size_t at = dot + 1; at < end; ++at) {
        if (std::isalpha(static_cast<unsigned char>(text[at])) == 0) {
            return std::string::npos;
        }
    }
    return end;
}

// Masks every e-mail address in the text; true when there was one.
bool MaskEmailAddresses(std::string& text) {
    bool masked = false;
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1)) {
        std::size_t start = at;
        while (start > 0 && InLocalPart(text[start - 1])) {
            --start;
        }
        const std::size_t end = DomainEnd(text, at + 1);
        if (start == at || end == std::string::npos) {
            continue;
        }
        const std::string_view mark = "<e-mail address>";
        text.replace(start, end - start, mark);
        at = start + mark.size() - 1;
        masked = true;
    }
    return masked;
}

}  // namespace

CrashFieldsRecorder::CrashFieldsRecorder(std::shared_ptr<Crash::ICrashReporter> crash,
                                         std::shared_ptr<Crash::IErrorReporter> errors)
    : crash_(std::move(crash)), errors_(std::move(errors)) {}

void CrashFieldsRecorder::SetCustomKey(std::string_view key, std::string_view value) {
    // Kept even without a reporter to pass it to; a key set again keeps its last value.
    keys_.insert_or_assign(std::string(key), std::string(value));
    if (crash_ != nullptr) {
        crash_->SetCustomKey(key, value);
    }
}

void CrashFieldsRecorder::SetUserId(std::string_view userId) {
    userId_ = std::string(userId);
    if (crash_ != nullptr) {
        crash_->SetUserId(userId);
    }
}

void CrashFieldsRecorder::Init(const Configure& configure) {
    if (errors_ != nullptr) {
        errors_->Init(configure);
    }
}

void CrashFieldsRecorder::SetUser(const Crash::ErrorUser& user) {
    user_ = user;
    if (errors_ != nullptr) {
        errors_->SetUser(user);
    }
}

void CrashFieldsRecorder::Close() {
    if (errors_ != nullptr) {
        errors_->Close();
    }
}

// Custom keys come out in sorted order; the last two entries are there even when unset.
std::vector<std::string> CrashFieldsRecorder::Fields() const {
    std::vector<std::string> fields;
    for (const auto& [key, value] : keys_) {
        fields.push_back(key + "=" + value);
    }
    fields.push_back(user_.id + " " + user_.userName);
    fields.push_back(userId_);
    return fields;
}

OutgoingTexts::OutgoingTexts(std::filesystem::path stateFolder)
    : journal_(std::move(stateFolder) / Analytics::AnalyticsJournal::FileName) {}

void OutgoingTexts::RecordCrashFields(Application::OutsideServices& outside) {
    // The recorder takes the present reporters first, since the next two lines put it in the place
    // of both.
    crash_ = std::make_shared<CrashFieldsRecorder>(outside.crashReporter, outside.errorReporter);
    outside.crashReporter = crash_;
    outside.errorReporter = crash_;
}

std::vector<std::string> OutgoingTexts::Texts() const {
    std::vector<std::string> texts;
    const std::filesystem::path log = Framework::CurrentConsoleOutput().logFile;
    if (!log.empty()) {
        AppendLines(log, texts);
    }
    AppendLines(journal_, texts);
    if (crash_ != nullptr) {
        const std::vector<std::string> fields = crash_->Fields();
        texts.insert(texts.end(), fields.begin(), fields.end());
    }
    return texts;
}

// The order here gives the numbers in the "<secret N>" marks: with two device secrets the session
// token is 2. The link marks at the end also catch tokens that are not in the list.
std::vector<std::string> BackEndSecrets(const Backend::LocalBackend& backend) {
    std::vector<std::string> secrets = backend.LogIn().DeviceSecrets();
    secrets.push_back(backend.SessionToken());
    for (const auto& [token, host] : backend.Area<Backend::HostArea>().IssuedTokens()) {
        secrets.push_back(token);
    }
    secrets.emplace_back(Backend::ReferralArea::RefCode);
    secrets.emplace_back(Backend::ProfileArea::BonusCode);
    secrets.emplace_back(Backend::ProfileArea::ExpiredBonusCode);
    secrets.emplace_back("token=");
    secrets.emplace_back("game_id=");
    return secrets;
}

std::vector<std::string> TextsHoldingSecrets(const std::vector<std::string>& texts,
                                             const std::vector<std::string>& secrets) {
    std::vector<std::string> found;
    for (const std::string& text : texts) {
        std::string shown = text;
        bool holds = MaskEmailAddresses(shown);
        for (std::size_t index = 0; index < secrets.size(); ++index) {
            const std::string& secret = secrets[index];
            // An empty secret is skipped: it would match at every position and the loop would
            // insert marks without end.
            for (std::size_t at = secret.empty() ? std::string::npos : shown.find(secret);
                 at != std::string::npos; at = shown.find(secret, at)) {
                const std::string mark = "<secret " + std::to_string(index) + ">";
                shown.replace(at, secret.size(), mark);
                // Steps over the mark, so that a secret that occurs in the mark's own text is not
                // replaced forever.
                at += mark.size();
                holds = true;
            }
        }
        if (holds) {
            // Cut to 300 bytes only after the masking, so the cut cannot split a secret and leave
            // its first part readable.
            found.push_back(shown.substr(0, 300));
        }
    }
    return found;
}

}  // namespace Tovak::Play
