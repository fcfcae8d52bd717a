#pragma once

namespace Tovak::Engine {

class SceneObject;

// The pictures of every image and sprite renderer at or under the root, inactive ones too, are painted ahead
// and kept painted (Texture::KeepPaintedAhead): the renderer paints one of them after each frame it draws,
// so that a panel that shows now and then, all its pictures at once, neither paints them all in the frame it
// first shows in nor again each time it shows. Pictures given to the renderers later are not. Main thread
// only.
void PaintPicturesAhead(const SceneObject& root);

}  // namespace Tovak::Engine
