#pragma once

#include <string_view>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector4.h"

namespace Tovak::Engine {

class Material;
class Sprite;

// The shine that a material of a shine shader ("Sprites/Shine", "UI/Shine") draws over its sprite or image:
// a band of "ShineColor" across the drawn rectangle (for a sprite, its part of its texture, "AtlasRect"),
// added to what the sprite drew where the sprite covers (its alpha). A point of the rectangle at (x, y),
// both 0 to 1 (x right, y up), lies along the band's direction ("ShineDirection", radians) at
//     along = (x - 0.5) cos(direction) + (y - 0.5) sin(direction) + 0.5
// and the band's centre is at "ShineOrigin" + "ShineOffset" (the offset is what animations sweep). At
// d = along - centre the band's strength is
//     (1 - d / "HeadLength") ^ "HeadFalloff"     ahead of the centre (0 <= d < HeadLength),
//     (1 + d / "TailLength") ^ "TailFalloff"     behind it (-TailLength < d < 0),
//     0                                          beyond either end,
// and what is added is "ShineColor" with its alpha times that strength (and times the sprite's own alpha).
// A property the material does not hold keeps the default below.
struct ShineBand {
    static constexpr std::string_view SpriteShader = "Sprites/Shine";
    static constexpr std::string_view UIShader = "UI/Shine";
    Color color = Color::White();
    float offset = 0;
    float direction = 0;
    float origin = 0.5f;
    float headLength = 1;
    float headFalloff = 1;
    float tailLength = 1;
    float tailFalloff = 1;

    // The band of a component whose fields carry the shine's names (shineColor, shineOffset, shineDirection
    // in degrees, shineOrigin, headLength, headFalloff, tailLength, tailFalloff).
    template <class Fields>
    static ShineBand OfFields(const Fields& fields) {
        constexpr float DegreesToRadians = 0.017453292f;
        ShineBand band;
        band.color = fields.shineColor;
        band.offset = fields.shineOffset;
        band.direction = fields.shineDirection * DegreesToRadians;
        band.origin = fields.shineOrigin;
        band.headLength = fields.headLength;
        band.headFalloff = fields.headFalloff;
        band.tailLength = fields.tailLength;
        band.tailFalloff = fields.tailFalloff;
        return band;
    }

    static bool IsShineShader(std::string_view shader) {
        return shader == SpriteShader || shader == UIShader;
    }
    static ShineBand Of(const Material& material);

    float Along(float x, float y) const;
    // 0 to 1.
    float StrengthAt(float along) const;

    // Writes the band's values into the material (not "AtlasRect").
    void WriteTo(Material& material) const;
    // "AtlasRect" of a sprite: its rectangle in its texture as fractions (min x, min y, max x, max y, v up)
    // when it is packed into an atlas, else (0, 0, 1, 1).
    static Vector4 AtlasRectOf(const Sprite* sprite);
    static void WriteAtlasRect(Material& material, Vector4 rect);
};

}  // namespace Tovak::Engine
