/*
 * Assembles the drifting balls under one scaled root that carries its own physics scene. Static
 * walls enclose the area, and each ball gets a body, a collider, its movement component and a
 * picture fitted to the collider. The balls are handed to the spawner as they are made.
 */
#include "bingo/views/background/BackgroundBallsTemplate.h"

#include <string>

#include "bingo/views/WorldShapes.h"
#include "bingo/views/background/TA_BGAnimations_Ball.h"
#include "bingo/views/background/TA_BGAnimations_BallSpawnerRotation.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/PhysicsScene2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"

namespace Tovak::BingoClient {

namespace {

// The balls' places (x in [-7, 7], y in [-9, 8]) fit the screen at this scale.
constexpr float AreaScale = 0.75f;

// The position is the wall's centre. The name has to contain "Wall", as a ball looks for that word
// in a collision to change its spin and speed.
void AddWall(Engine::SceneObject& parent, const char* name, Engine::Vector2 at, Engine::Vector2 size) {
    Engine::SceneObject& wall = parent.CreateChild(name);
    wall.Transform().SetLocalPosition({at.x, at.y, 0});
    wall.AddComponent<Engine::Rigidbody2D>().SetBodyType(Engine::RigidbodyType2D::Static);
    wall.AddComponent<Engine::BoxCollider2D>().SetSize(size);
}

Engine::SceneObject& AddBall(Engine::SceneObject& parent, int number) {
    Engine::SceneObject& ball = parent.CreateChild("Ball_" + std::to_string(number));
    auto& body = ball.AddComponent<Engine::Rigidbody2D>();
    // The balls move by the velocity their component sets; gravity would pull them down between
    // steps.
    body.SetGravityScale(0);
    auto& collider = ball.AddComponent<Engine::CircleCollider2D>();
    // In the ball's own units, 0.00375; the ball's start scale enlarges collider and picture
    // together.
    collider.SetRadius(BackgroundBallsTemplate::BallSize / 2);
    // A glancing contact then adds no drag or turning of its own to the drift.
    collider.SetFriction(0);
    ball.AddComponent<TA_BGAnimations_Ball>();
    auto& sprite = WorldShapes::AddSprite(ball, "IMG_Ball", "Balls/" + std::to_string(number),
                                          Engine::Color(1, 1, 1, 0.55f), {0, 0},
                                          BackgroundBallsTemplate::BallOrder);
    // Fits the picture's width to BallSize: 150 pixels at 100 per unit are 1.5 units wide, giving
    // a scale of 0.005. A width of zero keeps scale 1 and avoids the division.
    if (const auto& drawn = sprite.Sprite()) {
        const float width = drawn->Rect().width / drawn->PixelsPerUnit();
        const float scale = width > 0 ? BackgroundBallsTemplate::BallSize / width : 1;
        sprite.GetTransform().SetLocalScale({scale, scale, scale});
    }
    return ball;
}

}  // namespace

BackgroundBallsTemplate BackgroundBallsTemplate::Build(Engine::SceneObject& parent) {
    BackgroundBallsTemplate made;
    Engine::SceneObject& root = parent.CreateChild("GRP_Background");
    root.Transform().SetLocalScale({AreaScale, AreaScale, AreaScale});
    made.root = &root;
    made.physics = &root.AddComponent<Engine::PhysicsScene2D>();

    // In the area's units: the screen is 14.4 wide and 25.6 high.
    AddWall(root, "Wall_Left", {-7.7f, 0}, {1, 28});
    // Half the thickness of 1 lies inward, so the side walls' inner faces are at -7.2 and 7.2,
    // half the 14.4 width. The top and bottom faces are at 8.9 and -9.9.
    AddWall(root, "Wall_Right", {7.7f, 0}, {1, 28});
    AddWall(root, "Wall_Top", {0, 9.4f}, {16, 1});
    AddWall(root, "Wall_Bottom", {0, -10.4f}, {16, 1});

    auto& spawner = root.AddComponent<TA_BGAnimations_BallSpawnerRotation>();
    // Gives 1, 38, 75, 37 and so on. As 37 and 75 share no factor, no number repeats within the 24
    // balls.
    for (int i = 0; i < BallCount; ++i) {
        // Numbers spread over the five columns.
        const int number = 1 + (i * 37) % 75;
        spawner._balls.emplace_back(&AddBall(root, number));
    }
    made.spawner = &spawner;
    return made;
}

}  // namespace Tovak::BingoClient
