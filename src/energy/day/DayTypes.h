#pragma once

namespace orvanta {

namespace platform {
class TypeRegistry;
}

/// The energy day with its sun, surroundings, chart, indicators and staging.
void RegisterDayTypes(platform::TypeRegistry& types);

}
