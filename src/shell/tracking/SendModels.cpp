/*
 * Updates the page view as a whole, so that several changed values lead to a single page change.
 */
#include "shell/tracking/SendModels.h"

namespace orvanta {

void PageViewModel::UpdateMultipleValuesAtOnce(const std::string& title,
                                               const std::string& location,
                                               const std::string& page) {
    bool changed = !title.empty() && SetTitle(title);
    // Unlike ||, |= still runs the setter when an earlier value has changed.
    changed |= !location.empty() && SetLocation(location);
    changed |= !page.empty() && SetPage(page);
    if (changed) {
        RaisePropertyChanged(CustomEventNames::PageChanged);
    }
}

}
