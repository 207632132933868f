#pragma once

#include "content_framework/localisation/UILocalisedTextBase.h"
#include "platform/base/Types.h"
#include "platform/ui/text/Text.h"

#include <string>

namespace orvanta {

/// Shows the text of an ID, or the language's code or name, on a text element.
class UILocalisedText : public UILocalisedTextBase<platform::Text> {
public:
    using LocalisedText::SetText;

    OptionalText Text() override;
    void SetText(const std::string& text) override;
};

/// The toolkit's one text element also shows rich text.
class UILocalisedRichText final : public UILocalisedText {};

}
