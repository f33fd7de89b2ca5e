#pragma once
// One event of an ad listener: a list of handlers taking (sender, event arguments). Adding and
// removing replace the whole list under a short lock, so they are safe from any thread and never
// lose a handler; a raise calls a snapshot, so a handler added during it misses that raise and
// one removed during it is still called once. The listener that declares it owns it.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ConfigUtility {

// The empty event arguments.
struct EventArgs {};

template <class Args = EventArgs>
class AdEvent {
public:
    using Handler = std::function<void(const void* sender, const Args& args)>;

    // Returns the id that Remove takes.
    int Add(Handler handler) {
        std::lock_guard lock(m_Lock);
        auto next = std::make_shared<List>(m_List ? *m_List : List{});
        next->push_back({++m_NextId, std::move(handler)});
        m_List = std::move(next);
        return m_NextId;
    }
    void Remove(int id) {
        std::lock_guard lock(m_Lock);
        if (!m_List)
            return;
        auto next = std::make_shared<List>();
        for (const Entry& entry : *m_List)
            if (entry.Id != id)
                next->push_back(entry);
        m_List = std::move(next);
    }
    bool HasHandlers() const {
        auto list = Snapshot();
        return list && !list->empty();
    }
    void Raise(const void* sender, const Args& args = {}) const {
        auto list = Snapshot();
        if (!list)
            return;
        for (const Entry& entry : *list)
            entry.Call(sender, args);
    }

private:
    struct Entry {
        int Id;
        Handler Call;
    };
    using List = std::vector<Entry>;
    std::shared_ptr<const List> Snapshot() const {
        std::lock_guard lock(m_Lock);
        return m_List;
    }
    mutable std::mutex m_Lock;
    std::shared_ptr<const List> m_List;
    int m_NextId = 0;
};

// What a show callback passes on: where the ad came from.
struct AdLoadedEventArgs : EventArgs {
    std::string Source;
    std::string Id;
};

// A native ad's load failure with the library's message.
struct AdErrorEventArgs : EventArgs {
    std::string ErrorMsg;
};

} // namespace ConfigUtility
