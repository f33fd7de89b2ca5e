#include "engine/core/Object.h"

namespace eng {
namespace {
SlotMap<Object*>& Table() {
    static SlotMap<Object*> table;
    return table;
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
