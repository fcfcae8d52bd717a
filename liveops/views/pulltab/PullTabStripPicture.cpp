#include "liveops/views/pulltab/PullTabStripPicture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Views {

namespace Kit = Framework::ViewKit;

class PullTabStripPicture::Segment final : public IPullTabBone {
public:
    Segment(Engine::RectTransform& rect, Engine::Image& image, const Segment* parent, float width,
            Engine::Color color)
        : rect_(rect), image_(image), parent_(parent), width_(width), color_(color) {}

    Engine::Vector3 LocalEuler() const override { return euler_; }
    // Seen from above, a segment turned about the strip's vertical axis by the chain's angle so far is
    // foreshortened by its cosine and shaded as it turns away; past a right angle it lies folded back.
    void SetLocalEuler(const Engine::Vector3& euler) override {
        euler_ = euler;
        const float turned = Turned() * std::numbers::pi_v<float> / 180;
        rect_.SetSizeDelta({width_ * std::max(0.0F, std::cos(turned)), rect_.SizeDelta().y});
        const float shade = 1 - 0.35F * std::min(1.0F, std::fabs(std::sin(turned)));
        image_.SetColor({color_.r * shade, color_.g * shade, color_.b * shade, color_.a});
    }
    // The angle of the chain up to and with this segment, in degrees.
    float Turned() const { return euler_.y + (parent_ != nullptr ? parent_->Turned() : 0); }
    Engine::RectTransform& Rect() { return rect_; }

private:
    Engine::RectTransform& rect_;
    Engine::Image& image_;
    const Segment* parent_;
    float width_;
    Engine::Color color_;
    Engine::Vector3 euler_;
};

PullTabStripPicture::PullTabStripPicture(Engine::RectTransform& row, int segments, Engine::Color color) {
    const int count = std::max(1, segments);
    const Engine::Vector2 size = row.Size();
    const float width = size.x / static_cast<float>(count);
    Engine::SceneObject* parent = &row.Object();
    const Segment* previous = nullptr;
    for (int index = 0; index < count; ++index) {
        // The first at the row's left edge, where the strip holds; each next one at its parent's right edge.
        const Engine::Vector2 anchor = index == 0 ? Engine::Vector2{0, 0.5F} : Engine::Vector2{1, 0.5F};
        Engine::RectTransform& rect = Kit::Place(*parent, "IMG_Strip_" + std::to_string(index), anchor,
                                                 anchor, {0, 0.5F}, {0, 0}, {width, size.y});
        Engine::Image& image = rect.Object().AddComponent<Engine::Image>();
        image.SetColor(color);
        image.SetRaycastTarget(false);
        segments_.push_back(std::make_unique<Segment>(rect, image, previous, width, color));
        previous = segments_.back().get();
        parent = &rect.Object();
    }
}

PullTabStripPicture::~PullTabStripPicture() = default;

std::vector<IPullTabBone*> PullTabStripPicture::Bones() const {
    std::vector<IPullTabBone*> bones;
    for (const auto& segment : segments_) {
        bones.push_back(segment.get());
    }
    return bones;
}

void PullTabStripPicture::SetVisible(bool visible) {
    if (!segments_.empty()) {
        segments_.front()->Rect().Object().SetActive(visible);
    }
}

}  // namespace Tovak::Views
