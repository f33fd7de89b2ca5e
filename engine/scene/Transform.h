#pragma once
// Position, rotation and scale of a scene object relative to its parent, and its place among its
// siblings. Made with the object and never removed; the UI derives RectTransform from it.
// Rotation about z is what 2D uses; x and y angles are kept but do not enter the matrices.
#include <cstdint>

#include "engine/core/Matrix2D.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {

class Transform : public Component {
public:
    Vector3 LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vector3 position);
    Vector3 LocalEulerAngles() const { return m_LocalEulerAngles; }
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 scale);

    // World values. z of the position is the parent's world z plus the local z.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    // The sum of the local angles up the tree.
    Vector3 EulerAngles() const;
    float RotationZ() const { return EulerAngles().z; }
    void SetRotationZ(float degrees);
    // The product of the local scales up the tree (exact without rotation under non-uniform scale).
    Vector3 LossyScale() const;

    Matrix2D LocalToWorldMatrix() const;
    Matrix2D WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* Parent() const;
    // Moves the object under `parent` (null: a root) as its last child. With worldPositionStays
    // the world position, rotation and scale are kept and the local values recomputed; without,
    // the local values are kept. Parenting under itself or a descendant is an assert.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t ChildCount() const;
    Transform* GetChild(size_t index) const;

    // Place among the siblings (the roots, for a root); out-of-range indexes are clamped.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Goes up by one whenever this transform's local values, parent or sibling index change, so a
    // derived transform or a layout can tell that what it cached is stale.
    uint64_t ChangeCount() const { return m_ChangeCount; }

protected:
    // The matrix from this transform's space to its parent's.
    virtual Matrix2D LocalMatrix() const;
    // After a SetParent, on this transform and every transform below it.
    virtual void OnTransformParentChanged() {}
    // After a child was added, removed or moved in order.
    virtual void OnTransformChildrenChanged() {}
    // After any change that bumped ChangeCount.
    virtual void OnTransformChanged() {}
    void MarkChanged();

private:
    friend class Scene;
    friend class SceneObject;
    void NotifyParentChanged();

    Vector3 m_LocalPosition{0, 0, 0};
    Vector3 m_LocalEulerAngles{0, 0, 0};
    Vector3 m_LocalScale{1, 1, 1};
    uint64_t m_ChangeCount = 0;
};

} // namespace eng
