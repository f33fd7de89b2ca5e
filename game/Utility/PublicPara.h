#pragma once
// The game's compiled-in constants: sprite-name prefixes, tube geometry per skin, background
// offsets, the liquid palettes and their unlock rules, the rating-prompt levels and the language
// display names. Static; filled before first use and read-only afterwards, except the link
// settings, which the game's configuration may replace at start-up.
//
// Sections: prefixes - links - normal skins - special-level, pet and special shop skins -
// backgrounds - palettes - review levels - language names.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "game/Data/PaletteColorData.h"
#include "game/Data/PipeSkinData.h"

class PublicPara {
public:
    // ---- sprite-name prefixes (followed by a decimal id) -----------------------------------
    static constexpr std::string_view PipesSAPrefix = "img_tube_";
    static constexpr std::string_view SpPipesPrefix = "img_spTude_";
    static constexpr std::string_view MasksSAPrefix = "img_mask_";
    static constexpr std::string_view SpMasksPrefix = "img_spMask_";
    static constexpr std::string_view PipeCorkFrontPrefix = "img_corkFront_";
    static constexpr std::string_view SpPipeCorkFrontPrefix = "img_spCorkFront_";
    static constexpr std::string_view PipeCorkBackPrefix = "img_corkBack_";
    static constexpr std::string_view SpPipeCorkBackPrefix = "img_spCorkBack_";
    static constexpr std::string_view BgCoverPrefix = "bg_cover_";
    static constexpr std::string_view SpBgCoverPrefix = "spBg_cover_";
    static constexpr std::string_view NormalShopPipePrefix = "nShopPipe_";
    static constexpr std::string_view NormalShopCorkPipePrefix = "nShopCorkPipe_";
    static constexpr std::string_view SpShopPipePrefix = "spShopPipe_";
    static constexpr std::string_view SpShopCorkPipePrefix = "spShopCorkPipe_";
    static constexpr std::string_view BackgroundPrefix = "Sprites/Backgrounds/bg_";
    static constexpr std::string_view SpBackgroundPrefix = "Sprites/Backgrounds/spBg_";
    static constexpr std::string_view ToolBtnPrefix = "img_toolBtn_";
    static constexpr std::string_view SetBtnPrefix = "img_setBtn_";
    static constexpr std::string_view DcBtnPrefix = "img_dcBtn_";
    static constexpr std::string_view CoinPrefix = "img_coin_";
    static constexpr std::string_view SliderFramePrefix = "img_sliderFrame_";
    static constexpr std::string_view SliderFillPrefix = "img_sliderFill_";
    static constexpr std::string_view ShopChosenBtnPrefix = "img_shopChosenBtn_";
    static constexpr std::string_view ProgressFillPrefix = "img_progressFill_";
    static constexpr std::string_view DCSelectorLeftPrefix = "img_dcSelectorLeft_";
    static constexpr std::string_view DCSelectorRightPrefix = "img_dcSelectorRight_";
    static constexpr std::string_view DCDaySelectPrefix = "img_dcDaySelect_";
    static constexpr std::string_view DogLabelPrefix = "img_dogLabel_";
    static constexpr std::string_view LangPrefix = "Languages/";

    // A prefix and an id: SpriteName(PipesSAPrefix, 3) is "img_tube_3".
    static std::string SpriteName(std::string_view prefix, int id);

    // ---- links (settings; the defaults are placeholders under a domain kept for examples) ----
    static constexpr std::string_view DefaultCoEmailAddress = "feedback@example.com";
    static constexpr std::string_view DefaultGooglePlayURLPrefix = "https://play.example.com/store/apps/details?id=";
    static constexpr std::string_view DefaultPrivacyPolicyURL = "https://www.example.com/privacy-policy";
    static constexpr std::string_view DefaultApplicationIdentifier = "com.example.colourtubes";

    static inline std::string CoEmailAddress{DefaultCoEmailAddress};
    // Up to and including "?id=": the application identifier is appended.
    static inline std::string GooglePlayURLPrefix{DefaultGooglePlayURLPrefix};
    static inline std::string PrivacyPolicyURL{DefaultPrivacyPolicyURL};
    static inline std::string ApplicationIdentifier{DefaultApplicationIdentifier};
    static std::string StorePageURL() { return GooglePlayURLPrefix + ApplicationIdentifier; }
    // Back to the defaults above (tests).
    static void ResetLinks();

    // ---- normal tube skins: row r is skin id r ---------------------------------------------
    // Point k-1 is the pour pivot of a tube whose current capacity is k units.
    static const std::array<std::array<eng::Vector2, 4>, 12> PipePourPivotArr;
    static const std::array<float, 12> PipePourAnimOffset;
    static const std::array<float, 11> PipeWaterField;
    static const std::array<eng::Vector2, 11> PipeCorkBackTargetPos;
    static const std::array<eng::Vector2, 11> PipeCorkFrontTargetPos;
    static const std::array<pipeCorkType, 10> NormalPipeCorkTypes;

    // ---- special-level tubes (ids 0-5; as many pivots as units of capacity) -----------------
    static const std::array<std::vector<eng::Vector2>, 6> SpecialPipePourPivots;
    static const std::array<float, 6> SpecialPipePourAnimOffset;
    static const std::array<float, 6> SpecialPipeWaterField;

    // ---- the pet tube ------------------------------------------------------------------------
    static const std::array<eng::Vector2, 4> DogPipePourPivots;
    static constexpr float DogPipePourAnimOffset = 0.5f;
    static constexpr float DogPipeWaterField = 0.88f;
    static constexpr eng::Vector2 DogPipeCorkBackTargetPos{0, 35};
    static constexpr eng::Vector2 DogPipeCorkFrontTargetPos{0, 0};

    // ---- special shop skins: row r is global skin id 10 + r --------------------------------
    static const std::array<std::array<eng::Vector2, 4>, 4> SpPipePourPivots;
    static const std::array<float, 4> SpPipePourAnimOffset;
    static const std::array<float, 4> SpPipeWaterField;
    static const std::array<eng::Vector2, 4> SpPipeCorkBackTargetPos;
    static const std::array<eng::Vector2, 4> SpPipeCorkFrontTargetPos;
    static const std::array<pipeCorkType, 4> SpPipeCorkTypes;

    // ---- backgrounds: vertical offset of the background layer --------------------------------
    static const std::array<float, 8> NormalBackgroundCustomOffsetY;
    static const std::array<float, 4> SpBackgroundCustomOffsetY;

    // ---- liquid palettes ---------------------------------------------------------------------
    static const std::array<std::array<eng::Color, 12>, 4> PaletteColor;
    static const std::array<std::array<Data::ItemData::PaletteColorUnlockType, 12>, 3> PaletteUnlockType;
    static const std::array<std::array<int, 12>, 3> PaletteAdRequire;
    // Challenge level numbers (from 1) that must all be finished.
    static const std::array<std::array<std::vector<int>, 12>, 3> PaletteChallengeRequire;

    // ---- normal levels after which the rating prompt may appear -----------------------------
    static constexpr std::array<int, 2> ShowReviewLevel{6, 42};

    // ---- language display names, keyed by the LanguageEnum value's name ---------------------
    static const std::map<std::string, std::string, std::less<>> LocalizedLangName;
};
