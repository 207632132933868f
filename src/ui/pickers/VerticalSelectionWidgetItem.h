#pragma once

#include "content_framework/localisation/LocalisationManager.h"
#include "platform/base/Event.h"
#include "platform/base/Types.h"
#include "platform/services/Culture.h"

#include <limits>
#include <string>

namespace orvanta {

/// An entry of a VerticalSelectionWidget.
class VerticalSelectionWidgetItem : public platform::Object {
public:
    /// Unique among the items of a widget.
    virtual int ID() const { return InstanceId(); }
    virtual std::string Title() const = 0;
    /// Negative, 0 or positive; by title unless overridden.
    virtual int CompareTo(const VerticalSelectionWidgetItem& other) const;
    std::string ToString() const override;

    Event<VerticalSelectionWidgetItem*>& ItemChanged() { return _itemChanged; }
    /// For every change of what the title or the order depends on.
    void OnItemChanged() { _itemChanged.Raise(this); }

protected:
    /// Stores what the title or the order depends on.
    template <class T>
    void Change(T& field, const T& value) {
        if (field != value) {
            field = value;
            OnItemChanged();
        }
    }

private:
    Event<VerticalSelectionWidgetItem*> _itemChanged;
};

/// A number with fixed decimals, written in the device's culture.
class FloatItem final : public VerticalSelectionWidgetItem {
public:
    float Value() const { return _value; }
    void SetValue(float value) { Change(_value, value); }
    std::uint8_t Decimals() const { return _decimals; }
    void SetDecimals(std::uint8_t decimals) { Change(_decimals, decimals); }

    std::string Title() const override;
    int CompareTo(const VerticalSelectionWidgetItem& other) const override;

private:
    float _value = std::numeric_limits<float>::max();
    std::uint8_t _decimals = 0;
};

/// A text as it stands, or a number: with a format in the current language's culture.
template <class T>
class GenericItem final : public VerticalSelectionWidgetItem {
public:
    const T& Value() const { return _value; }
    void SetValue(const T& value) { Change(_value, value); }
    const OptionalText& Format() const { return _format; }
    void SetFormat(const OptionalText& format) { Change(_format, format); }

    std::string Title() const override {
        if constexpr (std::is_arithmetic_v<T>) {
            const LocalisationManager* manager = LocalisationManager::Instance();
            if (_format && manager && manager->Language()) {
                return manager->Language()->CultureInfo().Format(_value, *_format);
            }
            return platform::Culture::Current().Format(_value);
        } else {
            return _value;
        }
    }

    int CompareTo(const VerticalSelectionWidgetItem& other) const override {
        const auto* same = dynamic_cast<const GenericItem*>(&other);
        if (!same) {
            return 1;
        }
        if constexpr (std::is_arithmetic_v<T>) {
            return (_value > same->_value) - (_value < same->_value);
        } else {
            return VerticalSelectionWidgetItem::CompareTo(other);
        }
    }

private:
    T _value{};
    OptionalText _format;
};

}
