#include "engine/core/Object.h"

namespace eng {
namespace {
// Never destroyed: objects held by other statics (resource caches, singletons) may be deleted
// during the process's exit, after a function-local table would already be gone.
SlotMap<Object*>& Table() {
    static SlotMap<Object*>* table = new SlotMap<Object*>();
    return *table;
}
} // namespace

Object::Object() : m_Id(Table().Insert(this)) {}

Object::~Object() { Table().Remove(m_Id); }

Object* Object::Find(ObjectId id) {
    Object** found = Table().Get(id);
    return found ? *found : nullptr;
}

size_t Object::LiveCount() { return Table().Size(); }

} // namespace eng
