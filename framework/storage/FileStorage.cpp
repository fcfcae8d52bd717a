/*
 * Does the file work behind the Store and Load templates of IFileStorage. Each name is first
 * turned into a path inside the storage folder, and a refused name ends the call before a file is
 * touched. Store and load failures are logged here instead of reaching the caller, and
 * SetAsideDamaged steps in when a text was read but did not convert.
 */
#include "framework/storage/FileStorage.h"

#include <exception>

#include "framework/utils/Utils.h"
#include "platform/engine/storage/Files.h"
#include "platform/engine/storage/PathInside.h"

namespace Tovak::Framework {

FileStorage::FileStorage(std::shared_ptr<IJsonSerializer> serializer,
                         std::shared_ptr<const Engine::DataPaths> paths)
    : serializer_(std::move(serializer)), paths_(std::move(paths)) {}

void FileStorage::Initialize() {
    ADisposableService::Initialize();
    // A failure here is logged only, so initialization still completes without the folder.
    try {
        Utils::PrepareFolder(*paths_, FileStorageFolder);
    } catch (...) {
        Log::Error("Cannot make the storage folder", std::current_exception());
    }
}

std::filesystem::path FileStorage::GetDirectoryPath(const Engine::DataPaths& paths) {
    return paths.PersistentDataPath() / FileStorageFolder;
}

std::filesystem::path FileStorage::GetFilePath(std::string_view name) const {
    return Engine::PathInside(GetDirectoryPath(), name);
}

std::optional<std::filesystem::path> FileStorage::AdmittedPath(std::string_view name) const {
    try {
        return GetFilePath(name);
    } catch (...) {
        Log::Error("The storage file name \"" + std::string(name) + "\" is refused",
                   std::current_exception());
        return std::nullopt;
    }
}

std::optional<std::string> FileStorage::TryLoadFromFile(std::string_view name) const {
    // An empty name gives nothing silently, before AdmittedPath could log a refusal. StoreText has
    // no such check.
    if (name.empty()) {
        return std::nullopt;
    }
    const auto path = AdmittedPath(name);
    // A file that does not exist is a normal answer, so no error line is written for it.
    if (!path || !Engine::Files::FileExists(*path)) {
        return std::nullopt;
    }
    // A read failure is thrown from here; LoadText is the caller that turns it into a log line and
    // an empty result.
    return Engine::Files::ReadAllText(*path);
}

void FileStorage::StoreText(std::string_view name, std::string_view text) {
    const auto path = AdmittedPath(name);
    if (!path) {
        return;
    }
    try {
        Engine::Files::WriteAllText(*path, text);
    } catch (...) {
        Log::Error("Cannot store \"" + std::string(name) + "\"", std::current_exception());
    }
}

std::optional<std::string> FileStorage::LoadText(std::string_view name) {
    try {
        return TryLoadFromFile(name);
    } catch (...) {
        Log::Error("Cannot load \"" + std::string(name) + "\"", std::current_exception());
        return std::nullopt;
    }
}

void FileStorage::SetAsideDamaged(std::string_view name, std::exception_ptr failure) {
    std::string where;
    // The move failing must not hide the damage, so either outcome only fills in the end of the
    // one message below.
    try {
        where = "it was moved to \"" +
                Engine::Files::MoveAside(GetFilePath(name), ".damaged").filename().string() + "\"";
    } catch (const std::exception& error) {
        where = "it could not be moved aside (" + std::string(error.what()) + ")";
    }
    // The exception logged is the conversion failure handed in, not a failure of the move.
    Log::Error("The storage file \"" + std::string(name) + "\" is damaged; " + where, failure);
}

}  // namespace Tovak::Framework
