/*
 * Keeps one table for the process that numbers property names, and reads typed values out of a
 * material's map by those numbers. Access by name goes through the table first, so even asking
 * whether a material has a property gives its name an id. The table has no lock, so PropertyName
 * is bound to the same thread as PropertyToID.
 */
#include "platform/engine/graphics/Material.h"

#include <unordered_map>
#include <vector>

namespace Tovak::Engine {

namespace {

// The two stay inverse: names[ids[n]] is n. Entries are only ever appended, which keeps ids
// stable.
struct PropertyNames {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

}  // namespace

Material::Material(std::string shaderName, std::string name)
    : shaderName_(std::move(shaderName)), name_(std::move(name)) {}

const std::shared_ptr<Material>& Material::DefaultUI() {
    static const std::shared_ptr<Material> material =
        std::make_shared<Material>("UI/Default", "Default UI Material");
    return material;
}

const std::shared_ptr<Material>& Material::DefaultSprite() {
    static const std::shared_ptr<Material> material =
        std::make_shared<Material>("Sprites/Default", "Sprites-Default");
    return material;
}

int Material::PropertyToID(std::string_view name) {
    PropertyNames& names = Names();
    // The count of names so far is the next id: the first name gets 0, the second 1.
    const auto [at, added] = names.ids.try_emplace(std::string(name), static_cast<int>(names.names.size()));
    if (added) {
        names.names.emplace_back(name);
    }
    return at->second;
}

std::string Material::PropertyName(int id) {
    const PropertyNames& names = Names();
    return id >= 0 && static_cast<std::size_t>(id) < names.names.size() ? names.names[id] : std::string();
}

// A value held as another type reads as unset, just like a missing one.
template <class T>
std::optional<T> Material::Read(int id) const {
    const auto found = properties_.find(id);
    if (found == properties_.end()) {
        return std::nullopt;
    }
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? std::optional<T>(*value) : std::nullopt;
}

float Material::GetFloat(int id) const {
    return Read<float>(id).value_or(0.0f);
}

Color Material::GetColor(int id) const {
    // Colours and vectors stand in for each other, x to r through w to a; a float does not convert
    // and reads as clear.
    if (const auto vector = Read<Vector4>(id)) {
        return {vector->x, vector->y, vector->z, vector->w};
    }
    return Read<Color>(id).value_or(Color::Clear());
}

Vector4 Material::GetVector(int id) const {
    if (const auto color = Read<Color>(id)) {
        return {color->r, color->g, color->b, color->a};
    }
    return Read<Vector4>(id).value_or(Vector4::Zero());
}

}  // namespace Tovak::Engine
