/*
 * Splits version texts into parts and joins the first three again with a chosen character.
 * FullVersion, made from the bundle version and BuildId, feeds the other cached texts; each is
 * computed on first use and kept for the run. The functions ending in Of do the same work on a
 * text from the caller and cache nothing.
 */
#include "framework/utils/VersionUtils.h"

#include "platform/engine/device/ApplicationFacts.h"

namespace Tovak::Framework {

namespace {

// Keeps empty parts: "1..2" gives "1", "" and "2", and an empty text gives one empty part, so the
// result has at least one element.
std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find_first_of(separators, start);
        // On the last part end is npos, and substr shortens the oversized count to what remains.
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

std::string Part(const std::vector<std::string>& parts, std::size_t index) {
    // A missing part becomes empty text, so "2.5" joined with points gives "2.5.".
    return index < parts.size() ? parts[index] : std::string();
}

std::string FirstThree(std::string_view version, char joiner) {
    const auto parts = Split(version, ".");
    return Part(parts, 0) + joiner + Part(parts, 1) + joiner + Part(parts, 2);
}

}  // namespace

const std::string& VersionUtils::FullVersion() {
    static const std::string version = FullVersionOf(GetBundleVersion());
    return version;
}

std::string VersionUtils::FullVersionOf(std::string_view version) {
    const std::string head = FirstThree(version, VersionSplitSymbol);
    // BuildId takes the place of a fourth part when there is one; otherwise a "0" part goes in
    // before it.
    const bool hasFourth = Split(version, ".").size() >= 4;
    return head + (hasFourth ? "." : ".0.") + std::string(BuildId);
}

const std::string& VersionUtils::MajorMinorPatchVersions() {
    static const std::string version = MajorMinorPatchOf(FullVersion());
    return version;
}

std::string VersionUtils::MajorMinorPatchOf(std::string_view version) {
    return FirstThree(version, '.');
}

const std::string& VersionUtils::MajorMinorPatchAsPath() {
    static const std::string version = MajorMinorPatchAsPathOf(FullVersion());
    return version;
}

std::string VersionUtils::MajorMinorPatchAsPathOf(std::string_view version) {
    return FirstThree(version, '-');
}

std::vector<std::string> VersionUtils::GetVersions() {
    return Split(FullVersion(), ".");
}

std::string VersionUtils::GetBundleVersion() {
    return Engine::ApplicationFacts::FromBuild().version;
}

std::optional<std::string> VersionUtils::ParseBranchName(std::string_view branch) {
    const auto parts = Split(branch, "/\\");
    // "feature/login" gives "login", "main" gives no value, and "release/" gives an empty string.
    if (parts.size() < 2) {
        return std::nullopt;
    }
    return parts.back();
}

}  // namespace Tovak::Framework
