/*
 * Rebuilds the shop catalogue from the static tables, carrying over unlock flags and advertisement
 * counts from a save, and answers questions about the items and the player's current choices.
 * After from_json has loaded a save, UpdateShopData has to run: it replaces the item maps, fills
 * challengeUnlockDic and then repairs choices that name nothing. Normal and special items live in
 * separate maps, each keyed from 0, while callers use one continuous id range in which special
 * items follow the normal ones. The id methods translate between the two.
 */
#include "game/Data/ShopData.h"

#include <string>

#include "engine/core/Log.h"
#include "game/Data/JsonField.h"
#include "game/Data/ShopCatalogueTables.h"
#include "game/Utility/PublicPara.h"

using Data::ItemData::PaletteColorUnlockType;

namespace {

// The size test means gaps in a save matter: with only keys 0 and 5 saved, the size is 2, so key 5
// reads as locked even if its flag is set.
template <class Item>
bool SavedFlag(const std::map<int, Item>& saved, int key) {
    // Only keys below the number of saved items count, as the catalogue has always been filled
    // from 0 upward; a missing key reads as locked.
    if (key >= static_cast<int>(saved.size()))
        return false;
    auto it = saved.find(key);
    return it != saved.end() && it->second.unlocked;
}

SpriteRef Atlas(const char* atlas, std::string_view prefix, int i) {
    return SpriteRef{atlas, PublicPara::SpriteName(prefix, i)};
}

// corkBack comes before corkFront and both have the same type, so swapped arguments would still
// compile.
void FillSkin(PipeSkinData& skin, const std::array<eng::Vector2, 4>& pivots, float animOffset, float waterField,
              eng::Vector2 corkBack, eng::Vector2 corkFront, pipeCorkType corkType) {
    skin.pourPivotArr.assign(pivots.begin(), pivots.end());
    skin.pourAnimOffset = animOffset;
    skin.waterField = waterField;
    skin.corkBackTargetPos = corkBack;
    skin.corkFrontTargetPos = corkFront;
    skin.corkType = corkType;
}

// `i` counts within the atlas's own group, so special backgrounds also start from 0 here.
void FillTheme(BackgroundData& bg, const char* atlas, int i) {
    bg.toolBtn = Atlas(atlas, PublicPara::ToolBtnPrefix, i);
    bg.setBtn = Atlas(atlas, PublicPara::SetBtnPrefix, i);
    bg.dcBtn = Atlas(atlas, PublicPara::DcBtnPrefix, i);
    bg.coinFrame = Atlas(atlas, PublicPara::CoinPrefix, i);
    bg.sliderFrame = Atlas(atlas, PublicPara::SliderFramePrefix, i);
    bg.sliderFill = Atlas(atlas, PublicPara::SliderFillPrefix, i);
    bg.shopChosenBtn = Atlas(atlas, PublicPara::ShopChosenBtnPrefix, i);
    bg.progressFill = Atlas(atlas, PublicPara::ProgressFillPrefix, i);
    bg.dcSelectorLeft = Atlas(atlas, PublicPara::DCSelectorLeftPrefix, i);
    bg.dcSelectorRight = Atlas(atlas, PublicPara::DCSelectorRightPrefix, i);
    bg.dcDaySelect = Atlas(atlas, PublicPara::DCDaySelectPrefix, i);
    bg.dogLabel = Atlas(atlas, PublicPara::DogLabelPrefix, i);
}

// Collects pointers to the locked items and picks one by index, or returns null when everything is
// unlocked. The result points into the map, so it stays valid only until UpdateShopData replaces
// that map.
template <class Item>
Item* RandomLocked(std::map<int, Item>& items, eng::Random& random) {
    std::vector<Item*> locked;
    for (auto& [key, item] : items) {
        if (!item.unlocked)
            locked.push_back(&item);
    }
    if (locked.empty())
        return nullptr;
    // The index must stay below locked.size(), so this relies on Range leaving out its upper
    // bound.
    return locked[static_cast<size_t>(random.Range(0, static_cast<int>(locked.size())))];
}

template <class Item>
int CountUnlocked(const std::map<int, Item>& items) {
    int n = 0;
    for (const auto& [key, item] : items)
        n += item.unlocked ? 1 : 0;
    return n;
}

// Uses find because operator[] would insert a default item for an unknown key.
template <class Item>
Item* Find(std::map<int, Item>& items, int key) {
    auto it = items.find(key);
    return it == items.end() ? nullptr : &it->second;
}

} // namespace

// Each group is built in a local map and moved into its member only at the end, because the old
// member is still the source of the saved flags while the loop runs. Clearing or overwriting it
// earlier would lock everything the player had unlocked. The moves also destroy the old items, so
// pointers obtained from the getters before this call must not be used after it.
void ShopData::UpdateShopData() {
    const char* pipeAtlas = ShopCatalogueTables::PipeAtlas;

    std::map<int, PipeSkinData> skins;
    for (int i = 0; i < PipeSkinCount; ++i) {
        PipeSkinData& skin = skins[i];
        skin.id = i;
        skin.PipeSprite = Atlas(pipeAtlas, PublicPara::PipesSAPrefix, i);
        skin.MaskSprite = Atlas(pipeAtlas, PublicPara::MasksSAPrefix, i);
        skin.CorkFrontSprite = Atlas(pipeAtlas, PublicPara::PipeCorkFrontPrefix, i);
        skin.CorkBackSprite = Atlas(pipeAtlas, PublicPara::PipeCorkBackPrefix, i);
        const size_t row = static_cast<size_t>(i);
        FillSkin(skin, PublicPara::PipePourPivotArr[row], PublicPara::PipePourAnimOffset[row],
                 PublicPara::PipeWaterField[row], PublicPara::PipeCorkBackTargetPos[row],
                 PublicPara::PipeCorkFrontTargetPos[row], PublicPara::NormalPipeCorkTypes[row]);
        // Item 0 is open whatever the save says, which gives CheckCurrentChoices a fallback the
        // player owns.
        skin.unlocked = i == 0 || SavedFlag(pipeSkinDatas, i);
    }
    pipeSkinDatas = std::move(skins);

    std::map<int, BackgroundData> backgrounds;
    for (int i = 0; i < BackgroundCount; ++i) {
        BackgroundData& bg = backgrounds[i];
        bg.id = i;
        bg.sprite = SpriteRef{"", PublicPara::SpriteName(PublicPara::BackgroundPrefix, i)};
        FillTheme(bg, ShopCatalogueTables::NormalBgAtlas, i);
        bg.CustomOffsetY = PublicPara::NormalBackgroundCustomOffsetY[static_cast<size_t>(i)];
        bg.unlocked = i == 0 || SavedFlag(backgroundDatas, i);
    }
    backgroundDatas = std::move(backgrounds);

    std::map<int, PipeSkinData> spSkins;
    for (int i = 0; i < SpPipeSkinCount; ++i) {
        PipeSkinData& skin = spSkins[i];
        // The map key is the position in the special group, but the id continues after the normal
        // skins. GetPipeSkinData subtracts PipeSkinCount to get back to the key, so this 10 has to
        // equal PipeSkinCount.
        skin.id = 10 + i;
        skin.PipeSprite = Atlas(pipeAtlas, PublicPara::SpPipesPrefix, i);
        skin.MaskSprite = Atlas(pipeAtlas, PublicPara::SpMasksPrefix, i);
        skin.CorkFrontSprite = Atlas(pipeAtlas, PublicPara::SpPipeCorkFrontPrefix, i);
        skin.CorkBackSprite = Atlas(pipeAtlas, PublicPara::SpPipeCorkBackPrefix, i);
        const size_t row = static_cast<size_t>(i);
        FillSkin(skin, PublicPara::SpPipePourPivots[row], PublicPara::SpPipePourAnimOffset[row],
                 PublicPara::SpPipeWaterField[row], PublicPara::SpPipeCorkBackTargetPos[row],
                 PublicPara::SpPipeCorkFrontTargetPos[row], PublicPara::SpPipeCorkTypes[row]);
        // Special skins have no free first item; without a saved flag they are all locked.
        skin.unlocked = SavedFlag(spPipeSkinDatas, i);
    }
    spPipeSkinDatas = std::move(spSkins);

    std::map<int, BackgroundData> spBackgrounds;
    for (int i = 0; i < SpBackgroundCount; ++i) {
        BackgroundData& bg = spBackgrounds[i];
        // The same rule as for the special skins: this 8 has to equal BackgroundCount for
        // GetBackgroundData to find the item carrying this id.
        bg.id = 8 + i;
        bg.sprite = SpriteRef{"", PublicPara::SpriteName(PublicPara::SpBackgroundPrefix, i)};
        FillTheme(bg, ShopCatalogueTables::SpecialBgAtlas, i);
        bg.CustomOffsetY = PublicPara::SpBackgroundCustomOffsetY[static_cast<size_t>(i)];
        bg.unlocked = SavedFlag(spBackgroundDatas, i);
    }
    spBackgroundDatas = std::move(spBackgrounds);

    // This index is derived from the tables and is not saved, so it is rebuilt from nothing along
    // with the palettes.
    challengeUnlockDic.clear();
    std::map<int, PaletteData> palettes;
    std::vector<int> colorCount = PaletteColorCount();
    for (int p = 0; p < PaletteCount; ++p) {
        std::string material = "PaletteMat/PaletteMat_" + std::to_string(p);
        PaletteData& palette = palettes[p];
        palette.id = p;
        // Looks in the old palettes, which stay in place until the move after the loop.
        auto saved = paletteColorDataDic.find(p);
        for (int c = 0; c < colorCount[static_cast<size_t>(p)]; ++c) {
            PaletteColorData& color = palette.paletteColorList.emplace_back();
            color.id = c;
            const size_t pi = static_cast<size_t>(p), ci = static_cast<size_t>(c);
            color.color = PublicPara::PaletteColor[pi][ci];
            color.material = material;
            color.unlockType = PublicPara::PaletteUnlockType[pi][ci];
            color.adRequire = PublicPara::PaletteAdRequire[pi][ci];
            color.challengeRequire = PublicPara::PaletteChallengeRequire[pi][ci];
            color.adFinish = 0;
            // The table wins over the save: a colour that needs no unlocking is open even if it
            // was saved as locked. Other colours take their flag and advertisement count from the
            // saved colour at the same position, not the one with the same id, so reordering a
            // palette would hand progress to different colours. Colours beyond the saved list
            // start locked with a count of 0.
            if (color.unlockType == PaletteColorUnlockType::None) {
                color.unlocked = true;
            } else if (saved != paletteColorDataDic.end() &&
                       c < static_cast<int>(saved->second.paletteColorList.size())) {
                color.unlocked = saved->second.paletteColorList[static_cast<size_t>(c)].unlocked;
                color.adFinish = saved->second.paletteColorList[static_cast<size_t>(c)].adFinish;
            } else {
                color.unlocked = false;
            }
            // Several levels may lead to the same colour, but a level leads to one colour only; if
            // two colours list the same level, the later one replaces the earlier.
            for (int level : color.challengeRequire)
                challengeUnlockDic[level] = PaletteColorId{p, c};
        }
    }
    paletteColorDataDic = std::move(palettes);
    // A selection that was never saved gets palette 0 here, before the check below, so a new
    // player does not trigger its warning.
    if (!currentPaletteColorIds)
        ChangeUsingPalette(0);
    // Has to come last, since it looks the choices up in the maps rebuilt above.
    CheckCurrentChoices();
}

namespace {

void LogMissingChoice(const char* item, int id, int group) {
    std::string message = "ShopData: the saved ";
    message.append(item).append(" ").append(std::to_string(id)).append(" (group ").append(std::to_string(group));
    message.append(") does not exist; using ").append(item).append(" 0");
    eng::Log::Warning(message);
}

} // namespace

// Replaces each choice that cannot be found with item 0 and logs a warning. Only existence is
// tested, so a choice that exists but is locked is kept. The message is logged before the setter
// runs because it reports the old number and group.
void ShopData::CheckCurrentChoices() {
    if (!GetCurrentPipeSkinData()) {
        LogMissingChoice("tube skin", CurrentPipeSkin, static_cast<int>(currentPipeSkinGroup));
        SetCurrentPipeSkinID(0);
    }
    if (!GetCurrentBackgroundData()) {
        LogMissingChoice("background", CurrentBackground, static_cast<int>(currentBackgroundGroup));
        SetCurrentBackgroundID(0);
    }
    // One unknown colour is enough to reject the whole selection, and so is an empty list, which
    // would leave no liquid colours to draw with.
    bool paletteKnown = currentPaletteColorIds && !currentPaletteColorIds->empty();
    if (paletteKnown) {
        for (const PaletteColorId& id : *currentPaletteColorIds)
            paletteKnown = paletteKnown && GetPaletteColorData(id.paletteId, id.colorId) != nullptr;
    }
    if (!paletteKnown) {
        eng::Log::Warning("ShopData: the saved liquid colours are empty or name a colour that does not exist; using "
                          "palette 0");
        ChangeUsingPalette(0);
    }
}

// Joins group and position into one id: with PipeSkinCount at 10, position 2 of the special group
// is id 12.
int ShopData::CurrentPipeSkinID() const {
    return currentPipeSkinGroup == PipeSkinGroup::SpecialPipes ? CurrentPipeSkin + PipeSkinCount : CurrentPipeSkin;
}

// The reverse of CurrentPipeSkinID: with PipeSkinCount at 10, id 12 is stored as the special group
// and position 2. Group and position are set together because neither identifies a skin alone. An
// id out of range changes nothing and reports nothing.
void ShopData::SetCurrentPipeSkinID(int id) {
    if (id < 0 || id >= PipeSkinCount + SpPipeSkinCount)
        return;
    if (id < PipeSkinCount) {
        currentPipeSkinGroup = PipeSkinGroup::NormalPipes;
        CurrentPipeSkin = id;
    } else {
        currentPipeSkinGroup = PipeSkinGroup::SpecialPipes;
        CurrentPipeSkin = id - PipeSkinCount;
    }
}

PipeSkinData* ShopData::GetCurrentPipeSkinData() {
    return GetPipeSkinData(CurrentPipeSkinID());
}

int ShopData::CurrentBackgroundID() const {
    return currentBackgroundGroup == BackgroundGroup::SpecialBackgrounds ? CurrentBackground + BackgroundCount
                                                                         : CurrentBackground;
}

// Splits the id as SetCurrentPipeSkinID does, with BackgroundCount as the border, and likewise
// ignores an id out of range.
void ShopData::SetCurrentBackgroundID(int id) {
    if (id < 0 || id >= BackgroundCount + SpBackgroundCount)
        return;
    if (id < BackgroundCount) {
        currentBackgroundGroup = BackgroundGroup::NormalBackgrounds;
        CurrentBackground = id;
    } else {
        currentBackgroundGroup = BackgroundGroup::SpecialBackgrounds;
        CurrentBackground = id - BackgroundCount;
    }
}

BackgroundData* ShopData::GetCurrentBackgroundData() {
    return GetBackgroundData(CurrentBackgroundID());
}

// Takes the continuous id, not a map key. Returns null for an id out of range, and also when the
// map has no such entry, as before UpdateShopData has filled it. The caller gets a pointer to the
// stored item, so changes through it change the shop.
PipeSkinData* ShopData::GetPipeSkinData(int id) {
    if (id < 0 || id >= PipeSkinCount + SpPipeSkinCount)
        return nullptr;
    return id < PipeSkinCount ? Find(pipeSkinDatas, id) : Find(spPipeSkinDatas, id - PipeSkinCount);
}

BackgroundData* ShopData::GetBackgroundData(int id) {
    if (id < 0 || id >= BackgroundCount + SpBackgroundCount)
        return nullptr;
    return id < BackgroundCount ? Find(backgroundDatas, id) : Find(spBackgroundDatas, id - BackgroundCount);
}

// Draws from the normal skins only, so null means those are all unlocked even if special ones are
// still locked.
PipeSkinData* ShopData::GetRandomLockedPipeSkin(eng::Random& random) {
    return RandomLocked(pipeSkinDatas, random);
}

BackgroundData* ShopData::GetRandomLockedBackground(eng::Random& random) {
    return RandomLocked(backgroundDatas, random);
}

int ShopData::GetUnlockedSkinCount() const {
    return CountUnlocked(pipeSkinDatas) + CountUnlocked(spPipeSkinDatas);
}

int ShopData::GetUnlockedBackgroundCount() const {
    return CountUnlocked(backgroundDatas) + CountUnlocked(spBackgroundDatas);
}

// Linear in `n` with a steeper slope from 4 on: 0 gives 550, 3 gives 150 * 3 + 550 = 1000 and 4
// gives 250 * 4 + 400 = 1400.
int ShopData::RandomPipeSkinPrice(int n) {
    return n <= 3 ? 150 * n + 550 : 250 * n + 400;
}

// The same shape as the skin price: 0 gives 1000, 3 gives 1600 and 4 gives 2000.
int ShopData::RandomBackgroundPrice(int n) {
    return n <= 3 ? 200 * n + 1000 : 300 * n + 800;
}

// Selects every colour of the palette in order, locked or not, replacing the previous selection.
void ShopData::ChangeUsingPalette(int paletteId) {
    if (!currentPaletteColorIds)
        currentPaletteColorIds.emplace();
    currentPaletteColorIds->clear();
    std::vector<int> colorCount = PaletteColorCount();
    // An unknown palette counts as having no colours, which leaves a selection that is present but
    // empty; CheckCurrentChoices treats that as invalid.
    int count = paletteId >= 0 && paletteId < static_cast<int>(colorCount.size()) ? colorCount[static_cast<size_t>(paletteId)] : 0;
    for (int c = 0; c < count; ++c)
        currentPaletteColorIds->push_back(PaletteColorId{paletteId, c});
}

// Returns copies, so editing the result does not affect the shop. Colours may come from different
// palettes, hence the palette's own id keeps its default, and ids that cannot be found are left
// out, so the list can be shorter than the selection.
ShopData::PaletteData ShopData::GetCurrentPaletteData() const {
    PaletteData palette;
    if (!currentPaletteColorIds)
        return palette;
    for (const PaletteColorId& id : *currentPaletteColorIds) {
        if (const PaletteColorData* color = GetPaletteColorData(id.paletteId, id.colorId))
            palette.paletteColorList.push_back(*color);
    }
    return palette;
}

// colorId is a position in the palette's list, which matches the colour's id because
// UpdateShopData numbers colours in order. The pointer is good until the palettes are rebuilt.
const ShopData::PaletteColorData* ShopData::GetPaletteColorData(int paletteId, int colorId) const {
    auto it = paletteColorDataDic.find(paletteId);
    if (it == paletteColorDataDic.end() || colorId < 0 ||
        colorId >= static_cast<int>(it->second.paletteColorList.size()))
        return nullptr;
    return &it->second.paletteColorList[static_cast<size_t>(colorId)];
}

// Reuses the const lookup. Casting const away is valid because this overload is only called on a
// shop that is not const.
ShopData::PaletteColorData* ShopData::GetPaletteColorData(int paletteId, int colorId) {
    return const_cast<PaletteColorData*>(static_cast<const ShopData*>(this)->GetPaletteColorData(paletteId, colorId));
}

bool ShopData::CheckPaletteColorIsUsing(int paletteId, int colorId) const {
    if (!currentPaletteColorIds)
        return false;
    for (const PaletteColorId& id : *currentPaletteColorIds) {
        if (id.paletteId == paletteId && id.colorId == colorId)
            return true;
    }
    return false;
}

// The maps have int keys, so the library writes them as lists of [key, value] pairs, the form
// ReadJsonValue expects. challengeUnlockDic is left out because UpdateShopData derives it.
void to_json(nlohmann::json& j, const ShopData& d) {
    j = nlohmann::json{{"CurrentPipeSkin", d.CurrentPipeSkin},
                       {"currentPipeSkinGroup", d.currentPipeSkinGroup},
                       {"CurrentBackground", d.CurrentBackground},
                       {"currentBackgroundGroup", d.currentBackgroundGroup},
                       {"currentPaletteColorIds", nullptr},
                       {"redDotPipeShown", d.redDotPipeShown},
                       {"pipeSkinDatas", d.pipeSkinDatas},
                       {"backgroundDatas", d.backgroundDatas},
                       {"spPipeSkinDatas", d.spPipeSkinDatas},
                       {"spBackgroundDatas", d.spBackgroundDatas},
                       {"paletteColorDataDic", d.paletteColorDataDic}};
    // The key starts as null and is filled only when a selection exists, which keeps "never
    // chosen" distinct from an empty list.
    if (d.currentPaletteColorIds)
        j["currentPaletteColorIds"] = *d.currentPaletteColorIds;
}

void from_json(const nlohmann::json& j, ShopData& d) {
    // A missing or null key leaves a field untouched, so without this reset, loading into a used
    // object would keep its old selection. The other fields do keep their present values when
    // their key is missing.
    d.currentPaletteColorIds.reset();
    ReadJsonFields(j, d, [](auto& r, auto&& visit) {
        visit("CurrentPipeSkin", r.CurrentPipeSkin);
        visit("currentPipeSkinGroup", r.currentPipeSkinGroup);
        visit("CurrentBackground", r.CurrentBackground);
        visit("currentBackgroundGroup", r.currentBackgroundGroup);
        visit("currentPaletteColorIds", r.currentPaletteColorIds);
        visit("redDotPipeShown", r.redDotPipeShown);
        visit("pipeSkinDatas", r.pipeSkinDatas);
        visit("backgroundDatas", r.backgroundDatas);
        visit("spPipeSkinDatas", r.spPipeSkinDatas);
        visit("spBackgroundDatas", r.spBackgroundDatas);
        visit("paletteColorDataDic", r.paletteColorDataDic);
    });
}
