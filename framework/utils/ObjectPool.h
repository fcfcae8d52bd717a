#pragma once

#include <cstddef>
#include <deque>
#include <functional>

#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Framework {

// A pool of components: idle ones wait in a first-in first-out queue with their objects inactive.
// Entries whose objects were destroyed elsewhere are passed over.
template <class T>
class ObjectPool {
public:
    explicit ObjectPool(std::function<T&()> createInstanceFactory)
        : CreateInstanceFactory(std::move(createInstanceFactory)) {}
    virtual ~ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // The idle components queued (a destroyed one counts until it is passed over).
    std::size_t Count() const { return ObjectsQueue.size(); }

    // Deactivates the component's object and queues it.
    virtual void ReturnObject(T& component) {
        component.Object().SetActive(false);
        ObjectsQueue.push_back(Engine::Ref<T>(component));
    }

    // The oldest idle component that is still there, or a new one from the factory; its object active.
    virtual T& GetObject() {
        while (!ObjectsQueue.empty()) {
            Engine::Ref<T> next = ObjectsQueue.front();
            ObjectsQueue.pop_front();
            if (T* component = Live(next)) {
                component->Object().SetActive(true);
                return *component;
            }
        }
        T& made = CreateInstanceFactory();
        made.Object().SetActive(true);
        return made;
    }

    // Destroys the objects of every idle component; entries already gone leave the queue and the rest go on.
    virtual void Clear() {
        while (!ObjectsQueue.empty()) {
            Engine::Ref<T> next = ObjectsQueue.front();
            ObjectsQueue.pop_front();
            if (T* component = Live(next)) {
                component->Object().Destroy();
            }
        }
    }

protected:
    std::deque<Engine::Ref<T>> ObjectsQueue;
    std::function<T&()> CreateInstanceFactory;

private:
    static T* Live(const Engine::Ref<T>& ref) {
        T* component = ref.Get();
        return component != nullptr && !component->IsDestroyed() ? component : nullptr;
    }
};

}  // namespace Tovak::Framework
