/*
 * Checks who holds a component singleton's instance as components come and go, and which writes to
 * a bindable property reach its listeners.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/Service/BindableProperty.h"
#include "game/Utility/MonoSingleton.h"

namespace {

class Board : public MonoSingleton<Board> {};

TEST(MonoSingleton, FirstComponentStaysTheInstanceAndDeathClearsIt) {
    eng::Engine engine;
    eng::Scene& scene = engine.GetScene();
    EXPECT_TRUE(Board::IsNull());

    Board* first = scene.CreateObject("Board")->AddComponent<Board>();
    EXPECT_EQ(Board::I(), first);

    eng::LogCapture log;
    // The second component logs an error and does not replace the first.
    eng::SceneObject* secondObject = scene.CreateObject("Board2");
    secondObject->AddComponent<Board>();
    EXPECT_TRUE(log.Contains("Board在Awake时不Instance不为null请检查脚本先后顺序", eng::LogLevel::Error));
    EXPECT_EQ(Board::I(), first);

    scene.DestroyImmediate(first->GetSceneObject());
    EXPECT_TRUE(Board::IsNull());
    EXPECT_EQ(Board::I(), nullptr);

    // The second component is still alive here but never took over the empty instance; a newly
    // added one does.
    Board* third = scene.CreateObject("Board3")->AddComponent<Board>();
    EXPECT_EQ(Board::I(), third);
    scene.DestroyImmediate(secondObject);
    scene.DestroyImmediate(third->GetSceneObject());
}

TEST(BindableProperty, EveryWriteNotifiesEvenWithTheSameValue) {
    Vortan::VFramework::BindableProperty<int> level(3);
    std::vector<int> seen;
    int owner = 0;
    // Register alone does not call back, while RegisterAndInvoke calls at once with the current
    // value, giving 100 + 3 = 103.
    level.Register(&owner, 1, [&](const int& v) { seen.push_back(v); })
        .RegisterAndInvoke(&owner, 2, [&](const int& v) { seen.push_back(100 + v); });
    EXPECT_EQ(seen, (std::vector<int>{103}));
    level.SetValue(3);
    EXPECT_EQ(seen, (std::vector<int>{103, 3, 103}));
    level.UnRegister(&owner, 2);
    // The 9 is stored silently, so the next entry seen is the 4.
    level.SetWithoutInvoke(9);
    level.SetValue(4);
    EXPECT_EQ(seen, (std::vector<int>{103, 3, 103, 4}));
    EXPECT_EQ(level.Value(), 4);
}

} // namespace
