#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/testing/Journal.h"

#include "platform/di/Context.h"
#include "platform/di/ISceneObject.h"
#include "platform/di/Injectable.h"

namespace Tovak::Di::Testing {

using Core::Journal;

// An empty interface: one type per name.
template <FixedString Name>
class Contract {
public:
    virtual ~Contract() = default;
};

// A service that writes its construction and lifetime steps to the journal.
template <FixedString Name, class... Contracts>
class Recorded : public Contracts..., public IInitializable, public IDisposable {
public:
    using Interfaces = Di::Interfaces<Contracts...>;
    using Dependencies = Di::Dependencies<Journal>;

    explicit Recorded(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) { Write("make"); }
    void Initialize() override { Write("init"); }
    void Dispose() override { Write("dispose"); }

protected:
    // Each line is the step, a space and the template's name, so a service named "T1" writes "tick
    // T1". Tests compare these strings exactly.
    void Write(const char* step) { journal_->Add(std::string(step) + " " + std::string(Name.View())); }

    std::shared_ptr<Journal> journal_;
};

template <FixedString Name, class... Contracts>
class RecordedTicking : public Recorded<Name, Contracts...>, public ITickable {
public:
    using Recorded<Name, Contracts...>::Recorded;
    // The base depends on the template parameters, so Write is found only through this->.
    void Tick() override { this->Write("tick"); }
};

// A scene object with components and children; its components are listed with it as their owner.
class FakeObject : public ISceneObject {
public:
    // The parent is a plain pointer that owns nothing; ownership runs downwards through children.
    // An object must therefore not outlive the parent it points to.
    explicit FakeObject(std::string objectName, FakeObject* parentObject = nullptr)
        : name(std::move(objectName)), parent(parentObject) {}

    template <class T, class... Args>
    std::shared_ptr<T> Add(Args&&... args) {
        // The component is constructed here, before any context sees it, so a recorded component
        // writes its "make" line at this call.
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        components.push_back(Injectable::Of(component, this));
        return component;
    }
    FakeObject& AddChild(std::string childName) {
        children.push_back(std::make_shared<FakeObject>(std::move(childName), this));
        return *children.back();
    }
    // The first component of type T on this object or above it, nearest first.
    template <class T>
    std::shared_ptr<T> FindInParents() const {
        for (const FakeObject* object = this; object != nullptr; object = object->parent) {
            for (const Injectable& component : object->components) {
                if (auto found = component.As<T>()) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    // Lists this object's own components first, then each child's whole subtree in the order the
    // children were added.
    std::vector<Injectable> Components() override {
        std::vector<Injectable> all = components;
        for (const auto& child : children) {
            for (Injectable& component : child->Components()) {
                all.push_back(std::move(component));
            }
        }
        return all;
    }
    // The returned pointers do not own the installers; they stay valid while this object keeps its
    // list.
    std::vector<IInstaller*> Installers() override {
        std::vector<IInstaller*> all;
        for (const auto& installer : installers) {
            all.push_back(installer.get());
        }
        return all;
    }
    void SetActive(bool value) override { active = value; }
    bool IsDestroyed() const override { return destroyed; }
    // Only sets the flag: children and components stay in place, so a test can still look at them.
    void Destroy() override { destroyed = true; }

    std::string name;
    FakeObject* parent;
    std::vector<std::shared_ptr<FakeObject>> children;
    std::vector<Injectable> components;
    std::vector<std::shared_ptr<IInstaller>> installers;
    bool active = true;
    bool destroyed = false;
    // Set once the creation steps of a copy have run.
    bool created = false;
};

// A template that builds each copy with a function; a copy is created after beforeCreation.
class FakeTemplate : public ISceneTemplate {
public:
    explicit FakeTemplate(std::function<void(FakeObject&)> build) : build_(std::move(build)) {}

    std::shared_ptr<ISceneObject> Instantiate(
        ISceneObject* parent, const std::function<void(ISceneObject&)>& beforeCreation) override {
        // The cast is unchecked, so a parent must be null or a FakeObject.
        auto* parentObject = static_cast<FakeObject*>(parent);
        // Numbered by the copies finished so far: the first is "Copy0", the second "Copy1".
        auto copy = std::make_shared<FakeObject>("Copy" + std::to_string(copies.size()), parentObject);
        build_(*copy);
        if (parentObject != nullptr) {
            parentObject->children.push_back(copy);
        }
        // By now the components exist and the copy hangs under its parent, while created is still
        // false. The callback can be empty, and calling an empty std::function would throw.
        if (beforeCreation) {
            beforeCreation(*copy);
        }
        copy->created = true;
        copies.push_back(copy);
        return copy;
    }

    // Strong references keep copies readable after they are destroyed or dropped elsewhere.
    std::vector<std::shared_ptr<FakeObject>> copies;

private:
    std::function<void(FakeObject&)> build_;
};

}  // namespace Tovak::Di::Testing
