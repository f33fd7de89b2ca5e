#pragma once
// Base of a scene component of which one exists (the board). The instance is kept as a handle,
// so once the component is destroyed I() yields null instead of a dangling pointer. The scene
// owns and destroys the component; nothing here deletes it. A derived Awake must call this one.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "game/Service/TypeName.h"

template <class T>
class MonoSingleton : public eng::Component {
public:
    // The live instance, or null; never creates one.
    static T* I() { return s_Instance.Get(); }
    // True when there is no instance or it has been destroyed.
    static bool IsNull() { return s_Instance.Get() == nullptr; }

protected:
    void Awake() override {
        if (T* live = s_Instance.Get()) {
            eng::Log::Error(std::string(Vortan::VFramework::ShortName(Vortan::VFramework::FullTypeName<T>())) +
                            "在Awake时不Instance不为null请检查脚本先后顺序");
            (void)live;
            return;
        }
        s_Instance = eng::Handle<T>(static_cast<T*>(this));
    }

private:
    static inline eng::Handle<T> s_Instance;
};
