#pragma once
// The base of everything a Handle can point at (scene objects, components). Each object takes a
// slot in one process-wide table when it is made and gives it back when it is deleted, so a
// handle kept across frames finds out that its object is gone instead of dangling.
#include "engine/core/SlotMap.h"

namespace eng {

using ObjectId = SlotKey;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId GetObjectId() const { return m_Id; }

    // The live object with this id, or null once it has been deleted. An object that was
    // destroyed but not yet freed is still found.
    static Object* Find(ObjectId id);
    // True while the object exists and has not been marked destroyed: the scheduler's look at a
    // task's owner, one read of the table with no pointer to follow.
    static bool IsUndestroyed(ObjectId id) {
        if (id.Index >= s_EntryCount)
            return false;
        const TableEntry& entry = s_Entries[id.Index];
        return entry.Generation == id.Generation && entry.Value && !entry.Destroyed;
    }
    // How many objects are alive (tests check that nothing leaks).
    static size_t LiveCount();

protected:
    // For kinds whose destroy comes before their memory goes (scene objects, components): call
    // it where their destroy token fires, so IsUndestroyed turns false at that same moment.
    void MarkObjectDestroyed();

private:
    friend struct ObjectTable;
    // One entry per slot; the generation and the destroyed mark sit beside the pointer, so a
    // look at an owner reads one entry and never the object itself.
    struct TableEntry {
        Object* Value = nullptr;
        uint32_t Generation = 1; // 0 is never live: a default id is null
        bool Destroyed = false;
    };
    // The table's entries, for the inline look-up; set again whenever the table grows.
    static inline const TableEntry* s_Entries = nullptr;
    static inline uint32_t s_EntryCount = 0;

    ObjectId m_Id;
};

} // namespace eng
