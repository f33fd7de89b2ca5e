#pragma once
// The pet's seven view templates ("Prefab/Dog/<Name>", the paths the pet's resource names):
// content, happy, the two hungry poses and asleep carry the pet view with its animator and
// speech bubble; the shadow carries its button; the empty view shows nothing. Static; the
// scene owns what is made from them.
#include <memory>

namespace eng {
class Animator;
}

class DogViews {
public:
    static constexpr const char* Normal = "Prefab/Dog/DogNormal";
    static constexpr const char* Happy = "Prefab/Dog/DogHappy";
    static constexpr const char* Sad1 = "Prefab/Dog/DogSad1";
    static constexpr const char* Sad2 = "Prefab/Dog/DogSad2";
    static constexpr const char* Sleep = "Prefab/Dog/DogSleep";
    static constexpr const char* Shadow = "Prefab/Dog/DogShadow";
    static constexpr const char* None = "Prefab/Dog/DogNone";
    // The pictures' atlas.
    static constexpr const char* Atlas = "Dog_SA";

    // Registers the seven; safe to repeat.
    static void RegisterTemplates();
    // The pet's animator states and triggers on `animator`, whose object holds the picture
    // "Dog" (and "Zzz" when asleep): "Default", "FadeIn", "FadeOut", "Click", "WakeUp" with its
    // closing event "AwakeEnd", "Interact", and "Move1" to "Move4" from Default on "move1" to
    // "move4".
    static void AddClips(eng::Animator& animator, bool asleep);
};
