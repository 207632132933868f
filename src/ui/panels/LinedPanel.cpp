#include "ui/panels/LinedPanel.h"

#include "content_framework/Elements.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

void LinedPanel::SetText(const Texts& texts, const std::string& value) {
    for (platform::Text* text : texts) {
        Elements::SetText(text, value);
    }
}

void LinedPanel::SetQuadrant(PanelQuadrant quadrant) {
    if (std::exchange(_quadrant, quadrant) == quadrant) {
        return;
    }
    Elements::SetActive(_goTopLeft, quadrant == PanelQuadrant::TopLeft);
    Elements::SetActive(_goTopRight, quadrant == PanelQuadrant::TopRight);
    Elements::SetActive(_goBottomLeft, quadrant == PanelQuadrant::BotomLeft);
    Elements::SetActive(_goBottomRight, quadrant == PanelQuadrant::BottomRight);
}

void LinedPanel::FirstUpdate() {
    if (_quadrant == PanelQuadrant::None) {
        SetQuadrant(_quadrantInitial);
    }
}

void LinedPanel::Describe(platform::TypeBuilder<LinedPanel>& type) {
    type.Field("_goTopLeft", &LinedPanel::_goTopLeft)
        .Field("_goTopRight", &LinedPanel::_goTopRight)
        .Field("_goBottomLeft", &LinedPanel::_goBottomLeft)
        .Field("_goBottomRight", &LinedPanel::_goBottomRight)
        .Field("_textsTop", &LinedPanel::_textsTop)
        .Field("_textsBottom", &LinedPanel::_textsBottom)
        .Field("_quadrantInitial", &LinedPanel::_quadrantInitial)
        .Field("_localisedTexts", &LinedPanel::_localisedTexts)
        .Property("Quadrant", &LinedPanel::Quadrant, &LinedPanel::SetQuadrant)
        .Handler("TextTop", &LinedPanel::SetTextTop)
        .Handler("TextBottom", &LinedPanel::SetTextBottom);
}

void LocalisedLinedPanel::SetText(const std::string& text) {
    LinedPanel* panel = Reference();
    if (panel && _setTop) {
        panel->SetTextTop(text);
    }
    if (panel && _setBottom) {
        panel->SetTextBottom(text);
    }
    LocalisedText::SetText(text);
}

void LocalisedLinedPanel::Describe(platform::TypeBuilder<LocalisedLinedPanel>& type) {
    type.Base<UILocalisedTextBase>()
        .Field("_setTop", &LocalisedLinedPanel::_setTop)
        .Field("_setBottom", &LocalisedLinedPanel::_setBottom);
}

}
