#include "platform/engine/graphics/TextureLoader.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/IoActivity.h"
#include "platform/engine/graphics/ImageCodec.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace Tovak::Engine {

namespace {

// The file of a resource path inside the root, or nothing when the path is absolute or climbs out of it.
std::optional<std::filesystem::path> Inside(const std::filesystem::path& root, const std::string& path) {
    const std::filesystem::path relative(path);
    if (path.empty() || relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) {
        return std::nullopt;
    }
    for (const auto& part : relative.lexically_normal()) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    return root / relative.lexically_normal();
}

}  // namespace

TextureLoader::TextureLoader(std::filesystem::path root, Core::FrameLoop& loop)
    : root_(std::move(root)), loop_(loop) {}

TextureLoader::~TextureLoader() {
    liveness_.Kill();
    std::deque<Job> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped.swap(jobs_);
    }
    wake_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
    for (std::size_t i = 0; i < dropped.size(); ++i) {
        Core::IoActivity::End();
    }
}

void TextureLoader::Load(std::string path, std::function<void(std::shared_ptr<Texture>)> done) {
    ++pending_;
    Core::IoActivity::Begin();
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(Job{std::move(path), std::move(done)});
        if (!worker_.joinable()) {
            worker_ = std::thread([this] { Work(); });
        }
    }
    wake_.notify_one();
}

Tasks::Task<std::shared_ptr<Texture>> TextureLoader::LoadAsync(std::string path) {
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
            if (stopping_) {
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        Run(std::move(job));
        Core::IoActivity::End();
    }
}

void TextureLoader::Run(Job job) {
    std::string error;
    std::optional<ImageCodec::Decoded> picture;
    const std::optional<std::filesystem::path> file = Inside(root_, job.path);
    if (!file) {
        error = "the path is outside the resources";
    } else {
        std::ifstream in(*file, std::ios::binary);
        if (!in) {
            error = "there is no such file";
        } else {
            const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                                  std::istreambuf_iterator<char>());
            ImageCodec::DecodeResult decoded = ImageCodec::Decode(bytes);
            picture = std::move(decoded.picture);
            error = std::move(decoded.error);
        }
    }
    // Made on the main thread; the shared state carries the pixels across.
    auto result = std::make_shared<std::optional<ImageCodec::Decoded>>(std::move(picture));
    loop_.Queue().Post(liveness_.Token(), [this, result, error = std::move(error), job = std::move(job)] {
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
