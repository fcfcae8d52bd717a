/*
 * Holds typed preferences in memory and mirrors them to one JSON file. Construction takes the
 * folder lock and then reads the file; the getters answer from memory, while a change through a
 * setter or a deletion rewrites the whole file through Save. A stamp of the file as last read or
 * saved, together with a flag for changes not yet on disk, lets the quit handler skip a needless
 * write. Without the lock, or when the file cannot be read, changes stay in memory. Damaged
 * content is reported, and the holder of the lock moves the file aside.
 */
#include "platform/engine/storage/PreferencesStore.h"

#include <sys/stat.h>

#include <cmath>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/core/Console.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/storage/Files.h"
#include "platform/engine/storage/IoException.h"

namespace Tovak::Engine {

namespace {

// The file: {"version": 1, "values": {"<key>": {"string": "..."} | {"int": 5} | {"float": 1.5}}}, floats
// that JSON has no number for as the texts "NaN", "Infinity" and "-Infinity".
constexpr int formatVersion = 1;

// JSON has no NaN or infinity, and the library would write them as null, so they go out as texts.
// Other floats widen to double exactly, so reading them back gives the same float.
nlohmann::json FloatToJson(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return value;
}

// The float of an entry; nothing when it is not one a float holds.
std::optional<float> FloatFromJson(const nlohmann::json& value) {
    // Whole numbers are accepted too: {"float": 2} gives 2.0.
    if (value.is_number()) {
        const double wide = value.get<double>();
        // Beyond single precision the conversion would be undefined (or turn into infinity).
        if (!std::isfinite(wide) || std::fabs(wide) > std::numeric_limits<float>::max()) {
            return std::nullopt;
        }
        return static_cast<float>(wide);
    }
    // Comparing with a text is false for each other JSON type, so null, arrays and the like fall
    // through to the empty result.
    if (value == "NaN") {
        return std::numeric_limits<float>::quiet_NaN();
    }
    if (value == "Infinity") {
        return std::numeric_limits<float>::infinity();
    }
    if (value == "-Infinity") {
        return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

std::optional<std::int32_t> IntFromJson(const nlohmann::json& value) {
    // The library also calls unsigned numbers integers, so they are handled first. Read as int64,
    // 18446744073709551615 would wrap to -1 and pass the range check below; here it is larger than
    // 2147483647 and gives nothing.
    if (value.is_number_unsigned()) {
        const auto wide = value.get<std::uint64_t>();
        if (wide <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return static_cast<std::int32_t>(wide);
        }
    } else if (value.is_number_integer()) {
        const auto wide = value.get<std::int64_t>();
        if (wide >= std::numeric_limits<std::int32_t>::min() &&
            wide <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(wide);
        }
    }
    return std::nullopt;
}

// The entry's value, or why it has none (the kind of fault, never the value).
std::variant<std::string, std::int32_t, float> ReadEntry(const nlohmann::json& entry, std::string& fault) {
    // The caller passes in an empty fault and has to test it afterwards. The empty result is a
    // variant holding an empty string, which a sound entry can hold as well, so the value alone
    // does not tell success from failure.
    if (!entry.is_object() || entry.size() != 1) {
        fault = "it is not one typed value";
        return {};
    }
    const auto member = entry.begin();
    const std::string& type = member.key();
    const nlohmann::json& value = member.value();
    if (type == "string") {
        if (value.is_string()) {
            return value.get<std::string>();
        }
        fault = "its string is not a text";
    } else if (type == "int") {
        if (const auto integer = IntFromJson(value)) {
            return *integer;
        }
        fault = "its int is not a 32-bit integer";
    } else if (type == "float") {
        if (const auto number = FloatFromJson(value)) {
            return *number;
        }
        fault = "its float is not a single-precision number";
    } else {
        fault = "its type is unknown";
    }
    return {};
}

// Where the arrays and objects of the JSON text nest deeper than the limit; nothing when they don't. One
// pass, without recursion, so that the parser never meets such a text.
std::optional<std::size_t> TooDeepAt(std::string_view text, int limit) {
    // With a limit of 2, "[[[" reaches depth 3 at its third bracket and gives byte 2. Brackets
    // that do not match are not judged here; that is left to the parser.
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            // The character after a backslash is skipped, so that an escaped quote does not end
            // the string and brackets behind it are not counted.
            if (c == '\\') {
                ++at;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) {
                return at;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

// A key as a message shows it: quoted, cut short, without control characters.
std::string Quoted(std::string_view key) {
    constexpr std::size_t longest = 64;
    std::string shown;
    for (const char c : key.substr(0, longest)) {
        // The cast matters where char is signed: the bytes of a non-ASCII character would be
        // negative and taken for control characters.
        shown += static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\x7f' ? '?' : c;
    }
    if (key.size() > longest) {
        // The cut at 64 bytes may fall inside a UTF-8 character. Trailing continuation bytes go
        // first, then their lead byte, so no partial character remains. A complete multi-byte
        // character at the cut goes as well: if bytes 63 and 64 are one character, 62 bytes stay.
        // An ASCII byte at the end is kept.
        while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80) {
            shown.pop_back();
        }
        if (!shown.empty() && static_cast<unsigned char>(shown.back()) >= 0xC0) {
            shown.pop_back();
        }
        shown += "...";
    }
    return "\"" + shown + "\"";
}

}  // namespace

// The lock is made from file_, so file_ has to be initialised before lock_.
PreferencesStore::PreferencesStore(std::filesystem::path file, Core::FrameLoop* loop)
    : file_(std::move(file)),
      lock_(file_.has_parent_path() ? file_.parent_path() : std::filesystem::path(".")),
      loop_(loop) {
    if (!lock_.Held()) {
        readOnlyReason_ = lock_.Error();
        Core::Console::Error("The preferences \"" + file_.string() +
                             "\" are kept in memory only: " + readOnlyReason_);
    }
    // Reading comes after the lock, because Read deletes leftovers and moves a damaged file only
    // when the lock is held. Without it the values are still read, so the getters work.
    Read();
    if (loop_ != nullptr) {
        quitHandler_ = loop_->Quitting().Add([this] {
            // Nothing is written when the disk already has these values. A file that was deleted
            // or replaced during the run has another stamp, or none, and is written again from
            // memory.
            if (Writable() && !unsaved_ && known_.has_value() && StampOf(file_) == known_) {
                return;
            }
            Save();
        });
    }
}

// Device, inode, size and modification time identify one state of the file without reading it. A
// save puts a new file in place, so the stamp must be taken again after each one. Links are
// followed, so it describes the target.
std::optional<PreferencesStore::FileStamp> PreferencesStore::StampOf(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return FileStamp{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
                     static_cast<std::int64_t>(status.st_size),
                     static_cast<std::int64_t>(status.st_mtim.tv_sec),
                     static_cast<std::int64_t>(status.st_mtim.tv_nsec)};
}

PreferencesStore::~PreferencesStore() {
    // The handler captures this store, so it must be gone before the store is. The loop therefore
    // has to outlive the store.
    if (loop_ != nullptr) {
        loop_->Quitting().Remove(quitHandler_);
    }
}

std::filesystem::path PreferencesStore::DefaultFile(const std::filesystem::path& persistentDataPath) {
    return persistentDataPath / "preferences.json";
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto found = values_.find(key);
    // The stored type must match the one asked for; nothing is converted. A key set with SetInt
    // gives the default here and in GetFloat, although HasKey is true for it.
    const auto* value = found != values_.end() ? std::get_if<std::string>(&found->second) : nullptr;
    return value != nullptr ? *value : std::string(defaultValue);
}

std::int32_t PreferencesStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto found = values_.find(key);
    const auto* value = found != values_.end() ? std::get_if<std::int32_t>(&found->second) : nullptr;
    return value != nullptr ? *value : defaultValue;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto found = values_.find(key);
    const auto* value = found != values_.end() ? std::get_if<float>(&found->second) : nullptr;
    return value != nullptr ? *value : defaultValue;
}

bool PreferencesStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void PreferencesStore::SetInt(std::string_view key, std::int32_t value) {
    Set(key, value);
}

void PreferencesStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

// All three setters end here, and the file is rewritten before the call returns. Setting a key
// with another type replaces the old value and its type.
void PreferencesStore::Set(std::string_view key, Value value) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        // An equal value is skipped only while nothing is unsaved; after a failed save, setting
        // the same value again is another try. The types count in the comparison, so int 1 and
        // float 1.0 differ, and NaN equals nothing, so setting it saves each time.
        values_.emplace(std::string(key), std::move(value));
    } else if (found->second == value && !unsaved_) {
        return;
    } else {
        found->second = std::move(value);
    }
    Save();
}

void PreferencesStore::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    // Deleting a key that is not there causes no write.
    if (found != values_.end()) {
        values_.erase(found);
        Save();
    }
}

void PreferencesStore::DeleteAll() {
    values_.clear();
    // Saves even when there was nothing to clear, which leaves a file with an empty "values"
    // object.
    Save();
}

// Writes all values anew, not just the changed one. A failure is logged and remembered in unsaved_
// rather than thrown, so the setters do not fail because of the disk.
void PreferencesStore::Save() {
    if (!Writable()) {
        unsaved_ = true;
        // Each change comes through here, so the refusal is logged once only and not at each of
        // them.
        if (!refusalReported_) {
            refusalReported_ = true;
            Core::Console::Error("The preferences were not saved: " + readOnlyReason_);
        }
        return;
    }
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            // The double braces make an object: the library reads a list of pairs that start with
            // a text as members, here {"string": "..."}.
            values[key] = {{"string", *text}};
        } else if (const auto* integer = std::get_if<std::int32_t>(&value)) {
            values[key] = {{"int", *integer}};
        } else {
            values[key] = {{"float", FloatToJson(std::get<float>(value))}};
        }
    }
    const nlohmann::json document = {{"version", formatVersion}, {"values", std::move(values)}};
    try {
        if (file_.has_parent_path()) {
            Files::CreateDirectory(file_.parent_path());
        }
        // A text that is not UTF-8 is kept with U+FFFD in place of its bad bytes, rather than stopping
        // every save from then on.
        Files::WriteAllText(file_, document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        unsaved_ = false;
        // Stamped right after the write, so that the quit handler compares with the file this save
        // made.
        known_ = StampOf(file_);
    } catch (const std::exception& error) {
        unsaved_ = true;
        // Without a stamp the quit handler cannot take the file for current, so quitting tries the
        // save once more.
        known_.reset();
        Core::Console::Error(std::string("The preferences were not saved: ") + error.what());
    }
}

// Runs only with the lock held, since another program's unfinished save looks just like a
// leftover. An error is logged and ends the cleaning up, but not the start of the store.
void PreferencesStore::DropLeftovers() {
    try {
        for (const std::filesystem::path& leftover : Files::LeftoverTemporaryFiles(file_)) {
            Core::Console::Warning("Dropping \"" + leftover.string() +
                                   "\", left by a save that did not finish");
            Files::DeleteFile(leftover);
        }
    } catch (const std::exception& error) {
        Core::Console::Error(error.what());
    }
}

void PreferencesStore::Read() {
    if (lock_.Held()) {
        DropLeftovers();
    }
    std::error_code missing;
    // Does not follow links, so a dangling link is not a missing file and goes on to the read,
    // where its failure is reported.
    if (std::filesystem::symlink_status(file_, missing).type() == std::filesystem::file_type::not_found) {
        // No file is an ordinary first start and is not reported. As known_ gets no stamp here,
        // quitting without a change still goes through Save.
        return;
    }
    std::string text;
    std::optional<FileStamp> read;
    try {
        text = Files::ReadAllText(file_, MaxFileBytes);
        // Kept aside until the content has proved sound; known_ takes it over only then.
        read = StampOf(file_);
    } catch (const FileTooLargeException&) {
        ReportDamaged("it is larger than " + std::to_string(MaxFileBytes) + " bytes");
        return;
    } catch (const std::exception& error) {
        // This reason is what Save reports when it refuses to write.
        readOnlyReason_ = "the file \"" + file_.string() + "\" cannot be read, so it is not replaced";
        Core::Console::Error(std::string("The preferences could not be read (") + error.what() +
                             "); the store starts empty, keeps its changes in memory only and leaves the "
                             "file as it is");
        return;
    }
    // Has to come before the parse, which it protects from deeply nested text.
    if (const auto at = TooDeepAt(text, MaxDepth)) {
        ReportDamaged("it nests deeper than " + std::to_string(MaxDepth) + " levels at byte " +
                      std::to_string(*at));
        return;
    }
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser's own message quotes what it read: only the place is kept.
        ReportDamaged("it is not JSON: the text breaks off or goes wrong at byte " +
                      std::to_string(error.byte));
        return;
    } catch (const nlohmann::json::exception&) {
        // A number beyond a double (the message would quote it).
        ReportDamaged("it is not JSON that can be read: a number is out of range");
        return;
    }
    const auto version = document.is_object() ? document.find("version") : document.end();
    const auto entries = document.is_object() ? document.find("values") : document.end();
    // The first test ends the condition for a document that is not an object, before the iterators
    // are looked at. A version written as 1.0 is refused, since it is not an integer in JSON.
    if (!document.is_object() || version == document.end() || !version->is_number_integer() ||
        *version != formatVersion || entries == document.end() || !entries->is_object()) {
        ReportDamaged("it is not a preferences document of version " + std::to_string(formatVersion));
        return;
    }
    std::size_t damaged = 0;
    for (const auto& [key, entry] : entries->items()) {
        std::string fault;
        // The fault is fresh for each entry, so one damaged entry does not cost the ones after it.
        Value value = ReadEntry(entry, fault);
        if (!fault.empty()) {
            Core::Console::Warning("The preferences entry " + Quoted(key) + " is damaged (" + fault +
                                   ") and is left out");
            ++damaged;
            continue;
        }
        values_.emplace(key, std::move(value));
    }
    // The stamp is taken over only when each entry was read, since otherwise the file and the
    // memory differ.
    if (damaged == 0) {
        known_ = read;
    } else {
        // With five entries and one damaged, the message says "1 entry does not read; the other 4
        // are kept". Reporting comes before Save, so that the original is moved out of the way
        // before a file with the four is written.
        ReportDamaged(std::to_string(damaged) + (damaged == 1 ? " entry does" : " entries do") +
                      " not read; the other " + std::to_string(values_.size()) + " are kept");
        if (lock_.Held()) {
            Save();
        }
    }
}

// Does not make the store read-only: with the lock held, later changes are saved to the usual
// path.
void PreferencesStore::ReportDamaged(const std::string& reason) {
    // Moved first, so that whatever happens next, the next start does not meet the file again.
    std::string error = "another program uses the data folder";
    std::filesystem::path aside;
    // Only the holder of the lock may rename the file. In the other cases aside stays empty, which
    // makes the message below say that the file was not moved, and why.
    if (lock_.Held()) {
        try {
            aside = Files::MoveAside(file_, ".damaged");
        } catch (const IoException& failure) {
            error = failure.what();
        }
    }
    Core::Console::Error("The preferences file \"" + file_.string() + "\" is damaged (" + reason + "); " +
                         (aside.empty() ? "it could not be moved aside (" + error + ")"
                                        : "it was moved to \"" + aside.string() + "\""));
}

}  // namespace Tovak::Engine
