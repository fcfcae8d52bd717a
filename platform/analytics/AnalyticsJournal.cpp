/*
 * Turns each event into one JSON line and appends it to a file. Append builds the line and hands
 * it to Write, which makes the folder, opens the file, writes and closes within the same call.
 * Only the warning flag is kept from one event to the next, so writing resumes by itself once the
 * disk accepts it again.
 */
#include "platform/analytics/AnalyticsJournal.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/Console.h"
#include "platform/core/FileDescriptor.h"

namespace Tovak::Analytics {

namespace {

// Makes the folder (owner only) and any parents that are missing; 0 or the error.
int MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder.parent_path(), error);
    // A plain file in the folder's place also gives EEXIST and passes here; the open in Write then
    // fails with ENOTDIR.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return errno;
    }
    return 0;
}

}  // namespace

// filePath_ is built from folder_, not from the moved stateFolder, so folder_ must stay declared
// first. The clock is held by reference and must outlive the journal.
AnalyticsJournal::AnalyticsJournal(std::filesystem::path stateFolder, const Core::IClock& clock)
    : folder_(std::move(stateFolder)), filePath_(folder_ / FileName), clock_(clock) {}

void AnalyticsJournal::Append(std::string_view sink, std::string_view event,
                              const std::optional<std::string>& userId,
                              const AnalyticsParameters& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters) {
        // Visiting keeps the type: an integer 3 is written as 3, a text "3" with its quotes. A
        // repeated name keeps its first place and takes the last value.
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    }
    nlohmann::ordered_json line;
    line["time"] = clock_.UtcNow().ToIsoString();
    line["sink"] = sink;
    line["event"] = event;
    line["user_id"] = userId ? nlohmann::ordered_json(*userId) : nlohmann::ordered_json(nullptr);
    line["params"] = std::move(params);
    // Texts that are not UTF-8 are written with replacement characters rather than refused.
    Write(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
}

bool AnalyticsJournal::Write(const std::string& line) {
    int error = MakeFolder(folder_);
    if (error == 0) {
        Core::FileDescriptor file(
            ::open(filePath_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600));
        if (file.Get() < 0) {
            error = errno;
        } else if (file.WriteAll(line.data(), line.size()) != 0 || file.Close() != 0) {
            error = errno;
        }
    }
    if (error == 0) {
        return true;
    }
    if (!warned_) {
        warned_ = true;
        Core::Console::Warning("Analytics events cannot be written to " + filePath_.string() + ": " +
                               std::strerror(error) + "; they are dropped");
    }
    return false;
}

}  // namespace Tovak::Analytics
