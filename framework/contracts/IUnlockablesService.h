#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/contracts/ApiTypes.h"
#include "platform/engine/math/Color.h"
#include "platform/rx/Observable.h"

namespace Tovak::Engine {
class SceneTemplate;
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// A frame's picture (none when it has none) and tint.
struct AvatarFrame {
    std::shared_ptr<Engine::Sprite> sprite;
    Engine::Color color = Engine::Color::White();
};

// The avatar frames, fixed and unlockable.
class IUnlockablesService {
public:
    virtual ~IUnlockablesService() = default;

    // Loads the catalogue; completes when it is loaded.
    virtual Rx::Observable<Rx::Unit> LoadUnlockables() = 0;
    // For the unlockable-frame item (Frame, 1500) the unlockable's frame in opaque white, or the white player
    // frame with an error line when it has no picture; for another item its high-resolution frame and tint.
    virtual AvatarFrame GetAvatarFrame(Api::ItemId frame, int unlockableId) const = 0;
    // The decoration template of the unlockable, its UI form when ui is true; none when there is no entry or
    // for a type other than frame (with an error line naming the type).
    virtual std::shared_ptr<Engine::SceneTemplate> GetUnlockableTemplate(Api::UnlockableType type, int id,
                                                                         bool ui) const = 0;
    virtual bool IsUnlocked(Api::UnlockableType type, int id) const = 0;

    // The catalogue's picture of the unlockable; none when it has none, or for a type other than frame.
    virtual std::shared_ptr<Engine::Sprite> GetUnlockableSprite(Api::UnlockableType type, int id) const = 0;
    // The catalogue's template (the UI form when ui is true); the same as GetUnlockableTemplate.
    virtual std::shared_ptr<Engine::SceneTemplate> GetUnlockablePrefab(Api::UnlockableType type, int id,
                                                                       bool ui) const = 0;
    // How the player gets the unlockable; none when there is no entry, or for a type other than frame.
    virtual std::optional<std::string> GetHowToUnlock(Api::UnlockableType type, int id) const = 0;
    // The ids of the type, in catalogue order.
    virtual std::vector<int> GetAllItemsByType(Api::UnlockableType type) const = 0;
    // A fixed frame's high-resolution picture (none when the images have none) and tint (white when none).
    virtual AvatarFrame GetAvatarFrame(Api::ItemId frame) const = 0;
    // The unlockable frame in opaque white; the white player frame, with an error line, when it has no
    // picture.
    virtual AvatarFrame GetAvatarUnlockableFrame(int id) const = 0;
};

}  // namespace Tovak::Framework
