/*
 * Turns the flat id list of a special level into tubes and carries the record to and from JSON.
 * Init walks the ids with one cursor, giving each tube as many ids as its capacity, and whatever
 * is left goes to the extra tube. The JSON methods run the base level's fields first, then the
 * list shared by reading and writing.
 */
#include "game/Data/SpecialLevelData.h"

#include "game/Data/JsonField.h"

namespace {

// Yields a value-initialised T (0 for a number) past the end, so a short array needs no check in
// Init.
template <class T>
T At(const std::vector<T>& list, size_t i) {
    return i < list.size() ? list[i] : T{};
}

} // namespace

LevelData& SpecialLevelData::Init() {
    // Cleared first, so a repeated Init does not add to the earlier tubes.
    pipeDatas.clear();
    specialLevelMaxVolume = 0;
    size_t cursor = 0;
    for (size_t i = 0; i < pipesMaxVolume.size(); ++i) {
        // A negative capacity counts as 0, because the cast to size_t would otherwise make it
        // huge.
        int volume = pipesMaxVolume[i] > 0 ? pipesMaxVolume[i] : 0;
        PipeData& pipe = pipeDatas.emplace_back();
        AppendMergedRuns(pipe, ids, cursor, static_cast<size_t>(volume));
        pipe.maxVolume = pipesMaxVolume[i];
        pipe.pipeProperty = At(pipesProperty, i);
        pipe.pipeOriginPos = eng::Vector3(At(pipesOriginPosX, i), At(pipesOriginPosY, i), 0.0f);
        if (pipesMaxVolume[i] > specialLevelMaxVolume)
            specialLevelMaxVolume = pipesMaxVolume[i];
        // Advances by the full capacity even when ids run out. Capacities {4, 4} with 10 ids end
        // at 8, leaving two for the extra tube; with 8 ids or fewer there is none.
        cursor += static_cast<size_t>(volume);
    }
    if (cursor < ids.size()) {
        PipeData& pipe = pipeDatas.emplace_back();
        AppendMergedRuns(pipe, ids, cursor, static_cast<size_t>(addPipeMaxVolume > 0 ? addPipeMaxVolume : 0));
        pipe.maxVolume = addPipeMaxVolume;
        pipe.pipeProperty = PipeProperty::Default;
        pipe.pipeOriginPos = eng::Vector3(addPipePosX, addPipePosY, 0.0f);
    }
    return *this;
}

std::string SpecialLevelData::Unplayable(int maxTubes, int colours) const {
    return CheckTubesAndColours(pipesMaxVolume.size(), maxTubes, ids, "ids", colours);
}

namespace {

// The keys this record adds to a level line.
const auto SpecialLevelDataFields = [](auto& r, auto&& visit) {
    visit("pipesMaxVolume", r.pipesMaxVolume);
    visit("pipesProperty", r.pipesProperty);
    visit("pipesOriginPosX", r.pipesOriginPosX);
    visit("pipesOriginPosY", r.pipesOriginPosY);
    visit("specialLevelType", r.specialLevelType);
    visit("specialLevelMaxVolume", r.specialLevelMaxVolume);
    visit("addPipePosX", r.addPipePosX);
    visit("addPipePosY", r.addPipePosY);
    visit("addPipeMaxVolume", r.addPipeMaxVolume);
};

} // namespace

void SpecialLevelData::ReadJson(const nlohmann::json& j) {
    LevelData::ReadJson(j);
    ReadJsonFields(j, *this, SpecialLevelDataFields);
}

void SpecialLevelData::WriteJson(nlohmann::json& j) const {
    LevelData::WriteJson(j);
    WriteJsonFields(j, *this, SpecialLevelDataFields);
}
