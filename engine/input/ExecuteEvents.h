#pragma once
// Sends a pointer event to the handlers on an object, or to the first object up its parents that
// has one (bubbling). Static helpers used by the input module and by widgets that pass events on
// (a button inside a scroll view hands the drag to the scroll view).
#include <vector>

#include "engine/input/EventHandlers.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace eng {

class ExecuteEvents {
public:
    template <class H>
    using Method = void (H::*)(PointerEventData&);

    // The enabled handlers of type H on this object, in component order.
    template <class H>
    static std::vector<H*> Handlers(SceneObject* target) {
        std::vector<H*> out;
        if (!target || !target->ActiveInHierarchy())
            return out;
        for (Component* c : target->GetComponents<Component>()) {
            if (!c || !c->IsActiveAndEnabled())
                continue;
            if (H* h = dynamic_cast<H*>(c))
                out.push_back(h);
        }
        return out;
    }

    template <class H>
    static bool CanHandle(SceneObject* target) {
        return !Handlers<H>(target).empty();
    }

    // Calls every handler of type H on `target`; true when there was one. A handler may destroy
    // the object: the handlers are collected first and each is looked up again by handle.
    template <class H>
    static bool Execute(SceneObject* target, PointerEventData& data, Method<H> method) {
        std::vector<H*> handlers = Handlers<H>(target);
        if (handlers.empty())
            return false;
        std::vector<Handle<Component>> alive;
        for (H* h : handlers)
            alive.emplace_back(dynamic_cast<Component*>(h));
        for (size_t i = 0; i < handlers.size(); ++i) {
            Component* c = alive[i].Get();
            if (!c || !c->IsActiveAndEnabled())
                continue;
            data.Reset();
            (handlers[i]->*method)(data);
        }
        return true;
    }

    // The first object from `root` up its parents that has a handler of type H, or null.
    template <class H>
    static SceneObject* GetEventHandler(SceneObject* root) {
        for (SceneObject* o = root; o; o = o->Parent())
            if (CanHandle<H>(o))
                return o;
        return nullptr;
    }

    // Sends to the first object up from `root` that handles H; returns that object or null.
    template <class H>
    static SceneObject* ExecuteHierarchy(SceneObject* root, PointerEventData& data, Method<H> method) {
        SceneObject* target = GetEventHandler<H>(root);
        if (target)
            Execute<H>(target, data, method);
        return target;
    }
};

} // namespace eng
