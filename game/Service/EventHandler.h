#pragma once
// One handler of an event type: a receiving object and an operation. Two handlers built from
// the same receiver and operation are equal, so a screen that registers on show and
// unregisters on hide with a freshly built handler removes the one it registered.
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace Vortan::VFramework {

template <class T>
class EventHandler {
public:
    using Callback = std::function<void(const T&)>;

    // A member function of a receiver.
    template <class C>
    EventHandler(C* receiver, void (C::*method)(const T&))
        : m_Receiver(receiver), m_Call([receiver, method](const T& e) { (receiver->*method)(e); }) {
        static_assert(sizeof(method) <= sizeof(m_Method), "member pointer too large");
        std::memcpy(m_Method.data(), &method, sizeof(method));
        m_MethodSize = sizeof(method);
    }
    // A free function.
    EventHandler(void (*function)(const T&)) : m_Receiver(nullptr), m_Call(function) {
        std::memcpy(m_Method.data(), &function, sizeof(function));
        m_MethodSize = sizeof(function);
    }
    // Any callable, known by its owner and a tag of the owner's choosing (lambdas have no
    // identity of their own).
    EventHandler(const void* owner, std::string_view tag, Callback callback)
        : m_Receiver(owner), m_Tag(tag), m_Call(std::move(callback)) {}

    void operator()(const T& e) const { m_Call(e); }

    friend bool operator==(const EventHandler& a, const EventHandler& b) {
        return a.m_Receiver == b.m_Receiver && a.m_MethodSize == b.m_MethodSize && a.m_Method == b.m_Method &&
               a.m_Tag == b.m_Tag;
    }

private:
    const void* m_Receiver = nullptr;
    std::array<unsigned char, 32> m_Method{};
    size_t m_MethodSize = 0;
    std::string m_Tag;
    Callback m_Call;
};

} // namespace Vortan::VFramework
