#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/scene/Looks.h"

namespace Tovak::Engine {

// How a renderer draws: a shader's name and the values of its properties (floats, colours and vectors),
// named or by the id that PropertyToID gives a name once per process ("_StencilComp", "AtlasRect",
// "ShineColor"...). A material holds whatever is set and reads it back; a property never set reads as 0
// (clear black for a colour) and HasProperty says false. Materials are shared between renderers through
// std::shared_ptr; the copy constructor makes an independent copy.
class Material final {
public:
    explicit Material(std::string shaderName, std::string name = {});
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    // The shared materials of UI graphics and of sprite renderers that set none.
    static const std::shared_ptr<Material>& DefaultUI();
    static const std::shared_ptr<Material>& DefaultSprite();

    // The same id for the same name, for the life of the process. Main thread only.
    static int PropertyToID(std::string_view name);
    // The name behind an id; empty for an id never given.
    static std::string PropertyName(int id);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& ShaderName() const { return shaderName_; }
    void SetShaderName(std::string name) { ChangeLook(shaderName_, std::move(name)); }

    void SetFloat(int id, float value) { Set(id, value); }
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }
    // Integer properties are floats, as shaders read them.
    void SetInt(int id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetInt(std::string_view name, int value) { SetInt(PropertyToID(name), value); }
    int GetInt(int id) const { return static_cast<int>(GetFloat(id)); }
    int GetInt(std::string_view name) const { return GetInt(PropertyToID(name)); }

    void SetColor(int id, Color value) { Set(id, value); }
    void SetColor(std::string_view name, Color value) { SetColor(PropertyToID(name), value); }
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const { return GetColor(PropertyToID(name)); }

    void SetVector(int id, Vector4 value) { Set(id, value); }
    void SetVector(std::string_view name, Vector4 value) { SetVector(PropertyToID(name), value); }
    Vector4 GetVector(int id) const;
    Vector4 GetVector(std::string_view name) const { return GetVector(PropertyToID(name)); }

    bool HasProperty(int id) const { return properties_.contains(id); }
    bool HasProperty(std::string_view name) const { return HasProperty(PropertyToID(name)); }

    // Every property set, by id, for the renderer.
    using Value = std::variant<float, Color, Vector4>;
    const std::map<int, Value>& Properties() const { return properties_; }

private:
    template <class T>
    std::optional<T> Read(int id) const;
    // Sets a property, counting a change of its value in Looks.
    void Set(int id, Value value) {
        auto [at, added] = properties_.try_emplace(id, value);
        if (!added && at->second == value) {
            return;
        }
        at->second = value;
        Looks::Changed();
    }

    std::string shaderName_;
    std::string name_;
    std::map<int, Value> properties_;
};

}  // namespace Tovak::Engine
