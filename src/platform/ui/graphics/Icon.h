#pragma once

#include <string>

#include "platform/ui/graphics/Graphic.h"

namespace orvanta::platform {

/// The shape of the square SVG file icons/NAME.svg in one colour, centred in its rectangle and
/// drawn at the size it has on screen. An unknown name logs an error.
class Icon final : public Graphic, public LayoutElement {
public:
    Icon() { SetColor(kInk); }

    const std::string& Name() const { return _name; }
    void SetName(const std::string& name) { ChangeLook(_name, name); }
    float Size() const { return _size; }
    void SetSize(float size);

    std::optional<float> PreferredSize(int) override { return _size; }

    static void Describe(TypeBuilder<Icon>& type);

protected:
    void PopulateMesh(UiMesh& mesh, const Rect& rect) override;

private:
    std::string _name;
    float _size = 24;
};

}
