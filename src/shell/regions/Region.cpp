/*
 * Renames a region and announces it only for a different name.
 */
#include "shell/regions/Region.h"

namespace orvanta {

void Region::SetName(const std::string& value) {
    if (value != _name) {
        _name = value;
        _regionModified.Raise(this);
    }
}

}
