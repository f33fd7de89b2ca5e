// The pet on the game screen of the started game: which view each player record shows, the
// hungry pet's lines, sleep and waking, as the player meets them.
#include "game/Dog/DogViews.h"
#include "game/UI/ScreenByName.h"
#include "tests/game/dog/pet/PetGame.h"

namespace {

using pettest::PetGame;

TEST(PetOnGameScreen, SmokeShowsAHungryPetAndItsFirstLine) {
    PetGame pet(pettest::PetUser());
    ASSERT_TRUE(pet.Start());
    ASSERT_NE(pet.Dog(), nullptr);
    EXPECT_EQ(pet.Dog()->dogState(), DogState::Sad);
    ASSERT_NE(pet.View(), nullptr);
    for (int i = 0; i < 8; ++i) {
        pet.Run(2);
        auto* cur = pet.game.UI()->CurrentAbstractUIPanel();
        printf("t=%d pending=%d text=%s counter=%.2f view=%p current=%s bubble=%s\n", i * 2, !pet.Dog()->Pending().dogHasSpoken,
               pet.Dog()->Pending().dogSpeakText.c_str(), pet.Dog()->Pending().dogSpeakCounter, (void*)pet.View(),
               cur ? ScreenByName::ClassNameOf(cur).c_str() : "-", pet.Bubble().c_str());
    }
    EXPECT_FALSE(pet.Bubble().empty());
    pet.Run(0.5f);
    EXPECT_TRUE(pet.game.Shot("pet_smoke"));
}

} // namespace
