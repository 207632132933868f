#pragma once

#include "core/event/ArgumentEvents.h"
#include "core/values/Pair.h"
#include "platform/ui/layout/RectTransform.h"

#include <vector>

namespace orvanta {

/// Measures how far the active side panels of an overlay canvas reach into the screen, as left,
/// top, right and bottom.
class CalculateViewPadding final : public platform::Component {
public:
    enum class Position { Left, Top, Right, Bottom };
    using Item = Pair<Ref<platform::RectTransform>, Position>;

    /// A panel is listed once.
    void Set(platform::RectTransform* panel, Position position);
    void SetAll(Position position);
    void Unset(platform::RectTransform* panel);
    void Unset(Position position);

    void Calculate();
    /// Replaces a calculation that is still waiting, and activates the object if it has to.
    void CalculateDelayed(int frames);
    void CalculateDelayed() { CalculateDelayed(1); }

    /// In pixels, and then as fractions of the screen.
    Vector4ArgumentEvent& CalculatedAbsolute() { return _calculatedAbsolute; }
    Vector4ArgumentEvent& CalculatedRelative() { return _calculatedRelative; }

    /// Makes a calculation that is still waiting at once.
    void Deactivated() override;

    static void Describe(platform::TypeBuilder<CalculateViewPadding>& type);

private:
    Routine CalculateAfter(int frames);

    std::vector<Item> _items;
    Vector4ArgumentEvent _calculatedAbsolute;
    Vector4ArgumentEvent _calculatedRelative;
    RoutineHandle _routine;
    bool _waiting = false;
};

/// Reaches the scene's CalculateViewPadding from anywhere, and does nothing without one.
class CalculateViewPaddingInterface final : public platform::Component {
public:
    using Position = CalculateViewPadding::Position;

    void Set(platform::RectTransform* panel, Position position);
    void Set(Position position);
    void Unset(platform::RectTransform* panel);
    void Unset(Position position);
    void Calculate();
    void CalculateDelayed(int frames);
    void CalculateDelayed() { CalculateDelayed(1); }

    void FirstUpdate() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<CalculateViewPaddingInterface>& type);

private:
    CalculateViewPadding* Instance();
    void HandleCalculatedAbsolute(Vector4 padding) { _calculatedAbsolute.Raise(padding); }
    void HandleCalculatedRelative(Vector4 padding) { _calculatedRelative.Raise(padding); }

    Vector4ArgumentEvent _calculatedAbsolute;
    Vector4ArgumentEvent _calculatedRelative;
    Ref<CalculateViewPadding> _instance;
};

}
