/*
 * Reads levels one after another, renumbers the colours in a copy of each record and writes it out
 * as JSON, stopping at the first failure.
 */
#include "game/Debug/LevelDecipherer.h"

#include <fstream>
#include <map>

#include "engine/core/Log.h"
#include "game/Service/IDataService.h"

bool LevelDecipherer::DecryptAllLevels(IDataService& levels, const std::filesystem::path& workFolder, int last) {
    std::error_code ec;
    // Folder errors are not reported here; a missing output folder shows up as a failed write
    // below.
    std::filesystem::create_directories(workFolder / input, ec);
    std::filesystem::create_directories(workFolder / output, ec);
    for (int n = 1; n <= last; ++n) {
        if (!levels.ReadLevel(n)) {
            eng::Log::Error("Level " + std::to_string(n) + " could not be read; deciphering stopped");
            return false;
        }
        LevelData record = levels.LevelData();
        std::map<int, int> names;
        for (int& id : record.ids) {
            if (id == 0)
                continue;
            // Ids 7, 0, 7, 3 become 1, 0, 1, 2: zero stays zero, and numbering starts again at 1
            // for each level.
            auto it = names.find(id);
            if (it == names.end())
                it = names.emplace(id, static_cast<int>(names.size()) + 1).first;
            id = it->second;
        }
        nlohmann::json j;
        record.WriteJson(j);
        std::filesystem::path file = workFolder / output / ("Level_" + std::to_string(n) + ".txt");
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << j.dump();
        out.close();
        // Tested after close, so a failed open, write or final flush is caught alike.
        if (!out) {
            eng::Log::Error("Cannot write " + file.string());
            return false;
        }
    }
    eng::Log::Info(std::string("成功在") + output + "生成所有关卡未加密文件");
    return true;
}
