// The pet on the game screen as the player sees it, in the portrait shapes from 3:4 to 21:9:
// hungry and speaking, asleep and murmuring, and in a pet level with the day's bones. The
// pictures are written next to the build's resource folder; the test also holds the pet and
// its bubble inside the screen and clear of the top bar's buttons and of the tubes.
#include "engine/ui/Canvas.h"
#include "game/GamePlay/Pipe.h"
#include "game/Manager/PipeManager.h"
#include "game/UI/UIForms/ADShowUIForm.h"
#include "game/Service/IGameService.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "tests/game/dog/pet/PetGame.h"
#include "tests/support/ScreenRect.h"

namespace {

using pettest::PetGame;
using pettest::PetUser;
using vw::test::ScreenRect;

struct Shape {
    const char* name;
    float width, height, top, bottom;
};

void ExpectInside(const eng::Rect& inner, const Shape& s, const std::string& what) {
    EXPECT_GE(inner.x, -0.5f) << what;
    EXPECT_LE(inner.x + inner.width, s.width + 0.5f) << what;
    EXPECT_LE(inner.y + inner.height, s.height - s.top + 0.5f) << what << " stays below the notch";
    EXPECT_GE(inner.y, s.bottom - 0.5f) << what;
}

void ExpectApart(const eng::Rect& a, const eng::Rect& b, const std::string& what) {
    const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
    EXPECT_TRUE(apart) << what;
}

const Shape kShapes[] = {{"1080x1920", 1080, 1920, 0, 0},
                         {"720x1600_inset", 720, 1600, 80, 40},
                         {"3x4", 1440, 1920, 0, 0},
                         {"21x9", 1080, 2520, 110, 60}};

TEST(PetPictures, SpeakingAsleepAndInAPetLevelInEveryShape) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        {
            PetGame pet(PetUser(), {s.width, s.height}, s.top, s.bottom);
            ASSERT_TRUE(pet.Start());
            pet.Dog()->DogFadeIn();
            pet.Run(15 + 2.5f); // the first hungry line, typed
            ASSERT_FALSE(pet.Bubble().empty());
            DogControl* view = pet.View();
            const eng::Rect dog = ScreenRect(static_cast<eng::RectTransform*>(view->GetSceneObject()->Find("Dog")->GetTransform()));
            const eng::Rect bubble = ScreenRect(view->bubble->GetRectTransform());
            ExpectInside(dog, s, "the pet");
            ExpectInside(bubble, s, "the bubble");
            GameUIForm* form = pet.game.Form();
            for (eng::Component* button : {static_cast<eng::Component*>(form->Setting.Get()),
                                           static_cast<eng::Component*>(form->DailyChallenge.Get())})
                ExpectApart(dog, ScreenRect(static_cast<eng::RectTransform*>(button->GetSceneObject()->GetTransform())),
                            "the pet and a top button");
            EXPECT_TRUE(pet.game.Shot(std::string("pet_speaking_") + s.name));
        }
        {
            PetGame pet(PetUser({{"dogFinished", true}}), {s.width, s.height}, s.top, s.bottom);
            ASSERT_TRUE(pet.Start());
            pet.Dog()->DogFadeIn();
            ASSERT_GT(pet.TimeUntil([&] { return pet.Dog()->dogState() == DogState::Sleep; }, 130), 0);
            pet.Run(10 + 1.2f); // the first sleep line, typed
            EXPECT_FALSE(pet.Bubble().empty());
            EXPECT_TRUE(pet.game.Shot(std::string("pet_asleep_") + s.name));
        }
        {
            PetGame pet(PetUser({{"dogLevel", 2}}), {s.width, s.height}, s.top, s.bottom);
            ASSERT_TRUE(pet.Start());
            pet.game.Game()->StartLevel(GameMode::DogLevel);
            pet.Dog()->DogFadeIn();
            pet.Run(2.5f); // the happy pet's start line
            EXPECT_TRUE(pet.game.Shot(std::string("pet_level_") + s.name));
        }
    }
}

// The tubes begin below the pet, also where a banner shortens the board: a tube under the pet
// would be half hidden, and a tap on its top would land on the pet.
TEST(PetPictures, NoTubeStandsUnderThePetEvenAboveABanner) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        for (int level : {12, 40}) {
            PetGame pet(PetUser({{"Level", level}}), {s.width, s.height}, s.top, s.bottom);
            pet.game.UseSimulatedAds(realgame::RealGame::QuickAds(100, 1.0f));
            ASSERT_TRUE(pet.Start());
            pet.Dog()->DogFadeIn();
            pet.Run(2.0f);
            ADBannerUIForm* banner = pet.game.UI()->GetUI<ADBannerUIForm>();
            ASSERT_TRUE(banner && banner->IsShow()) << "a banner shows";
            DogControl* view = pet.View();
            ASSERT_NE(view, nullptr);
            const eng::Rect dog = ScreenRect(static_cast<eng::RectTransform*>(view->GetSceneObject()->Find("Dog")->GetTransform()));
            PipeManager* board = pet.game.Board();
            ASSERT_GT(board->PipeCount(), 0);
            for (int i = 0; i < board->PipeCount(); ++i)
                if (Pipe* tube = board->PipeAt(i))
                    ExpectApart(dog, ScreenRect(tube->pipeImage->GetRectTransform()),
                                "the pet and tube " + std::to_string(i) + " of level " + std::to_string(level));
        }
    }
}

} // namespace
