#pragma once

#include <string>
#include <vector>

namespace Tovak::Engine {

class AssetTypeRegistry;

// The file extensions of pictures, in the order they are tried: ".png", ".jpg", ".jpeg".
const std::vector<std::string>& PictureExtensions();

// Registers the graphics asset types with the asset system's loaders, for the built-in resources and the
// catalogues' files: a Texture is the PNG or JPEG picture of a file (named after the file), a Sprite is the
// whole of such a picture (pivot at the centre, 100 pixels a unit). A file that does not decode fails its
// load with the decoder's reason.
void RegisterGraphicsAssets(AssetTypeRegistry& types);

}  // namespace Tovak::Engine
