#pragma once

#include "ui/blocking/UIBlockList.h"

#include <optional>
#include <vector>

namespace orvanta {

/// Makes the graphic on its object block pointer input while it is active.
class UIBlockable final : public platform::Component {
public:
    void Register();
    void Unregister();

    void Activated() override;
    void Deactivated() override;

    static void Describe(platform::TypeBuilder<UIBlockable>& type);

private:
    Routine RegisterOnceParented();

    std::optional<UIBlockList> _uiBlockList;
    RoutineHandle _waitRoutine;
};

/// Registers block lists that the scene sets up, valid or not.
class UIBlockableMultiple final : public platform::Component {
public:
    void Register();
    void Unregister();
    void AutoFixBlockList();
    void Validate();

    void FirstUpdate() override;

    static void Describe(platform::TypeBuilder<UIBlockableMultiple>& type);

private:
    std::vector<UIBlockList> _blockLists;
    bool _bRegisterOnStart = true;
    bool _bAutoFix = false;
};

}
