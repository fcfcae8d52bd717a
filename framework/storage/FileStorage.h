#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/ADisposableService.h"
#include "framework/storage/IFileStorage.h"
#include "platform/di/Declarations.h"
#include "platform/engine/storage/DataPaths.h"

namespace Tovak::Framework {

// JSON files under "<persistent data>/storage", each named as given (no extension). Writes go through a
// temporary file and a rename, so a crash mid-write leaves the old file. A file that does not parse is
// moved aside as "<name>.damaged" (then ".damaged-2" ...). A name that would lead out of the folder (empty
// after a "/", "..", an absolute path) is refused with an error line.
class FileStorage final : public ADisposableService, public IFileStorage {
public:
    using Interfaces = Di::Interfaces<IFileStorage>;
    using Dependencies = Di::Dependencies<IJsonSerializer, Engine::DataPaths>;

    static constexpr std::string_view FileStorageFolder = "storage";

    FileStorage(std::shared_ptr<IJsonSerializer> serializer, std::shared_ptr<const Engine::DataPaths> paths);

    // Makes the folder after the base's set-up.
    void Initialize() override;

    static std::filesystem::path GetDirectoryPath(const Engine::DataPaths& paths);
    std::filesystem::path GetDirectoryPath() const { return GetDirectoryPath(*paths_); }
    // The file's path; throws std::invalid_argument for a name that would leave the folder.
    std::filesystem::path GetFilePath(std::string_view name) const;
    // The file's whole text; nothing when the name is empty or the file does not exist.
    std::optional<std::string> TryLoadFromFile(std::string_view name) const;

protected:
    const IJsonSerializer& Serializer() const override { return *serializer_; }
    void StoreText(std::string_view name, std::string_view text) override;
    std::optional<std::string> LoadText(std::string_view name) override;
    void SetAsideDamaged(std::string_view name, std::exception_ptr failure) override;

private:
    // The file's path, or nothing with an error line for a refused name.
    std::optional<std::filesystem::path> AdmittedPath(std::string_view name) const;

    std::shared_ptr<IJsonSerializer> serializer_;
    std::shared_ptr<const Engine::DataPaths> paths_;
};

}  // namespace Tovak::Framework
