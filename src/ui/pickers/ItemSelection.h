#pragma once

#include "core/components/ComponentHelper.h"
#include "core/event/ArgumentEvents.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "ui/pickers/VerticalSelectionWidget.h"

#include <optional>
#include <string>
#include <vector>

namespace orvanta {

/// Shows values of type T on a widget as items of class Item, and reports each one that becomes
/// selected. Filling it reports the first value and then the default.
template <class T, class Item>
class ItemSelection : public platform::Component {
public:
    /// Shown at the next Initialize.
    const std::vector<T>& Values() const { return _values; }
    void SetValues(const std::vector<T>& values) { _values = values; }

    virtual void Initialize() = 0;
    void Clear() {
        if (_verticalSelectionWidget) {
            _verticalSelectionWidget->Clear();
        }
    }

    /// Does nothing for a value that is not shown.
    void SetValue(const T& value) {
        if (!_verticalSelectionWidget) {
            return;
        }
        for (const auto& entry : _verticalSelectionWidget->GetItems()) {
            const auto* item = dynamic_cast<const Item*>(entry.get());
            if (item && item->Value() == value) {
                _verticalSelectionWidget->SetSelectedID(item->ID());
                return;
            }
        }
    }

    /// T's default without a selection.
    T GetValue() const {
        const VerticalSelectionWidget* widget = _verticalSelectionWidget;
        const auto* item =
            widget ? dynamic_cast<const Item*>(widget->GetItem(widget->SelectedID())) : nullptr;
        return item ? item->Value() : T{};
    }

    void FirstUpdate() override {
        if (_initalizeOnStart) {
            Initialize();
        }
    }

    void Removed() override {
        if (_verticalSelectionWidget) {
            _verticalSelectionWidget->SelectionChanged().RemoveAll(this);
        }
        Clear();
    }

    static void Describe(platform::TypeBuilder<ItemSelection>& type) {
        type.Field("_verticalSelectionWidget", &ItemSelection::_verticalSelectionWidget)
            .Field("_initalizeOnStart", &ItemSelection::_initalizeOnStart)
            .Field("_values", &ItemSelection::_values)
            .Property("Values", &ItemSelection::Values, &ItemSelection::SetValues)
            .Property("Value", &ItemSelection::GetValue, &ItemSelection::SetValue)
            .Handler("Initialize", &ItemSelection::Initialize)
            .Handler("Clear", &ItemSelection::Clear)
            .Handler("SetValue", &ItemSelection::SetValue);
    }

protected:
    virtual void Configure(Item& item) const = 0;
    virtual void OnValueChanged(const T& value) = 0;

    /// Without a widget the picker removes itself, with a warning under that heading.
    bool RequireWidget(std::string_view heading) {
        if (!_verticalSelectionWidget) {
            ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this, true, false);
            Log::Warning("[{}] VerticalSelectionWidget not set", heading);
        }
        return _verticalSelectionWidget != nullptr;
    }

    void Fill(const std::optional<T> defaultValue) {
        VerticalSelectionWidget::Items items;
        for (const T& value : _values) {
            const auto item = std::make_shared<Item>();
            item->SetValue(value);
            Configure(*item);
            items.push_back(item);
        }
        Clear();
        _verticalSelectionWidget->SelectionChanged().AddOnce(this,
                                                             &ItemSelection::HandleValueChanged);
        _verticalSelectionWidget->Set(items);
        if (defaultValue) {
            SetValue(*defaultValue);
        }
    }

    void RefreshTitles() {
        if (_verticalSelectionWidget) {
            for (const auto& item : _verticalSelectionWidget->GetItems()) {
                item->OnItemChanged();
            }
        }
    }

private:
    void HandleValueChanged(VerticalSelectionWidget*, VerticalSelectionWidgetItem* selected) {
        if (const auto* item = dynamic_cast<const Item*>(selected)) {
            OnValueChanged(T(item->Value()));
        }
    }

    Ref<VerticalSelectionWidget> _verticalSelectionWidget;
    bool _initalizeOnStart = false;
    std::vector<T> _values;
};

/// Initialize without values keeps the rows it has.
class FloatItemSelection final : public ItemSelection<float, FloatItem> {
public:
    std::uint8_t Decimals() const { return _decimals; }
    void SetDecimals(std::uint8_t decimals) { _decimals = decimals; }
    std::optional<float> DefaultValue() const { return _defaultValue; }
    void SetDefaultValue(std::optional<float> value) { _defaultValue = value; }
    FloatArgumentEvent& ValueChanged() { return _valueChanged; }

    void Initialize() override;

    static void Describe(platform::TypeBuilder<FloatItemSelection>& type);

private:
    void Configure(FloatItem& item) const override { item.SetDecimals(_decimals); }
    void OnValueChanged(const float& value) override { _valueChanged.Raise(value); }

    std::uint8_t _decimals = 0;
    FloatArgumentEvent _valueChanged;
    std::optional<float> _defaultValue;
};

/// Its titles follow the language. Initialize without values leaves the widget empty.
template <class T>
class GenericItemSelection : public ItemSelection<T, GenericItem<T>> {
public:
    const OptionalText& Format() const { return _format; }
    void SetFormat(const OptionalText& format) { _format = format; }
    const T& DefaultValue() const { return _defaultValue; }
    void SetDefaultValue(const T& value) { _defaultValue = value; }
    /// Whether Initialize selects DefaultValue; files call it "SetDefaultValue".
    bool SelectsDefaultValue() const { return _selectsDefaultValue; }
    void SetSelectsDefaultValue(bool selects) { _selectsDefaultValue = selects; }
    bool PreventValueChanged() const { return _preventValueChanged; }
    void SetPreventValueChanged(bool prevent) { _preventValueChanged = prevent; }
    Event<T>& ValueChanged() { return _valueChanged; }

    void Initialize() override {
        if (this->RequireWidget("GenericItemSelection.Initialize")) {
            this->Fill(_selectsDefaultValue ? std::optional(_defaultValue) : std::nullopt);
        }
    }

    void Created() override {
        if (LocalisationManager* manager = LocalisationManager::Instance()) {
            manager->LanguageChanged().Add(this, &GenericItemSelection::RefreshTitles);
        }
    }

    static void Describe(platform::TypeBuilder<GenericItemSelection>& type) {
        type.template Base<ItemSelection<T, GenericItem<T>>>()
            .Field("_format", &GenericItemSelection::_format)
            .Field("DefaultValue", &GenericItemSelection::_defaultValue)
            .Field("SetDefaultValue", &GenericItemSelection::_selectsDefaultValue)
            .Field("PreventValueChanged", &GenericItemSelection::_preventValueChanged)
            .Property("Format", &GenericItemSelection::Format, &GenericItemSelection::SetFormat);
    }

private:
    void Configure(GenericItem<T>& item) const override { item.SetFormat(UsableFormat()); }
    /// A format that cannot write a number is logged and left out, so that the titles are plain.
    OptionalText UsableFormat() const {
        if constexpr (std::is_arithmetic_v<T>) {
            if (!_format) {
                return _format;
            }
            try {
                platform::Culture::Invariant().Format(T{}, *_format);
            } catch (const platform::FormatError& error) {
                Log::Error(
                    "[GenericItemSelection.Configure] {} cannot write its values with its "
                    "_format \"{}\": {}",
                    this->ToString(), *_format, error.what());
                return std::nullopt;
            }
        }
        return _format;
    }
    void OnValueChanged(const T& value) override {
        if (!_preventValueChanged) {
            _valueChanged.Raise(value);
        }
    }

    OptionalText _format;
    Event<T> _valueChanged;
    bool _selectsDefaultValue = true;
    T _defaultValue{};
    bool _preventValueChanged = false;
};

class IntItemSelection final : public GenericItemSelection<int> {};
class StringItemSelection final : public GenericItemSelection<std::string> {};

}
