/*
 * Runs the transform shortcuts on real scene objects and reads the result back through the same
 * Transform. Time moves just when the fixture's Run is called, in frames of 0.1 s, so an expected
 * value belongs to an exact moment. The cases cover world and local space, single axes running
 * side by side, turns past 360 degrees, punches, and an object destroyed while its tween runs.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenTestSupport.h"

using namespace eng;
using vw::test::TweenTest;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

} // namespace

TEST_F(TweenTest, TransformMovesInWorldAndLocalSpaceAndByAxis) {
    Scene scene;
    SceneObject* parent = scene.CreateObject("parent");
    SceneObject* child = scene.CreateObject("child", parent);
    parent->GetTransform()->SetLocalPosition({10, 0, 0});
    Transform* t = child->GetTransform();

    // The parent stands at x 10, so the world target 12 is 2 in local space.
    TransformTweens::Move(t, {12, 4, 0}, 1.0f).SetEase(Ease::Linear);
    Run(1.0f);
    ExpectNear(t->Position(), {12, 4, 0}, "world move");
    ExpectNear(t->LocalPosition(), {2, 4, 0}, "world move, seen locally");

    // Both tweens run on one transform at once. World x 0 is local -10 under the parent, and y
    // reaches -1, so neither may write back a stale copy of the other's axis.
    TransformTweens::LocalMoveY(t, -1.0f, 1.0f);
    TransformTweens::MoveX(t, 0.0f, 1.0f);
    Run(1.0f);
    ExpectNear(t->LocalPosition(), {-10, -1, 0}, "single axes leave the others alone");
}

TEST_F(TweenTest, TransformScaleRotationAndPunches) {
    Scene scene;
    Transform* t = scene.CreateObject("tube")->GetTransform();
    TransformTweens::Scale(t, 2.0f, 0.5f);
    TransformTweens::LocalRotateZ(t, -360.0f, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Run(0.5f);
    ExpectNear(t->LocalScale(), {2, 2, 2}, "uniform scale");
    EXPECT_NEAR(t->LocalEulerAngles().z, -180.0f, 1e-3f);
    // This second half second carries the turn from -180 to -360; the scale tween was already done
    // after the first.
    Run(0.5f);
    EXPECT_NEAR(t->LocalEulerAngles().z, -360.0f, 1e-3f) << "a whole turn, not the shortest way (none)";

    t->SetLocalPosition({0, 5, 0});
    TransformTweens::PunchScale(t, {0.1f, 0.1f, 0.1f}, 1.0f, 5, 1.0f);
    TransformTweens::PunchPosition(t, {0, -10, 0}, 0.2f, 10, 1.0f);
    Run(0.1f);
    EXPECT_NE(t->LocalPosition().y, 5.0f);
    Run(1.0f);
    ExpectNear(t->LocalScale(), {2, 2, 2}, "punch scale returns");
    ExpectNear(t->LocalPosition(), {0, 5, 0}, "punch position returns");
}

TEST_F(TweenTest, TransformTweenDiesQuietlyWithItsObject) {
    Scene scene;
    SceneObject* object = scene.CreateObject("coin");
    Transform* t = object->GetTransform();
    bool completed = false, killed = false;
    Tween move = TransformTweens::LocalMove(t, {5, 5, 0}, 1.0f)
                     .OnComplete([&] { completed = true; })
                     .OnKill([&] { killed = true; });
    EXPECT_TRUE(Tweens::IsTweening(t));
    Run(0.5f);
    // The object goes at half time, and the second that follows would have been enough for the
    // move to complete.
    scene.Destroy(object);
    scene.FlushDestroyed();
    Run(1.0f);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(move.IsAlive());
}
