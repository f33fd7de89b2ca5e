#pragma once
// Handle<T>: a reference to an Object kept past the current call. Get() looks the object up
// and returns null once it is gone, so tweens, tasks and lists of screens never dangle.
#include <type_traits>

#include "engine/core/Object.h"

namespace eng {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : m_Id(object ? object->GetObjectId() : ObjectId{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : m_Id(other.Id()) {}

    T* Get() const {
        static_assert(std::is_base_of_v<Object, T>, "Handle<T> needs T derived from eng::Object");
        return static_cast<T*>(Object::Find(m_Id));
    }
    T* operator->() const { return Get(); }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }

    ObjectId Id() const { return m_Id; }
    bool IsNull() const { return m_Id.IsNull(); }
    void Reset() { m_Id = {}; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.m_Id == b.m_Id; }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    ObjectId m_Id;
};

} // namespace eng
