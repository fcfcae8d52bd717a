#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/di/ISceneObject.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Engine {

// A hierarchy kept outside every scene to be copied: a view's layout made by a builder function, registered
// under its asset address. Its objects run no lifecycle; they are freed with the template. The container
// copies it with injection (Di::ISceneTemplate); Instantiate(Root(), ...) copies it without.
//
//   auto popUp = SceneTemplate::Build("PopUp", [](SceneObject& root) {
//       auto& view = root.AddComponent<PopUpView>();
//       view.closeButton = &root.CreateChild("BTN_Close").AddComponent<Button>();
//   });
class SceneTemplate final : public Di::ISceneTemplate {
public:
    // A template whose root has a transform of class TTransform.
    template <class TTransform = Transform>
    static std::shared_ptr<SceneTemplate> Create(std::string rootName) {
        static_assert(std::is_base_of_v<Transform, TTransform>, "An object's transform is a Transform");
        return std::shared_ptr<SceneTemplate>(new SceneTemplate(
            SceneObject::Make(std::move(rootName), SceneObject::MakeComponent<TTransform>())));
    }
    // A template with a plain transform on its root, filled by the function.
    static std::shared_ptr<SceneTemplate> Build(std::string rootName,
                                                const std::function<void(SceneObject&)>& build);

    ~SceneTemplate() override;
    SceneTemplate(const SceneTemplate&) = delete;
    SceneTemplate& operator=(const SceneTemplate&) = delete;

    SceneObject& Root() const { return *root_; }

    std::shared_ptr<Di::ISceneObject> Instantiate(
        Di::ISceneObject* parent, const std::function<void(Di::ISceneObject& copy)>& beforeCreation) override;

private:
    explicit SceneTemplate(std::unique_ptr<SceneObject> root) : root_(std::move(root)) {}

    std::unique_ptr<SceneObject> root_;
};

}  // namespace Tovak::Engine
