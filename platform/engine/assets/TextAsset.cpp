/*
 * Builds a TextAsset from a file, taking the path's stem as name and the file's text as content.
 */
#include "platform/engine/assets/TextAsset.h"

#include "platform/engine/storage/Files.h"

namespace Tovak::Engine {

std::shared_ptr<TextAsset> TextAsset::FromFile(const std::filesystem::path& file) {
    return std::make_shared<TextAsset>(file.stem().string(), Files::ReadAllText(file));
}

}  // namespace Tovak::Engine
