#pragma once

#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/storage/IFileStorage.h"
#include "framework/storage/JsonSerializer.h"

namespace Tovak::Application::Testing {

// Files kept in memory as their JSON text, for as long as the test keeps the object: a restart over it finds
// them. A file that does not read as the asked type is dropped, as the device's store sets it aside.
class MemoryFileStorage final : public Framework::IFileStorage {
public:
    std::map<std::string, std::string, std::less<>> files;
    int writes = 0;

protected:
    const Framework::IJsonSerializer& Serializer() const override { return serializer_; }
    void StoreText(std::string_view name, std::string_view text) override {
        ++writes;
        files[std::string(name)] = text;
    }
    std::optional<std::string> LoadText(std::string_view name) override {
        const auto found = files.find(name);
        return found == files.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    void SetAsideDamaged(std::string_view name, std::exception_ptr) override { files.erase(std::string(name)); }

private:
    Framework::JsonSerializer serializer_;
};

}  // namespace Tovak::Application::Testing
