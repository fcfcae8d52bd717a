/*
 * Carries a shine band between its plain fields and a material's properties, and computes the
 * band's strength at a point. Along turns a point of the rectangle into a position along the band,
 * which StrengthAt turns into a strength. The atlas rectangle is worked out and written apart from
 * the band, so a caller that changes sprites has to write it again itself.
 */
#include "platform/engine/graphics/ShineBand.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/graphics/Material.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"

namespace Tovak::Engine {

namespace {

// The property ids, looked up once.
struct Ids {
    int color = Material::PropertyToID("ShineColor");
    int offset = Material::PropertyToID("ShineOffset");
    int direction = Material::PropertyToID("ShineDirection");
    int origin = Material::PropertyToID("ShineOrigin");
    int headLength = Material::PropertyToID("HeadLength");
    int headFalloff = Material::PropertyToID("HeadFalloff");
    int tailLength = Material::PropertyToID("TailLength");
    int tailFalloff = Material::PropertyToID("TailFalloff");
    int atlasRect = Material::PropertyToID("AtlasRect");
};

// Built on the first call, so the names get their ids then and not during static initialisation.
const Ids& PropertyIds() {
    static const Ids ids;
    return ids;
}

// The reach is 1 at the band's centre and 0 at its end. The test for zero comes first because
// pow(0, 0) is 1, which would light the end when the falloff is 0. A negative falloff counts as 0.
float Falloff(float reach, float falloff) {
    if (reach <= 0) {
        return 0;
    }
    const float strength = std::pow(reach, std::max(falloff, 0.0f));
    return std::isfinite(strength) ? std::clamp(strength, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

ShineBand ShineBand::Of(const Material& material) {
    const Ids& ids = PropertyIds();
    ShineBand band;
    auto read = [&material](int id, float& field) {
        // A missing float reads as 0, which would turn a default length of 1 into no band at all,
        // hence the check.
        if (material.HasProperty(id)) {
            field = material.GetFloat(id);
        }
    };
    if (material.HasProperty(ids.color)) {
        band.color = material.GetColor(ids.color);
    }
    read(ids.offset, band.offset);
    read(ids.direction, band.direction);
    read(ids.origin, band.origin);
    read(ids.headLength, band.headLength);
    read(ids.headFalloff, band.headFalloff);
    read(ids.tailLength, band.tailLength);
    read(ids.tailFalloff, band.tailFalloff);
    return band;
}

// The rectangle's centre gives 0.5 whatever the direction; with direction 0 the result is simply
// x.
float ShineBand::Along(float x, float y) const {
    return (x - 0.5f) * std::cos(direction) + (y - 0.5f) * std::sin(direction) + 0.5f;
}

float ShineBand::StrengthAt(float along) const {
    // With origin 0.5 and offset 0.2 the centre is 0.7. At along 0.95, d is 0.25; a head length of
    // 0.5 and falloff of 2 give (1 - 0.5) ^ 2 = 0.25.
    const float d = along - (origin + offset);
    // The centre itself belongs to the head, so a head length of 0 leaves it dark even with a
    // tail.
    if (d >= 0) {
        return headLength > 0 ? Falloff(1 - d / headLength, headFalloff) : 0.0f;
    }
    return tailLength > 0 ? Falloff(1 + d / tailLength, tailFalloff) : 0.0f;
}

void ShineBand::WriteTo(Material& material) const {
    const Ids& ids = PropertyIds();
    material.SetColor(ids.color, color);
    material.SetFloat(ids.offset, offset);
    material.SetFloat(ids.direction, direction);
    material.SetFloat(ids.origin, origin);
    material.SetFloat(ids.headLength, headLength);
    material.SetFloat(ids.headFalloff, headFalloff);
    material.SetFloat(ids.tailLength, tailLength);
    material.SetFloat(ids.tailFalloff, tailFalloff);
}

Vector4 ShineBand::AtlasRectOf(const Sprite* sprite) {
    if (sprite == nullptr || !sprite->Packed() || !sprite->Texture() || sprite->Texture()->Width() <= 0 ||
        sprite->Texture()->Height() <= 0) {
        return {0, 0, 1, 1};
    }
    const Rect area = sprite->TextureRect();
    const auto width = static_cast<float>(sprite->Texture()->Width());
    const auto height = static_cast<float>(sprite->Texture()->Height());
    // An area at (256, 128) of 128 x 64 in a 1024 x 512 texture gives (0.25, 0.25, 0.375, 0.375).
    return {area.x / width, area.y / height, (area.x + area.width) / width, (area.y + area.height) / height};
}

void ShineBand::WriteAtlasRect(Material& material, Vector4 rect) {
    material.SetVector(PropertyIds().atlasRect, rect);
}

}  // namespace Tovak::Engine
