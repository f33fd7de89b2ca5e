/*
 * Gives each object a slot in one growing table and turns ids back into pointers. The constructor
 * reuses a freed slot or adds one, and the destructor raises the slot's generation before freeing
 * it, so ids taken earlier stop matching. Growth also refreshes the static pointer and count read
 * by the inline check in the header.
 */
#include "engine/core/Object.h"

#include <vector>

namespace eng {

// The process-wide table behind every Object id.
struct ObjectTable {
    using TableEntry = Object::TableEntry;
    std::vector<TableEntry> Entries;
    std::vector<uint32_t> Free;
    size_t Count = 0;

    const TableEntry* Live(ObjectId id) const {
        if (id.Index >= Entries.size())
            return nullptr;
        const TableEntry& entry = Entries[id.Index];
        return entry.Generation == id.Generation && entry.Value ? &entry : nullptr;
    }
    void Grow() {
        Entries.emplace_back();
        // Growing the vector may move its entries, so the cached pointer has to be set again here
        // or it would point at freed memory.
        Object::s_Entries = Entries.data();
        Object::s_EntryCount = static_cast<uint32_t>(Entries.size());
    }
};

namespace {

// Never destroyed: objects held by other statics (resource caches, singletons) may be deleted
// during the process's exit, after a function-local table would already be gone.
ObjectTable& Table() {
    static ObjectTable* table = new ObjectTable();
    return *table;
}
} // namespace

Object::Object() {
    ObjectTable& table = Table();
    uint32_t index;
    if (!table.Free.empty()) {
        index = table.Free.back();
        table.Free.pop_back();
    } else {
        index = static_cast<uint32_t>(table.Entries.size());
        table.Grow();
    }
    Object::TableEntry& entry = table.Entries[index];
    entry.Value = this;
    entry.Destroyed = false;
    ++table.Count;
    m_Id = ObjectId{index, entry.Generation};
}

Object::~Object() {
    ObjectTable& table = Table();
    if (!table.Live(m_Id))
        return;
    Object::TableEntry& entry = table.Entries[m_Id.Index];
    entry.Value = nullptr;
    entry.Destroyed = false;
    // Generation 0 is skipped on wrap-around because a default id carries it and must not match a
    // live slot.
    if (++entry.Generation == 0)
        entry.Generation = 1;
    table.Free.push_back(m_Id.Index);
    --table.Count;
}

Object* Object::Find(ObjectId id) {
    const Object::TableEntry* entry = Table().Live(id);
    return entry ? entry->Value : nullptr;
}

size_t Object::LiveCount() { return Table().Count; }

void Object::MarkObjectDestroyed() {
    ObjectTable& table = Table();
    if (table.Live(m_Id))
        table.Entries[m_Id.Index].Destroyed = true;
}

} // namespace eng
