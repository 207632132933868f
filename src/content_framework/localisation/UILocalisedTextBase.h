#pragma once

#include "content_framework/localisation/LanguageFollower.h"
#include "content_framework/localisation/LocalisationLanguage.h"
#include "core/event/ArgumentEvents.h"
#include "platform/base/Log.h"
#include "platform/base/Ref.h"
#include "platform/base/Types.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

#include <string>

namespace orvanta {

/// All of a localised text that does not depend on the kind of element that shows it.
class LocalisedText : public LanguageFollower {
public:
    enum class EUILocalisedTextContent {
        Text,
        LanguageID,
        LanguageIDLower,
        LanguageIDUpper,
        LanguageName,
        LanguageNameLower,
        LanguageNameUpper,
        TextLower,
        TextUpper
    };
    /// What is shown in place of a missing text.
    enum class SetType { Nothing, ID, Empty };

    const std::string& ID() const { return _sID; }
    void SetID(const std::string& value);
    EUILocalisedTextContent ContentSet() const { return _eContentSet; }
    void SetContentSet(EUILocalisedTextContent value);
    StringArgumentEvent& TextChanged() { return _textChanged; }

    virtual OptionalText Text() { return std::nullopt; }
    /// An override writes its element and then calls this.
    virtual void SetText(const std::string& text) { _textChanged.Raise(text); }
    void SetText(const LocalisationLanguage* language);

    static void Describe(platform::TypeBuilder<LocalisedText>& type);

protected:
    virtual bool HasElement() = 0;

private:
    void Show(const LocalisationLanguage& language) override { SetText(&language); }
    OptionalText WantedValue(const LocalisationLanguage& language) const;

    std::string _sID;
    EUILocalisedTextContent _eContentSet = EUILocalisedTextContent::Text;
    SetType _setOnFail = SetType::Nothing;
    StringArgumentEvent _textChanged;
};

/// Keeps an element of class T in the current language.
template <class T>
class UILocalisedTextBase : public LocalisedText {
public:
    /// Falls back, with a warning, on the T of its own object.
    T* Reference() {
        if (!_reference) {
            Log::Warning("[UILocalisedTextBase.Reference] Reference not set on {}", Owner().Name());
            _reference = Owner().template GetComponent<T>();
        }
        return _reference;
    }
    void SetReference(T* element) { _reference = element; }

    static void Describe(platform::TypeBuilder<UILocalisedTextBase>& type) {
        type.template Base<LocalisedText>()
            .Field("_reference", &UILocalisedTextBase::_reference)
            .Property("Reference", &UILocalisedTextBase::Reference,
                      &UILocalisedTextBase::SetReference);
    }

protected:
    bool HasElement() override { return Reference() != nullptr; }

private:
    Ref<T> _reference;
};

}
