#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Tovak::Engine {

class Resources;
class Sprite;

// Finds a view's sprite by name: the picture of that name in the assets folder (a built-in resource, PNG or
// JPEG) when there is one, else the sprite the program draws for the name (DrawnSprites), else none. A
// picture always wins over a drawn sprite. Found sprites are kept for the next ask. Main thread only.
//
//   SpriteLibrary sprites(resources);
//   panel.SetSprite(sprites.Load("UI/Panel"));   // assets/UI/Panel.png, or the drawn rounded panel
//   ball.SetSprite(sprites.Load("Balls/42"));    // the drawn green G 42
class SpriteLibrary {
public:
    // The resources must outlive the library.
    explicit SpriteLibrary(const Resources& resources) : resources_(resources) {}

    std::shared_ptr<Sprite> Load(std::string_view name);

private:
    const Resources& resources_;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> found_;
};

}  // namespace Tovak::Engine
