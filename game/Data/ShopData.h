#pragma once
// The shop catalogue: every tube skin, background and palette with its unlock state, and the
// player's current skin, background and liquid colours. One persisted record owned by the data
// service; UpdateShopData rebuilds the items from the tables right after each read, keeping
// only the saved unlock state and choices.
#include <map>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "game/Data/BackgroundData.h"
#include "game/Data/PaletteColorData.h"
#include "game/Data/PipeSkinData.h"

class ShopData {
public:
    using PaletteColorId = Data::ItemData::PaletteColorId;
    using PaletteData = Data::ItemData::PaletteData;
    using PaletteColorData = Data::ItemData::PaletteColorData;

    static constexpr int PipeSkinCount = 10;
    static constexpr int SpPipeSkinCount = 4;
    static constexpr int BackgroundCount = 8;
    static constexpr int SpBackgroundCount = 4;
    static constexpr int PaletteCount = 3;
    // Colours per palette number; a new array on every read (the fourth entry has no palette).
    static std::vector<int> PaletteColorCount() { return {12, 12, 12, 12}; }

    int CurrentPipeSkin = 0;
    PipeSkinGroup currentPipeSkinGroup = PipeSkinGroup::NormalPipes;
    int CurrentBackground = 0;
    BackgroundGroup currentBackgroundGroup = BackgroundGroup::NormalBackgrounds;
    // Entry k serves liquid colour id k + 1; absent until first set.
    std::optional<std::vector<PaletteColorId>> currentPaletteColorIds;
    bool redDotPipeShown = false;
    std::map<int, PipeSkinData> pipeSkinDatas;
    std::map<int, BackgroundData> backgroundDatas;
    std::map<int, PipeSkinData> spPipeSkinDatas;
    std::map<int, BackgroundData> spBackgroundDatas;
    std::map<int, PaletteData> paletteColorDataDic;
    // Not saved: challenge level number -> the palette colour that lists it.
    std::map<int, PaletteColorId> challengeUnlockDic;

    // Rebuilds every item from the tables; saved unlock flags (and palette advertisement
    // counts) carry over, skin 0 and background 0 are always owned.
    void UpdateShopData();
    // A saved skin, background or colour choice that names no item of the catalogue falls back
    // to skin 0, background 0 or palette 0 (logged); the unlocks stay as they are.
    void CheckCurrentChoices();

    int CurrentPipeSkinID() const;
    // 0..9 normal, 10..13 special; anything else is refused and changes nothing.
    void SetCurrentPipeSkinID(int id);
    PipeSkinData* GetCurrentPipeSkinData();
    int CurrentBackgroundID() const;
    // 0..7 normal, 8..11 special; anything else is refused.
    void SetCurrentBackgroundID(int id);
    BackgroundData* GetCurrentBackgroundData();
    // Null outside 0..13 (skins) or 0..11 (backgrounds), or when the item is missing.
    PipeSkinData* GetPipeSkinData(int id);
    BackgroundData* GetBackgroundData(int id);

    // A uniformly random locked item of the normal group; null when all are owned.
    PipeSkinData* GetRandomLockedPipeSkin(eng::Random& random = eng::Random::Default());
    BackgroundData* GetRandomLockedBackground(eng::Random& random = eng::Random::Default());
    int GetUnlockedSkinCount() const;
    int GetUnlockedBackgroundCount() const;
    // Prices of the random buy from the unlocked count n of both groups.
    static int RandomPipeSkinPrice(int unlockedCount);
    static int RandomBackgroundPrice(int unlockedCount);

    void ChangeUsingPalette(int paletteId);
    // A new palette listing the colours in use, in position order.
    PaletteData GetCurrentPaletteData() const;
    const PaletteColorData* GetPaletteColorData(int paletteId, int colorId) const;
    PaletteColorData* GetPaletteColorData(int paletteId, int colorId);
    PaletteColorData* GetPaletteColorData(const PaletteColorId& id) { return GetPaletteColorData(id.paletteId, id.colorId); }
    bool CheckPaletteColorIsUsing(int paletteId, int colorId) const;
};

void to_json(nlohmann::json& j, const ShopData& d);
void from_json(const nlohmann::json& j, ShopData& d);
