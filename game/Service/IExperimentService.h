#pragma once
// The experiment service: hands a caller the experiment object of a class, whatever its group.
// Registered tenth at start-up, after the analytics and data services; the locator owns it and
// it owns the experiment objects.
#include <functional>
#include <string_view>

#include "game/Experiment/BaseExperiment.h"
#include "game/Service/ICanInitAsync.h"
#include "game/Service/IService.h"
#include "game/Service/TypeName.h"

class IExperimentService : public virtual Vortan::VFramework::IService, public virtual Vortan::VFramework::ICanInitAsync {
public:
    // Calls `action` at once with the live registered experiment of class T, so a group
    // changed with ChangeGroup is seen.
    template <class T>
    void DoExperiment(const std::function<void(T&)>& action) {
        action(static_cast<T&>(FindExperiment(Vortan::VFramework::ShortTypeName<T>())));
    }
    // Sets the group in memory only; nothing is stored, so the next start reads the stored one.
    template <class T>
    void ChangeGroup(ExperimentGroup group) {
        FindExperiment(Vortan::VFramework::ShortTypeName<T>()).group = group;
    }

protected:
    // The experiment registered under its class's short name; a name that is not registered
    // raises std::out_of_range, as a missing dictionary key does.
    virtual BaseExperiment& FindExperiment(std::string_view className) = 0;
};
