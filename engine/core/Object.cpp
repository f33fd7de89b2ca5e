#include "engine/core/Object.h"

#include <vector>

namespace eng {
namespace {
// One entry per slot; the generation and the destroyed mark sit beside the pointer, so a look
// at an owner reads one entry and never the object itself.
struct TableEntry {
    Object* Value = nullptr;
    uint32_t Generation = 1; // 0 is never live: a default id is null
    bool Destroyed = false;
};

struct ObjectTable {
    std::vector<TableEntry> Entries;
    std::vector<uint32_t> Free;
    size_t Count = 0;

    const TableEntry* Live(ObjectId id) const {
        if (id.Index >= Entries.size())
            return nullptr;
        const TableEntry& entry = Entries[id.Index];
        return entry.Generation == id.Generation && entry.Value ? &entry : nullptr;
    }
};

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
        table.Entries.emplace_back();
    }
    TableEntry& entry = table.Entries[index];
    entry.Value = this;
    entry.Destroyed = false;
    ++table.Count;
    m_Id = ObjectId{index, entry.Generation};
}

Object::~Object() {
    ObjectTable& table = Table();
    if (!table.Live(m_Id))
        return;
    TableEntry& entry = table.Entries[m_Id.Index];
    entry.Value = nullptr;
    entry.Destroyed = false;
    if (++entry.Generation == 0)
        entry.Generation = 1;
    table.Free.push_back(m_Id.Index);
    --table.Count;
}

Object* Object::Find(ObjectId id) {
    const TableEntry* entry = Table().Live(id);
    return entry ? entry->Value : nullptr;
}

bool Object::IsUndestroyed(ObjectId id) {
    const TableEntry* entry = Table().Live(id);
    return entry && !entry->Destroyed;
}

size_t Object::LiveCount() { return Table().Count; }

void Object::MarkObjectDestroyed() {
    ObjectTable& table = Table();
    if (table.Live(m_Id))
        table.Entries[m_Id.Index].Destroyed = true;
}

} // namespace eng
