#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tovak::Framework {

// The version texts shown on screens, sent at log-in and put into support mails. The properties read the
// application's version of this build (Engine::ApplicationFacts::FromBuild) once and keep their texts;
// the forms that take a version compute from it.
class VersionUtils {
public:
    VersionUtils() = delete;

    static constexpr std::string_view BuildId = "366";
    static constexpr std::string_view Branch = "";
    static constexpr char VersionSplitSymbol = '.';

    // "1.45.2" gives "1.45.2.0.366", "1.45.2.7" gives "1.45.2.366".
    static const std::string& FullVersion();
    static std::string FullVersionOf(std::string_view version);
    // "1.45.2".
    static const std::string& MajorMinorPatchVersions();
    static std::string MajorMinorPatchOf(std::string_view version);
    // "1-45-2".
    static const std::string& MajorMinorPatchAsPath();
    static std::string MajorMinorPatchAsPathOf(std::string_view version);
    // The parts of the full version.
    static std::vector<std::string> GetVersions();
    // The application's version unchanged.
    static std::string GetBundleVersion();
    // The last part of a branch split at "/" and "\"; none with fewer than two parts ("main").
    static std::optional<std::string> ParseBranchName(std::string_view branch);
};

}  // namespace Tovak::Framework
