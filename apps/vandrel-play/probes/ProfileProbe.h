#pragma once

#include <optional>
#include <string>

#include "apps/vandrel-play/probes/ProbeScope.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Api {
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::Play {

// The player's profile as a player meets it: the top bar's profile button, the profile pop-up (its name
// field, warning, pictures, frames, nameplates and SAVE), the name change's confirmation, a room's chat row
// with the player's nameplate; and the bonus code: the side menu's enter-code button and the code pop-up.
class ProfileProbe {
public:
    explicit ProfileProbe(ProbeScope scope);

    std::optional<Engine::Vector2> ProfileButton() const;
    bool ProfileOpen() const;
    std::optional<Engine::Vector2> ProfileClose() const;
    std::optional<Engine::Vector2> NameField() const;
    std::string NameTyped() const;
    // The name warning's text while it shows, else empty.
    std::string Warning() const;
    // The built-in picture's button.
    std::optional<Engine::Vector2> PictureButton(int index) const;
    bool PictureSelected(int index) const;
    // The frame (or nameplate) of the item while it lies in the list's view and is not locked; whether it is
    // marked selected.
    std::optional<Engine::Vector2> FrameButton(Api::ItemId item) const;
    bool FrameSelected(Api::ItemId item) const;
    std::optional<Engine::Vector2> NameplateButton(Api::ItemId item) const;
    bool NameplateSelected(Api::ItemId item) const;
    // SAVE while it shows and can be pressed.
    std::optional<Engine::Vector2> SaveButton() const;
    // The pop-up's current marks: the frame and the nameplate the player wears.
    bool FrameCurrent(Api::ItemId item) const;
    bool NameplateCurrent(Api::ItemId item) const;

    // The room's chat ends with the line, which wears the nameplate, shown behind a row's name.
    bool ChatRowShowsNameplate(const std::string& line, Api::ItemId nameplate) const;

    // The side menu's enter-code button while it shows; the code pop-up: open, its field and what is typed in
    // it, its submit.
    std::optional<Engine::Vector2> MenuCodeButton() const;
    bool CodeOpen() const;
    std::optional<Engine::Vector2> CodeField() const;
    std::string CodeTyped() const;
    std::optional<Engine::Vector2> CodeSubmit() const;

private:
    ProbeScope scope_;
};

}  // namespace Tovak::Play
