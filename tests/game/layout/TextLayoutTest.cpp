// Every text of every shipped screen, in all 39 languages, drawn with the real fonts: none runs
// past its box (across or down), out of the button or card it sits on, off the screen or under
// an icon beside it; Arabic reaches the screen joined, and no wrapped line begins with a mark
// that belongs to the line before ("。"). A screen joins with one line in the table below;
// texts a screen keys at run time (a title drawn from six, a toast) are listed with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/StringFormat.h"
#include "engine/render/TextShaper.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "game/ConsentUtil/ConsentFormUIForm.h"
#include "game/Manager/LocalizationManager.h"
#include "game/PopMsg/PopMsg.h"
#include "game/UI/UIForms/ADShowUIForm.h"
#include "game/UI/UIForms/SplashUIForm.h"
#include "tests/game/localization/Dictionaries.h"
#include "tests/game/screens/ScreenWorld.h"

namespace {

// A text a screen shows at run time: the object (a path of names under the screen's root), the
// key, its arguments and what the screen adds after it.
struct Keyed {
    std::string Object;
    std::string Key;
    std::vector<std::string> Args = {};
    std::string Suffix = {};
};

struct ScreenTemplate {
    const char* Path;
    std::vector<Keyed> RunTime = {};
    // Built resting off the screen, waiting to slide in (a toast): its texts are not held to
    // the screen's edges where the template leaves them.
    bool RestsOffScreen = false;
};

std::vector<Keyed> Each(const std::string& object, std::initializer_list<const char*> keys) {
    std::vector<Keyed> out;
    for (const char* key : keys)
        out.push_back({object, key});
    return out;
}

std::vector<Keyed> Join(std::vector<std::vector<Keyed>> parts) {
    std::vector<Keyed> out;
    for (auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The name and the condition of every shipped achievement, as a row and the toast show them.
std::vector<Keyed> AchievementTexts(const std::string& name, const std::string& request) {
    std::vector<Keyed> out;
    std::ifstream file(vw::test::AssetBuildDir() / "ScriptableObject" / "AchieveSetListData.json");
    const nlohmann::json sets = nlohmann::json::parse(file, nullptr, false);
    if (!sets.is_object())
        return out;
    for (const auto& set : sets.value("achieveSetList", nlohmann::json::array()))
        for (const auto& a : set.value("achieveDataList", nlohmann::json::array())) {
            const nlohmann::json& r = a.value("achieveRequest", nlohmann::json::object());
            out.push_back({name, a.value("achieveName", "")});
            out.push_back({request, r.value("requestDescription", ""), {std::to_string(r.value("requestAmount", 0))}});
        }
    return out;
}

// The shipped screens. A screen that lands adds its line here.
std::vector<ScreenTemplate> ShippedScreens() {
    return {
        {"UI/GameUIForm",
         Join({Each("GuideText", {"guide_1", "guide_2"}),
               {{"LevelText", "level", {"9999"}},
                {"MoveText", "move", {}, ": 20/22"},
                {"DCTitle", "daily_challenge", {}, " 12.31"},
                {"TimeText", "time", {}, ": 2:00"},
                {"SPTitle", "specialLevel_title", {}, " 188"},
                {"SolutionText", "presenting_solution", {}, "..."}}})},
        {"UI/EndScreenUIForm",
         Join({Each("victoryText", {"victory_0", "victory_1", "victory_2", "victory_3", "victory_4", "victory_5"}),
               Each("Case_3_Claim/Text", {"next", "claim"})})},
        {"UI/PropsBuyUIForm"},
        {"UI/QuitConfirmUIForm"},
        {"UI/TimeOutUIForm"},
        {"UI/GuideUIForm"},
        {"UI/ClaimRewardUIForm"},
        {"UI/BannerSafeUIForm"},
        {"UI/ConsentFormUIForm"},
        {"UI/ADShowUIForm",
         Join({Each("Kind", {"ad_kind_reward", "ad_kind_inter", "ad_kind_open"}),
               {{"Hint", "ad_reward_in", {"30"}}, {"Hint", "ad_ends_in", {"30"}}, {"Hint", "ad_reward_earned"}}})},
        {"UI/ADBannerUIForm"},
        {"UI/SettingsUIForm"},
        {"UI/AchievementUIForm"},
        // A row stands where its list puts it: alone, it rests above the screen.
        {"Prefab/AchievementRow", AchievementTexts("Name", "Request"), true},
        {"UI/ReviewUIForm"},
        {"UI/ShopUIForm"},
        {"UI/PaletteColorUIForm"},
        {"UI/BonusLevelEndUIForm"},
        {"UI/DailyChallengeEndScreenUIForm"},
        {"UI/DailyChallengeReviveUIForm"},
        {"UI/DailyChallengeLoseUIForm"},
        {"UI/LanguageUIForm"},
        {"UI/DailyChallengeCalendarUIForm"},
        {"UI/BonusLevelHintUIForm"},
        {"UI/ChallengeLevelReviveUIForm", {{"Offer", "challenge_revive_offer", {"20"}}}},
        {"UI/SpecialLevelProgressUIForm"},
        {"Prefab/SpecialLevelItemRow", {{"item0/playBtnText", "playAgain"}, {"item1/hintText", "specialLevelUnlockHint", {"7000"}}}},
        {"Prefab/ChallengeLevelItem", {{"hintText", "challengeLevelUnlockHint", {"65", "66"}}}},
        {"UI/SpecialLevelHintUIForm"},
        {"UI/SpecialLevelQuitUIForm"},
        {"UI/SpecialLevelEndUIForm", Each("topTitle", {"victory_0", "victory_1", "victory_2", "victory_3", "victory_4", "victory_5"})},
        {"UI/ChallengeLevelEndUIForm", Each("topTitle", {"victory_0", "victory_1", "victory_2", "victory_3", "victory_4", "victory_5"})},
        {"Prefab/AchieveFinishHintPopup", AchievementTexts("AchieveName", "AchieveRequest"), true},
        {"UI/VibrationTextUIForm",
         Each("case3VibrationType/Caption",
              {"vib_effect_0", "vib_effect_1", "vib_effect_2", "vib_effect_3", "vib_effect_4", "vib_effect_5"})},
        {"UI/DogLevelEndUIForm",
         Join({Each("case1_hintText", {"dogHintTitle_2", "dogHintTitle_3"}), {{"case2_dogText", "dogLevelFinalThanks"}}})},
        {"UI/DogGuideUIForm", Each("dogText", {"dog_guide", "dog_guide_daily"})},
        {"UI/DogHintUIForm", Each("speakText", {"dog_hint"})},
        {"UI/Splash"},
        {"Prefab/PopMsg",
         Each("Text", {"hint_noad", "hint_addpipe", "nocoins", "dc_unlocked", "dc_locked", "dog_unlocked", "dog_locked",
                       "hint_savefailed", "specialLevel_hint", "special_lost_moves",
                       "special_lost_time"})},
    };
}

// The first object of that name below `root`, at any depth; "a/b" finds b below a.
eng::SceneObject* FindBelow(eng::SceneObject* root, const std::string& name) {
    for (size_t i = 0; i < root->ChildCount(); ++i)
        if (root->GetChild(i)->Name() == name)
            return root->GetChild(i);
    for (size_t i = 0; i < root->ChildCount(); ++i)
        if (eng::SceneObject* found = FindBelow(root->GetChild(i), name))
            return found;
    return nullptr;
}
eng::SceneObject* Find(eng::SceneObject* root, const std::string& path) {
    eng::SceneObject* at = root;
    std::stringstream parts(path);
    std::string name;
    while (at && std::getline(parts, name, '/'))
        at = FindBelow(at, name);
    return at;
}

std::string PathOf(eng::SceneObject* o, eng::SceneObject* root) {
    std::string path = o->Name();
    for (eng::SceneObject* p = o->Parent(); p && p != root; p = p->Parent())
        path = p->Name() + "/" + path;
    return path;
}

void Collect(eng::SceneObject* o, std::vector<eng::Text*>& texts) {
    if (auto* t = o->GetComponent<eng::Text>())
        texts.push_back(t);
    for (size_t i = 0; i < o->ChildCount(); ++i)
        Collect(o->GetChild(i), texts);
}

eng::RectTransform* RectOf(eng::SceneObject* o) { return dynamic_cast<eng::RectTransform*>(o->GetTransform()); }

// A rect in screen pixels from two corners in an object's local space.
eng::Rect ToScreen(eng::RectTransform* rect, eng::Vector2 a, eng::Vector2 b) {
    eng::Canvas* canvas = eng::Canvas::Of(rect->GetSceneObject());
    eng::Vector3 wa = rect->TransformPoint({a.x, a.y, 0}), wb = rect->TransformPoint({b.x, b.y, 0});
    eng::Vector2 p = canvas->WorldToScreen({wa.x, wa.y}), q = canvas->WorldToScreen({wb.x, wb.y});
    return {std::min(p.x, q.x), std::min(p.y, q.y), std::abs(q.x - p.x), std::abs(q.y - p.y)};
}
eng::Rect ToScreen(eng::RectTransform* rect) {
    eng::Rect r = rect->GetRect();
    return ToScreen(rect, {r.x, r.y}, {r.x + r.width, r.y + r.height});
}
float Overlap(const eng::Rect& a, const eng::Rect& b) {
    float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}
bool Contains(const eng::Rect& outer, const eng::Rect& inner, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack && inner.y + inner.height <= outer.y + outer.height + slack;
}

bool IsNoLineStart(char32_t c) {
    return std::u32string_view(U"、。，．：；！？）」』】〕〉》ー…").find(c) != std::u32string_view::npos;
}

// What is wrong with one text as it is drawn, or "".
// Whether something above the text clips it to a viewport (a scrolling list): what scrolls out
// of view is cut by the viewport, not off the screen.
bool InViewport(eng::SceneObject* object) {
    for (eng::SceneObject* o = object->Parent(); o; o = o->Parent())
        if (o->GetComponent<eng::RectMask2D>() || o->GetComponent<eng::Mask>())
            return true;
    return false;
}

std::string Faults(eng::Text* text, const std::string& language, eng::Vector2 screen, bool restsOffScreen) {
    if (text->GetText().empty() || !text->GetSceneObject()->GetTransform())
        return {};
    eng::RectTransform* rect = RectOf(text->GetSceneObject());
    const eng::Rect box = rect->GetRect();
    const eng::TextLayout layout = text->DrawnLayout();
    std::vector<std::string> faults;
    const float slack = 1.5f;
    if (layout.Width > box.width + slack)
        faults.push_back("runs past its box across (" + std::to_string(int(layout.Width)) + " > " + std::to_string(int(box.width)) + ")");
    if (layout.Height > box.height + slack)
        faults.push_back("runs past its box down (" + std::to_string(layout.Lines.size()) + " lines, " +
                         std::to_string(int(layout.Height)) + " > " + std::to_string(int(box.height)) + ")");

    // The ink: the lines placed as the text places them.
    const int a = static_cast<int>(text->Alignment);
    const float alignX = (a % 3) * 0.5f, alignY = (a / 3) * 0.5f;
    float x0 = box.x + box.width, x1 = box.x;
    for (const eng::TextLine& line : layout.Lines) {
        if (line.Width <= 0)
            continue;
        float left = box.x + (box.width - line.Width) * alignX;
        x0 = std::min(x0, left);
        x1 = std::max(x1, left + line.Width);
    }
    if (x1 <= x0)
        return {};
    const float top = box.y + box.height - (box.height - layout.Height) * alignY;
    const eng::Rect ink = ToScreen(rect, {x0, top - layout.Height}, {x1, top});
    if (!restsOffScreen && !InViewport(text->GetSceneObject()) && !Contains({0, 0, screen.x, screen.y}, ink, slack))
        faults.push_back("runs off the screen");

    eng::SceneObject* parent = text->GetSceneObject()->Parent();
    // A button's word reads as one line: wrapped, it breaks against the button's edge.
    if (parent && parent->GetComponent<eng::Button>() && layout.Lines.size() > 1)
        faults.push_back("wraps on its button");
    if (parent) {
        if (auto* face = parent->GetComponent<eng::Image>(); face && face->GetSprite()) {
            eng::Rect faceRect = ToScreen(RectOf(parent));
            if (faceRect.width < screen.x - 1 && !Contains(faceRect, ink, slack))
                faults.push_back("runs out of " + parent->Name());
        }
        const eng::Rect textBox = ToScreen(rect);
        for (size_t i = 0; i < parent->ChildCount(); ++i) {
            eng::SceneObject* sibling = parent->GetChild(i);
            auto* icon = sibling == text->GetSceneObject() ? nullptr : sibling->GetComponent<eng::Image>();
            if (!icon || !sibling->ActiveSelf() || !icon->GetSprite())
                continue;
            eng::Rect iconRect = ToScreen(RectOf(sibling));
            // A picture that holds the whole text is its background, not an icon beside it.
            if (Contains(iconRect, textBox, slack))
                continue;
            if (Overlap(iconRect, ink) > 4)
                faults.push_back("lies under " + sibling->Name());
        }
    }

    const std::u32string shown = eng::TextShaper::Decode(text->VisibleText());
    // (Hamza, U+0621, joins nothing and keeps its one form.)
    if (language == "Arabic" && std::any_of(shown.begin(), shown.end(), [](char32_t c) { return c > 0x0621 && c <= 0x064A; }))
        faults.push_back("has Arabic letters that are not joined");
    // A line that begins with a mark of the line before it.
    for (size_t i = 1; i < layout.Lines.size(); ++i) {
        const eng::TextLine& line = layout.Lines[i];
        if (line.Runs.empty() || line.Runs.front().GlyphBytes.empty())
            continue;
        const std::u32string first = eng::TextShaper::Decode(text->VisibleText().substr(line.Runs.front().GlyphBytes.front(), 4));
        if (!first.empty() && IsNoLineStart(first.front()))
            faults.push_back("wraps a line that begins with its closing mark");
    }
    std::string out;
    for (const std::string& f : faults)
        out += (out.empty() ? "" : "; ") + f;
    return out;
}

class TextLayout : public ::testing::TestWithParam<eng::Vector2> {};

TEST_P(TextLayout, EveryTextOfEveryScreenFitsItsBoxInEveryLanguage) {
    const eng::Vector2 screen = GetParam();
    static eng::SystemFontRasterizer fonts;
    static eng::TextShaper shaper{fonts};
    eng::Text::SetDefaultFont(&shaper);
    {
        ScreenWorld world(screen, 12, nullptr, screen.y > 1900 ? 0 : 80, screen.y > 1900 ? 0 : 40);
        ConsentFormUIForm::EnsureRegistered();
        ADShowUIForm::EnsureRegistered();
        SplashUIForm::EnsureRegistered();
        Zembra::PopMsg::PopMsg::EnsureRegistered();
        auto* localization = dynamic_cast<LocalizationManager*>(FindMainService<ILocalizationService>());
        ASSERT_NE(localization, nullptr);
        eng::Canvas* layer = world.UI()->GetCustomLayerCanvas("TextLayoutProbe", 0);

        struct Probe {
            const ScreenTemplate* Screen;
            eng::SceneObject* Root;
        };
        const std::vector<ScreenTemplate> screens = ShippedScreens();
        std::vector<Probe> probes;
        for (const ScreenTemplate& s : screens) {
            ASSERT_TRUE(eng::Resources::HasTemplate(s.Path)) << s.Path;
            eng::SceneObject* root = eng::Resources::Instantiate(s.Path, layer->GetSceneObject());
            ASSERT_NE(root, nullptr) << s.Path;
            // Built and laid out, never run: only the texts are looked at.
            root->SetActive(false);
            probes.push_back({&s, root});
            for (const Keyed& k : s.RunTime)
                ASSERT_NE(Find(root, k.Object), nullptr) << s.Path << ": no " << k.Object;
        }

        int faults = 0;
        auto check = [&](eng::Text* text, const Probe& p, const std::string& language, const std::string& what) {
            std::string f = Faults(text, language, screen, p.Screen->RestsOffScreen);
            if (f.empty())
                return;
            if (++faults <= 400)
                ADD_FAILURE() << language << " " << p.Screen->Path << " " << PathOf(text->GetSceneObject(), p.Root)
                              << " [" << what << "] \"" << text->GetText() << "\": " << f;
        };
        for (size_t li = 0; li < localizationtest::LanguageNames.size(); ++li) {
            const std::string language(localizationtest::LanguageNames[li]);
            localization->ChangeLang(static_cast<LanguageEnum>(li));
            ASSERT_EQ(localization->CurrentLanguage(), static_cast<LanguageEnum>(li));
            for (const Probe& p : probes) {
                std::vector<eng::Text*> texts;
                Collect(p.Root, texts);
                for (eng::Text* t : texts)
                    check(t, p, language, "template");
                for (const Keyed& k : p.Screen->RunTime) {
                    eng::Text* t = Find(p.Root, k.Object)->GetComponent<eng::Text>();
                    ASSERT_NE(t, nullptr) << k.Object;
                    const std::string kept = t->GetText();
                    std::vector<eng::FormatArg> args(k.Args.begin(), k.Args.end());
                    t->SetText(LocalizedText::Shape(eng::StringFormat::Format(localization->GetText(k.Key), args) + k.Suffix));
                    check(t, p, language, k.Key);
                    t->SetText(kept);
                }
            }
        }
        localization->ChangeLang(LanguageEnum::English);
        for (const Probe& p : probes)
            eng::Scene::Current().DestroyImmediate(p.Root);
    }
    eng::Text::SetDefaultFont(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TextLayout, ::testing::Values(eng::Vector2{1080, 1920}, eng::Vector2{720, 1600}),
                         [](const auto& info) { return std::to_string(int(info.param.x)) + "x" + std::to_string(int(info.param.y)); });

} // namespace
