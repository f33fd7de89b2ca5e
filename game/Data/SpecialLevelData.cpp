#include "game/Data/SpecialLevelData.h"

#include "game/Data/JsonField.h"

namespace {

template <class T>
T At(const std::vector<T>& list, size_t i) {
    return i < list.size() ? list[i] : T{};
}

} // namespace

LevelData& SpecialLevelData::Init() {
    pipeDatas.clear();
    specialLevelMaxVolume = 0;
    size_t cursor = 0;
    for (size_t i = 0; i < pipesMaxVolume.size(); ++i) {
        int volume = pipesMaxVolume[i] > 0 ? pipesMaxVolume[i] : 0;
        PipeData& pipe = pipeDatas.emplace_back();
        AppendMergedRuns(pipe, ids, cursor, static_cast<size_t>(volume));
        pipe.maxVolume = pipesMaxVolume[i];
        pipe.pipeProperty = At(pipesProperty, i);
        pipe.pipeOriginPos = eng::Vector3(At(pipesOriginPosX, i), At(pipesOriginPosY, i), 0.0f);
        if (pipesMaxVolume[i] > specialLevelMaxVolume)
            specialLevelMaxVolume = pipesMaxVolume[i];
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

void SpecialLevelData::ReadJson(const nlohmann::json& j) {
    LevelData::ReadJson(j);
    ReadJsonField(j, "pipesMaxVolume", pipesMaxVolume);
    ReadJsonField(j, "pipesProperty", pipesProperty);
    ReadJsonField(j, "pipesOriginPosX", pipesOriginPosX);
    ReadJsonField(j, "pipesOriginPosY", pipesOriginPosY);
    ReadJsonField(j, "specialLevelType", specialLevelType);
    ReadJsonField(j, "specialLevelMaxVolume", specialLevelMaxVolume);
    ReadJsonField(j, "addPipePosX", addPipePosX);
    ReadJsonField(j, "addPipePosY", addPipePosY);
    ReadJsonField(j, "addPipeMaxVolume", addPipeMaxVolume);
}

void SpecialLevelData::WriteJson(nlohmann::json& j) const {
    LevelData::WriteJson(j);
    j["pipesMaxVolume"] = pipesMaxVolume;
    j["pipesProperty"] = pipesProperty;
    j["pipesOriginPosX"] = pipesOriginPosX;
    j["pipesOriginPosY"] = pipesOriginPosY;
    j["specialLevelType"] = specialLevelType;
    j["specialLevelMaxVolume"] = specialLevelMaxVolume;
    j["addPipePosX"] = addPipePosX;
    j["addPipePosY"] = addPipePosY;
    j["addPipeMaxVolume"] = addPipeMaxVolume;
}
