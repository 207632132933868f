#pragma once

#include "ui/controls/UIDropDownExtended.h"

#include <memory>
#include <string>
#include <vector>

namespace orvanta {

/// A dropdown over things that have an ID and a Name, of which one is current.
class ChoiceDropdown : public platform::Component {
public:
    /// Stops listening to the manager and to the dropdown.
    void Removed() override;

protected:
    /// Asks the manager for the entry that the dropdown has moved to.
    virtual void Choose(const std::string& id) = 0;
    /// Stops listening to the manager whose entries these are.
    virtual void Unregister() = 0;

    template <class Item>
    void Fill(const std::vector<std::shared_ptr<Item>>& items, const Item* current) {
        std::vector<std::string> ids;
        std::vector<std::string> names;
        for (const auto& item : items) {
            ids.push_back(item->ID());
            names.push_back(item->Name());
        }
        Fill(ids, names, current ? OptionalText(current->ID()) : std::nullopt);
    }

    /// Selects the item's option and shows it in the caption.
    template <class Item>
    void ShowCurrent(Item* item) {
        if (item) {
            Show(item->ID(), true);
        }
    }

    /// Selects the item's option; the caption changes only with the selection.
    template <class Item>
    void MarkCurrent(Item* item) {
        if (item) {
            Show(item->ID(), false);
        }
    }

    /// Gives the item's option its new name, which the caption shows from the next selection on.
    template <class Item>
    void ShowName(Item* item) {
        if (item) {
            Rename(item->ID(), item->Name());
        }
    }

    /// The dropdown, and the ID of each of its options by index, are fields of the derived class.
    virtual UIDropDownExtended* Dropdown() const = 0;
    virtual std::vector<OptionalText>& OptionIDs() = 0;

private:
    void Fill(const std::vector<std::string>& ids, const std::vector<std::string>& names,
              const OptionalText& current);
    void Show(const std::string& id, bool refreshCaption);
    void Rename(const std::string& id, const std::string& name);
    /// -1 when no option stands for it.
    int IndexOf(const std::string& id);
    void HandleValueChanged(int index);
};

}
