/*
 * Supplies the loaders that turn picture files into textures and sprites, both through
 * ReadTexture, which reports failure by throwing.
 */
#include "platform/engine/graphics/GraphicsAssets.h"

#include <memory>
#include <stdexcept>

#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/graphics/ImageCodec.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/storage/Files.h"

namespace Tovak::Engine {

namespace {

std::shared_ptr<Texture> ReadTexture(const std::filesystem::path& file) {
    // The read is given the codec's file size limit, and the decoder then applies its own limit to
    // the picture's sides.
    ImageCodec::DecodeResult decoded =
        ImageCodec::Decode(Files::ReadAllBytes(file, ImageCodec::MaxFileBytes));
    if (!decoded.picture) {
        throw std::runtime_error("\"" + file.string() + "\" is not a PNG or JPEG picture: " + decoded.error);
    }
    // The 1 x 1 size is only a start: SetPixels gives the texture the picture's real size and
    // takes over the decoded bytes.
    auto texture = Texture::Create(1, 1, file.stem().string());
    texture->SetPixels(decoded.picture->width, decoded.picture->height, std::move(decoded.picture->rgba));
    return texture;
}

}  // namespace

const std::vector<std::string>& PictureExtensions() {
    static const std::vector<std::string> extensions = {".png", ".jpg", ".jpeg"};
    return extensions;
}

void RegisterGraphicsAssets(AssetTypeRegistry& types) {
    types.Register<Texture>(PictureExtensions(), &ReadTexture);
    // Calls ReadTexture itself, so this sprite's texture is separate from one made by the Texture
    // loader.
    types.Register<Sprite>(PictureExtensions(), [](const std::filesystem::path& file) {
        return Sprite::FromTexture(ReadTexture(file));
    });
}

}  // namespace Tovak::Engine
