#pragma once

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::HostApplication::Views {

class BrasswingHostGiftView;
class HostGiftView;

// The host's gift view on the object: the room's gift markers over the whole object (the base's display)
// and, at its right edge from the top of the band under the host screen's ball strip, the column of notable
// gifts with its tile template.
namespace HostGiftTemplates {

inline constexpr float ColumnTop = 450;
inline constexpr float TileWidth = 350;
inline constexpr float TileHeight = 128;
HostGiftView& BuildHostGiftView(Engine::SceneObject& object);
// The partner room's: the gift animations at the markers, without the column.
BrasswingHostGiftView& BuildBrasswingHostGiftView(Engine::SceneObject& object);

}  // namespace HostGiftTemplates

}  // namespace Tovak::HostApplication::Views
