#pragma once
// The game's one locator. Its start-up registers the game services in their fixed order, each
// awaited before the next is created, reporting 0.05 ... 0.80 to the splash's bar; then one
// frame, the background layer, and the start steps in the same order. Created by
// InitializeAsync and owned by its static instance until the process ends.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/task/TaskHandle.h"
#include "game/Service/AsyncServiceLocator.h"
#include "game/Service/ICanInitAsync.h"
#include "game/Service/TypeName.h"

class MainServiceLocator : public Vortan::VFramework::AsyncServiceLocator<MainServiceLocator>,
                           public Vortan::VFramework::ICanInitAsync {
public:
    // One row of the start-up table. A row whose service is not in this build yet has no
    // factory: its step only reports its progress, so the bar moves as it always does.
    struct Step {
        int Number = 0;
        std::string Interface;    // the type the service is registered under
        std::string ServiceClass; // for the log lines
        float Progress = 0.0f;    // reported once the registration has completed
        std::function<eng::Task<void>(MainServiceLocator&, Vortan::VFramework::IProgress*)> RegisterAsync;
        bool IsBuilt() const { return static_cast<bool>(RegisterAsync); }
    };

    // The sixteen rows in their order, with the factories of the services this build has. Tests
    // replace a row's factory with Provide and go back with ResetSteps.
    static std::vector<Step>& Steps();
    static void ResetSteps();

    // Makes step `number` create its service with `create` and register it under TInterface.
    // TInterface must be the row's registration type.
    template <class TInterface>
    static void Provide(int number, std::string serviceClass, std::function<std::shared_ptr<TInterface>()> create) {
        Step& step = StepAt(number);
        ENG_ASSERT(step.Interface == Vortan::VFramework::ShortTypeName<TInterface>(),
                   "start-up step " + std::to_string(number) + " registers " + step.Interface + ", not " +
                       std::string(Vortan::VFramework::ShortTypeName<TInterface>()));
        step.ServiceClass = std::move(serviceClass);
        step.RegisterAsync = [create](MainServiceLocator& locator, Vortan::VFramework::IProgress* progress) {
            return locator.RegisterServiceAsync<TInterface>(create(), progress);
        };
    }
    // Takes the service of step `number` out of the table (tests of a build without it).
    static void Withdraw(int number);

    // Run after the registrations and one frame: the user interface's background layer. Empty
    // until the user-interface service exists; that service installs it.
    static std::function<void(MainServiceLocator&)>& InitBgLayer();

    // The registrations of the table, in order; see the class comment.
    eng::Task<void> InitAsync(Vortan::VFramework::IProgress* progress) override;

    // Starts InitializeAsync as a detached task of the current scheduler and logs its end.
    // The handle tells whether start-up is still running, finished or failed.
    static eng::TaskHandle RunStartup(Vortan::VFramework::IProgress* progress);

private:
    static Step& StepAt(int number);
};
