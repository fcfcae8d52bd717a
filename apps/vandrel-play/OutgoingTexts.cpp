#include "apps/vandrel-play/OutgoingTexts.h"

#include <fstream>
#include <utility>

#include "app/composition/OutsideServices.h"
#include "platform/analytics/AnalyticsJournal.h"
#include "platform/core/Console.h"

namespace Tovak::Play {

namespace {

void AppendLines(const std::filesystem::path& file, std::vector<std::string>& texts) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        texts.push_back(std::move(line));
    }
}

}  // namespace

CrashFieldsRecorder::CrashFieldsRecorder(std::shared_ptr<Crash::ICrashReporter> crash,
                                         std::shared_ptr<Crash::IErrorReporter> errors)
    : crash_(std::move(crash)), errors_(std::move(errors)) {}

void CrashFieldsRecorder::SetCustomKey(std::string_view key, std::string_view value) {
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
    crash_ = std::make_shared<CrashFieldsRecorder>(outside.crashReporter, outside.errorReporter);
    outside.crashReporter = crash_;
    outside.errorReporter = crash_;
}

std::vector<std::string> OutgoingTexts::Texts() const {
    std::vector<std::string> texts;
    const std::filesystem::path log = Core::Console::Output().logFile;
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

std::vector<std::string> TextsHoldingSecrets(const std::vector<std::string>& texts,
                                             const std::vector<std::string>& secrets) {
    std::vector<std::string> found;
    for (const std::string& text : texts) {
        std::string shown = text;
        bool holds = false;
        for (std::size_t index = 0; index < secrets.size(); ++index) {
            const std::string& secret = secrets[index];
            for (std::size_t at = secret.empty() ? std::string::npos : shown.find(secret); at != std::string::npos;
                 at = shown.find(secret, at)) {
                const std::string mark = "<secret " + std::to_string(index) + ">";
                shown.replace(at, secret.size(), mark);
                at += mark.size();
                holds = true;
            }
        }
        if (holds) {
            found.push_back(shown.substr(0, 300));
        }
    }
    return found;
}

}  // namespace Tovak::Play
