#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "liveops/views/LiveOpsTemplates.h"
#include "liveops/views/tests/EventViewsFixture.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Views::Testing {

// The events' buttons over the event views' fixture: the live-ops templates at their addresses, a holder's
// copy made under a parent (the lobby's column or the top bar's icons holder), which loads its button by
// address, and the loaded button found in it.
class EventButtonFixture : public ::testing::Test, public Application::Views::Testing::EventViewsFixture {
protected:
    EventButtonFixture() {
        Application::Views::LiveOpsTemplates::Add(*catalog);
        assets.AddCatalog(catalog);
    }
    ~EventButtonFixture() override {
        // The places go before the asset system that loaded their buttons.
        for (Engine::SceneObject* place : places_) {
            place->DestroyImmediate();
        }
    }

    // A copy of the holder under the parent, at a place when one is given, its button loaded.
    Engine::SceneObject& Place(const std::shared_ptr<Engine::SceneTemplate>& holder,
                               Engine::SceneObject& parent,
                               std::optional<Engine::Vector2> at = std::nullopt) {
        Start();
        const std::shared_ptr<Di::ISceneObject> made =
            container.InstantiateTemplate(*holder, Engine::HandleOf(parent).get());
        Engine::SceneObject& place = *Engine::SceneObject::From(made.get());
        if (at) {
            place.TransformAs<Engine::RectTransform>().SetAnchoredPosition(*at);
        }
        places_.push_back(&place);
        f.driver.StepFrames(3);
        return place;
    }
    // The holder in the lobby's column, at the lobby's place.
    Engine::SceneObject& LobbyPlace(const std::shared_ptr<Engine::SceneTemplate>& holder) {
        Start();
        return Place(holder, Backdrop("LOBBY").Object(), Engine::Vector2{420, 500});
    }
    template <class View>
    static View* Loaded(Engine::SceneObject& place) {
        auto views = place.GetComponentsInChildren<View>(true);
        return views.empty() ? nullptr : views.front();
    }

    Engine::AssetSystem assets{f.driver.Loop(), std::make_shared<Engine::AssetTypeRegistry>()};
    std::shared_ptr<Engine::AssetCatalog> catalog = std::make_shared<Engine::AssetCatalog>();

private:
    std::vector<Engine::SceneObject*> places_;
};

}  // namespace Tovak::Views::Testing
