/*
 * Carries each load from the main thread to a single worker and back. Load queues a job under
 * mutex_ and wakes Work, which takes jobs from the front and hands them to Run; Run finds and
 * decodes the file, then posts a closure to the loop's queue that makes the texture and calls the
 * caller back. Refused paths travel the same way. Only jobs_ and stopping_ are shared under the
 * lock; pending_ is touched on the main thread alone.
 */
#include "platform/engine/graphics/TextureLoader.h"

#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/IoActivity.h"
#include "platform/engine/graphics/GraphicsAssets.h"
#include "platform/engine/graphics/ImageCodec.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/storage/Files.h"
#include "platform/engine/storage/IoException.h"
#include "platform/engine/storage/PathInside.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace Tovak::Engine {

namespace {

// The file of a resource path: the path itself, else the path with the first picture extension that exists.
std::optional<std::filesystem::path> Resolve(const std::filesystem::path& base) {
    // With an error code the lookups do not throw; a path that cannot be examined counts as not
    // found.
    std::error_code error;
    if (std::filesystem::is_regular_file(base, error)) {
        return base;
    }
    for (const std::string& extension : PictureExtensions()) {
        std::filesystem::path file = base;
        // Appended to the whole name, not put in place of an ending: with ".png", "map.v2" becomes
        // "map.v2.png".
        file += extension;
        if (std::filesystem::is_regular_file(file, error)) {
            return file;
        }
    }
    return std::nullopt;
}

}  // namespace

TextureLoader::TextureLoader(std::filesystem::path root, Core::FrameLoop& loop)
    : root_(std::move(root)), loop_(loop) {}

TextureLoader::~TextureLoader() {
    // Killed first, so that results already posted, which hold this, are not delivered to a loader
    // that is going away.
    liveness_.Kill();
    std::deque<Job> dropped;
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        stopping_ = true;
        dropped.swap(jobs_);
    }
    wake_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
    // The worker ends the activity of the jobs it took; those still queued were begun in Load and
    // are ended here.
    for (std::size_t i = 0; i < dropped.size(); ++i) {
        Core::IoActivity::End();
    }
}

void TextureLoader::Load(std::string path, std::function<void(std::shared_ptr<Texture>)> done) {
    ++pending_;
    Core::IoActivity::Begin();
    Job job{std::move(path), {}, {}, std::move(done)};
    try {
        // A refusal is stored, not reported here, so done is called from the queue for a bad path
        // too and never from inside Load.
        job.file = PathInside(root_, job.path);
    } catch (const std::invalid_argument& error) {
        job.refusal = error.what();
    }
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        // The thread starts with the first load, so a loader that is never used has none.
        if (!worker_.joinable()) {
            worker_ = std::thread([this] { Work(); });
        }
    }
    wake_.notify_one();
}

Tasks::Task<std::shared_ptr<Texture>> TextureLoader::LoadAsync(std::string path) {
    // The callback shares the source, which keeps it alive until the result is set or the callback
    // is dropped.
    auto source = std::make_shared<Tasks::TaskCompletionSource<std::shared_ptr<Texture>>>();
    Tasks::Task<std::shared_ptr<Texture>> task = source->GetTask();
    Load(std::move(path),
         [source](std::shared_ptr<Texture> texture) { source->TrySetResult(std::move(texture)); });
    return task;
}

void TextureLoader::Work() {
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Tested before the queue, so stopping wins over any jobs left.
            if (stopping_) {
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs outside the lock, so Load does not wait on the main thread while a file is decoded.
        Run(std::move(job));
        Core::IoActivity::End();
    }
}

void TextureLoader::Run(Job job) {
    std::string error;
    std::optional<ImageCodec::Decoded> picture;
    const std::optional<std::filesystem::path> file = job.refusal.empty() ? Resolve(job.file) : std::nullopt;
    if (!job.refusal.empty()) {
        error = job.refusal;
    } else if (!file) {
        error = "there is no such file";
    } else {
        try {
            ImageCodec::DecodeResult decoded =
                ImageCodec::Decode(Files::ReadAllBytes(*file, ImageCodec::MaxFileBytes));
            picture = std::move(decoded.picture);
            error = std::move(decoded.error);
        } catch (const IoException& unreadable) {
            error = unreadable.what();
        }
    }
    // Made on the main thread; the shared state carries the pixels across.
    auto result = std::make_shared<std::optional<ImageCodec::Decoded>>(std::move(picture));
    loop_.Queue().Post(liveness_.Token(), [this, result, error = std::move(error), job = std::move(job)] {
        // Counted down before done is called, so a callback that reads Pending no longer finds its
        // own load in it.
        --pending_;
        std::shared_ptr<Texture> texture;
        if (*result) {
            texture = Texture::Create(1, 1, job.path);
            texture->SetPixels((*result)->width, (*result)->height, std::move((*result)->rgba));
        } else {
            Core::Console::Error("Could not load the texture \"" + job.path + "\": " + error);
        }
        if (job.done) {
            job.done(std::move(texture));
        }
    });
}

}  // namespace Tovak::Engine
