#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/core/Liveness.h"

namespace Tovak::Core {
class FrameLoop;
}  // namespace Tovak::Core

namespace Tovak::Tasks {
template <typename T>
class Task;
}  // namespace Tovak::Tasks

namespace Tovak::Engine {

class Texture;

// Loads textures from the folder of built-in resources (Resources::Directory()) in the background: one worker
// thread reads and decodes the files in the order asked, and each texture is made on the main thread, in the
// queue drain of a later frame, and handed to its caller. A path names a file under the folder, with '/'
// between names, as it is or without its extension (as resources are named: the picture extensions are then
// tried in order); a path that is absolute or climbs out of the folder is refused. A failure (refused path,
// missing file, a picture that does not decode) is written to the console as an error and delivers null.
// Destroying the loader waits for the file being decoded and drops every result not yet delivered, so no
// callback outlives it. Its calls are made on the main thread, and the loop outlives it.
class TextureLoader {
public:
    TextureLoader(std::filesystem::path root, Core::FrameLoop& loop);
    ~TextureLoader();
    TextureLoader(const TextureLoader&) = delete;
    TextureLoader& operator=(const TextureLoader&) = delete;

    const std::filesystem::path& Root() const { return root_; }

    void Load(std::string path, std::function<void(std::shared_ptr<Texture>)> done);
    // The same as a task; it is cancelled when the loader ends first.
    Tasks::Task<std::shared_ptr<Texture>> LoadAsync(std::string path);

    // Loads asked for and not yet delivered.
    std::size_t Pending() const { return pending_; }

private:
    struct Job {
        std::string path;
        // The path under the root, or why the path was refused.
        std::filesystem::path file;
        std::string refusal;
        std::function<void(std::shared_ptr<Texture>)> done;
    };

    void Work();
    void Run(Job job);

    std::filesystem::path root_;
    Core::FrameLoop& loop_;
    Core::Liveness liveness_;
    std::size_t pending_ = 0;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace Tovak::Engine
