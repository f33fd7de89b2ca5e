#include "engine/ui/ImmediateGui.h"

#include <utility>
#include <vector>

namespace eng {

namespace {

struct Entry {
    int Id;
    ImmediateGui::Pass Run;
};

std::vector<Entry>& Passes() {
    static std::vector<Entry> passes;
    return passes;
}

int& NextId() {
    static int id = 0;
    return id;
}

} // namespace

int ImmediateGui::AddPass(Pass pass) {
    const int id = ++NextId();
    Passes().push_back({id, std::move(pass)});
    return id;
}

void ImmediateGui::RemovePass(int id) {
    std::erase_if(Passes(), [id](const Entry& e) { return e.Id == id; });
}

bool ImmediateGui::HasPasses() { return !Passes().empty(); }

void ImmediateGui::RunPasses(ImmediateGui& gui) {
    const std::vector<Entry> snapshot = Passes();
    for (const Entry& entry : snapshot)
        if (entry.Run)
            entry.Run(gui);
}

} // namespace eng
