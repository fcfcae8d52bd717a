#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/analytics/AnalyticsParameter.h"
#include "platform/core/Clock.h"

namespace Tovak::Analytics {

// The local record of analytics events: "analytics.jsonl" in the state folder, one JSON line per event,
// {"time","sink","event","user_id","params"} in that order, written with one append each. The folder is
// made 0700 and the file 0600 when they are missing. A disk that refuses the write costs one console
// warning (the first time) and the event; the game goes on. Main thread only.
class AnalyticsJournal {
public:
    static constexpr std::string_view FileName = "analytics.jsonl";

    AnalyticsJournal(std::filesystem::path stateFolder, const Core::IClock& clock);

    const std::filesystem::path& FilePath() const { return filePath_; }

    // The user id is null in the line when none is given.
    void Append(std::string_view sink, std::string_view event, const std::optional<std::string>& userId,
                const AnalyticsParameters& parameters);

private:
    bool Write(const std::string& line);

    std::filesystem::path folder_;
    std::filesystem::path filePath_;
    const Core::IClock& clock_;
    bool warned_ = false;
};

}  // namespace Tovak::Analytics
