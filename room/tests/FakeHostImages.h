/*
 * Stands in for the source of pictures and keeps two tallies per address, so that a test can see
 * whether a user of pictures gives back what it took. A request raises the acquire tally and hands
 * out the shared handle of that address; Release on the handle raises the release tally in the
 * owning fake. Nothing is ever loaded: sprite and texture are null, and Load answers at once.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/images/NullImageViewModel.h"

namespace Tovak::Application::Testing {

// Shared picture handles by address, counting every request (acquire) and every release per address.
class FakeHostImages final : public Framework::NullImageViewModel {
public:
    class Handle final : public Framework::IImageHandle {
    public:
        Handle(FakeHostImages& owner, std::string uri) : owner_(owner), uri_(std::move(uri)) {}
        const std::string& Uri() const override { return uri_; }
        bool IsLoaded() const override { return false; }
        bool IgnoreCache() const override { return false; }
        void SetIgnoreCache(bool) override {}
        std::shared_ptr<Engine::Sprite> Sprite() override { return nullptr; }
        std::shared_ptr<Engine::Texture> Texture() const override { return nullptr; }
        Rx::Observable<Rx::Unit> Load() override { return Rx::Observable<>::ReturnUnit(); }
        // Counts and nothing more: the handle stays in the owner's map, and a later request for
        // the address gets the same object again.
        void Release() override { ++owner_.releases[uri_]; }

    private:
        // A plain reference, so Release must not be called once the fake is gone.
        FakeHostImages& owner_;
        std::string uri_;
    };

    std::shared_ptr<Framework::IImageHandle> RequestImageByHandle(const std::string& uri) override {
        ++acquires[uri];
        // The index operator leaves a null entry for a new address, filled just below. Two
        // requests for one address give one handle and an acquire tally of 2.
        auto& handle = handles[uri];
        if (!handle) {
            handle = std::make_shared<Handle>(*this, uri);
        }
        return handle;
    }

    // Acquires less releases: the users an address still has.
    int Held(const std::string& uri) const {
        // Looked up with find, since the method is const and asking about an unknown address must
        // not add an entry. Three acquires and one release give 2; a release too many gives a
        // negative number.
        const auto acquired = acquires.find(uri);
        const auto released = releases.find(uri);
        return (acquired == acquires.end() ? 0 : acquired->second) -
               (released == releases.end() ? 0 : released->second);
    }

    std::map<std::string, int> acquires;
    std::map<std::string, int> releases;
    std::map<std::string, std::shared_ptr<Handle>> handles;
};

}  // namespace Tovak::Application::Testing
