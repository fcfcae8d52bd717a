#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Tovak::Engine {

// A text or data file that ships with the program (".txt", ".xml", ".json", ".bytes", ".csv", ".yaml"):
// its name (the file's name without the extension) and its whole content, byte for byte.
class TextAsset {
public:
    TextAsset(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}

    // Reads the file; throws IoException when it cannot.
    static std::shared_ptr<TextAsset> FromFile(const std::filesystem::path& file);

    const std::string& Name() const { return name_; }
    const std::string& Text() const { return text_; }

private:
    std::string name_;
    std::string text_;
};

}  // namespace Tovak::Engine
