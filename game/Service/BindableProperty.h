#pragma once
// A value that tells its handlers of every write, changed or not, in registration order.
#include <functional>
#include <vector>

namespace Vortan::VFramework {

template <class T>
class BindableProperty {
public:
    using Handler = std::function<void(const T&)>;
    // Handlers are known by an owner and a tag, so an equal one can be unregistered.
    struct Registration {
        const void* Owner;
        int Tag;
        Handler Call;
    };

    BindableProperty() = default;
    explicit BindableProperty(T value) : m_Value(std::move(value)) {}

    const T& Value() const { return m_Value; }
    void SetValue(T value) {
        m_Value = std::move(value);
        std::vector<Registration> snapshot = m_Handlers;
        for (const Registration& r : snapshot)
            r.Call(m_Value);
    }
    void SetWithoutInvoke(T value) { m_Value = std::move(value); }

    BindableProperty& Register(const void* owner, int tag, Handler handler) {
        m_Handlers.push_back({owner, tag, std::move(handler)});
        return *this;
    }
    BindableProperty& RegisterAndInvoke(const void* owner, int tag, Handler handler) {
        m_Handlers.push_back({owner, tag, handler});
        handler(m_Value);
        return *this;
    }
    // Removes the most recently registered equal handler.
    BindableProperty& UnRegister(const void* owner, int tag) {
        for (auto it = m_Handlers.rbegin(); it != m_Handlers.rend(); ++it) {
            if (it->Owner == owner && it->Tag == tag) {
                m_Handlers.erase(std::next(it).base());
                break;
            }
        }
        return *this;
    }

private:
    T m_Value{};
    std::vector<Registration> m_Handlers;
};

} // namespace Vortan::VFramework
