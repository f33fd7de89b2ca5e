/*
 * Computes world position, rotation and scale on demand by walking up the parent chain, and moves
 * objects between parents and sibling places. Only local values are stored; setters for world
 * values convert through the parent and end in the local setters. Local changes end in
 * MarkChanged, which raises the count before calling the hook. SetParent alters the tree first,
 * then the local values, and sends its notifications last.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {
float SafeRatio(float value, float divisor, float fallback) {
    // Value 2 over divisor 4 gives 0.5; over a divisor near zero the fallback is returned instead
    // of a huge or infinite result.
    return std::fabs(divisor) < 1e-12f ? fallback : value / divisor;
}
} // namespace

void Transform::MarkChanged() {
    ++m_ChangeCount;
    OnTransformChanged();
}

void Transform::SetLocalPosition(Vector3 position) {
    m_LocalPosition = position;
    MarkChanged();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    m_LocalEulerAngles = degrees;
    MarkChanged();
}

void Transform::SetLocalScale(Vector3 scale) {
    m_LocalScale = scale;
    MarkChanged();
}

Matrix2D Transform::LocalMatrix() const {
    return Matrix2D::TRS({m_LocalPosition.x, m_LocalPosition.y}, m_LocalEulerAngles.z,
                         {m_LocalScale.x, m_LocalScale.y});
}

Matrix2D Transform::LocalToWorldMatrix() const {
    Matrix2D local = LocalMatrix();
    Transform* parent = Parent();
    // The product applies right to left: local to parent space first, then the parent's own chain
    // up to the root.
    return parent ? parent->LocalToWorldMatrix() * local : local;
}

Vector3 Transform::Position() const {
    Transform* parent = Parent();
    if (!parent)
        return m_LocalPosition;
    return parent->TransformPoint(m_LocalPosition);
}

void Transform::SetPosition(Vector3 position) {
    Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Vector3 Transform::EulerAngles() const {
    Transform* parent = Parent();
    // Sums are not wrapped: a parent at 350 with a child at 20 gives 370.
    return parent ? parent->EulerAngles() + m_LocalEulerAngles : m_LocalEulerAngles;
}

void Transform::SetRotationZ(float degrees) {
    Transform* parent = Parent();
    Vector3 local = m_LocalEulerAngles;
    // A target of 90 under a parent at 30 stores 60; x and y stay as they were.
    local.z = parent ? degrees - parent->RotationZ() : degrees;
    SetLocalEulerAngles(local);
}

Vector3 Transform::LossyScale() const {
    Transform* parent = Parent();
    if (!parent)
        return m_LocalScale;
    Vector3 p = parent->LossyScale();
    return {p.x * m_LocalScale.x, p.y * m_LocalScale.y, p.z * m_LocalScale.z};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector2 xy = LocalToWorldMatrix().TransformPoint({local.x, local.y});
    // z bypasses the matrix, so neither rotation nor scale touches it; Position and this method
    // call each other up to the root.
    return {xy.x, xy.y, Position().z + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector2 xy = WorldToLocalMatrix().TransformPoint({world.x, world.y});
    return {xy.x, xy.y, world.z - Position().z};
}

Transform* Transform::Parent() const {
    SceneObject* parent = GetSceneObject()->Parent();
    return parent ? parent->GetTransform() : nullptr;
}

size_t Transform::ChildCount() const { return GetSceneObject()->ChildCount(); }

Transform* Transform::GetChild(size_t index) const { return GetSceneObject()->GetChild(index)->GetTransform(); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    SceneObject* object = GetSceneObject();
    SceneObject* newParent = parent ? parent->GetSceneObject() : nullptr;
    // Walks from the new parent to the root; meeting this object there would mean a cycle, and the
    // walks up the parents would never end.
    for (SceneObject* up = newParent; up; up = up->Parent())
        ENG_ASSERT(up != object, "SetParent() would put an object under itself");
    ENG_ASSERT(!newParent || &newParent->GetScene() == &object->GetScene(), "SetParent() across scenes");
    SceneObject* oldParent = object->Parent();
    if (oldParent == newParent)
        return;

    // Read while the old parent chain is still in place, since these values are derived from it.
    Vector3 worldPosition = Position();
    float worldRotation = RotationZ();
    Vector3 worldScale = LossyScale();

    Scene& scene = object->GetScene();
    bool persistent = scene.IsPersistent(object);
    // Ownership leaves the old list here and must land in one new list: the new parent's children
    // or one of the two root lists.
    std::unique_ptr<SceneObject> owned = scene.Detach(*object);
    object->m_Parent = newParent;
    if (newParent)
        newParent->m_Children.push_back(std::move(owned));
    else if (persistent)
        scene.m_PersistentRoots.push_back(std::move(owned));
    else
        scene.m_Roots.push_back(std::move(owned));

    if (worldPositionStays) {
        Transform* p = Parent();
        // The fields are written directly, so the one MarkChanged below covers position, rotation
        // and scale together.
        m_LocalPosition = p ? p->InverseTransformPoint(worldPosition) : worldPosition;
        m_LocalEulerAngles.z = p ? worldRotation - p->RotationZ() : worldRotation;
        Vector3 ps = p ? p->LossyScale() : Vector3{1, 1, 1};
        m_LocalScale = {SafeRatio(worldScale.x, ps.x, m_LocalScale.x), SafeRatio(worldScale.y, ps.y, m_LocalScale.y),
                        SafeRatio(worldScale.z, ps.z, m_LocalScale.z)};
    }
    MarkChanged();

    // The notifications run overridable code that may destroy this transform, so the handle
    // decides whether the object is still refreshed.
    Handle<Transform> self(this);
    NotifyParentChanged();
    if (oldParent)
        oldParent->GetTransform()->OnTransformChildrenChanged();
    if (newParent)
        newParent->GetTransform()->OnTransformChildrenChanged();
    if (SceneObject* alive = self.Get() ? object : nullptr)
        alive->RefreshActiveInHierarchy();
}

void Transform::NotifyParentChanged() {
    OnTransformParentChanged();
    SceneObject* object = GetSceneObject();
    for (size_t i = 0; i < object->ChildCount(); ++i)
        object->GetChild(i)->GetTransform()->NotifyParentChanged();
}

int Transform::GetSiblingIndex() const {
    SceneObject* object = GetSceneObject();
    auto& siblings = object->GetScene().SiblingsOf(*object);
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == object)
            return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    SceneObject* object = GetSceneObject();
    auto& siblings = object->GetScene().SiblingsOf(*object);
    int last = static_cast<int>(siblings.size()) - 1;
    int target = std::clamp(index, 0, std::max(last, 0));
    int current = GetSiblingIndex();
    if (current == target)
        return;
    std::unique_ptr<SceneObject> owned = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    // The index counts places after the removal: moving A from 0 to 2 in A, B, C, D leaves B, C,
    // D, then gives B, C, A, D.
    siblings.insert(siblings.begin() + target, std::move(owned));
    MarkChanged();
    if (SceneObject* parent = object->Parent())
        parent->GetTransform()->OnTransformChildrenChanged();
}

void Transform::SetAsLastSibling() {
    SceneObject* object = GetSceneObject();
    SetSiblingIndex(static_cast<int>(object->GetScene().SiblingsOf(*object).size()) - 1);
}

} // namespace eng
