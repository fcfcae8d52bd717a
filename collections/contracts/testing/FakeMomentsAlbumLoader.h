#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collections/contracts/IMomentsAlbumLoader.h"

namespace Tovak::Application {

// Records the albums opened ("Open()" for the current one) and closed, and the title loads; a load
// completes at once with `title` as the album's title art.
class FakeMomentsAlbumLoader final : public IMomentsAlbumLoader {
public:
    void Open(const std::string& albumId) override { calls.push_back("Open(" + albumId + ")"); }
    void OpenPastAlbum(const std::string& albumId) override {
        calls.push_back("OpenPastAlbum(" + albumId + ")");
    }
    void Close() override { calls.emplace_back("Close()"); }
    std::shared_ptr<Engine::SceneTemplate> AlbumTitle() const override { return loaded; }
    Rx::Observable<Rx::Unit> LoadAlbumTitle(const std::string& albumId) override {
        calls.push_back("LoadAlbumTitle(" + albumId + ")");
        loaded = title;
        return Rx::Observable<>::ReturnUnit();
    }

    std::vector<std::string> calls;
    std::shared_ptr<Engine::SceneTemplate> title;
    std::shared_ptr<Engine::SceneTemplate> loaded;
};

}  // namespace Tovak::Application
