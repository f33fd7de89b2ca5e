/*
 * Keeps one shared list of particle records in order of arrival, which the other methods search,
 * hand out or empty.
 */
#include "engine/fx/ParticleRecorder.h"

namespace eng {

namespace {
std::vector<ParticleRecord>& Storage() {
    static std::vector<ParticleRecord> records;
    return records;
}
} // namespace

void ParticleRecorder::Add(ParticleRecord record) {
    auto& records = Storage();
    // At 4096 records the oldest 2048 go in one erase, so the shift is paid rarely and the newest
    // stay.
    if (records.size() >= MaxRecords) records.erase(records.begin(), records.begin() + MaxRecords / 2);
    records.push_back(std::move(record));
}

const std::vector<ParticleRecord>& ParticleRecorder::Records() { return Storage(); }

std::vector<ParticleRecord> ParticleRecorder::Find(const std::string& name, ParticleRecord::Kind what) {
    std::vector<ParticleRecord> found;
    for (const ParticleRecord& r : Storage())
        if (r.Name == name && r.What == what) found.push_back(r);
    return found;
}

void ParticleRecorder::Clear() { Storage().clear(); }

} // namespace eng
