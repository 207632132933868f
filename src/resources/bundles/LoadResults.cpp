/*
 * Puts load results into one line of text.
 */
#include "resources/bundles/LoadResults.h"

#include "platform/reflect/Type.h"

#include <fmt/format.h>

namespace orvanta {

std::string LoadResult::ToString() const {
    return fmt::format("LoadResult AssetBundleName: {} AssetName: {} Code: {}", AssetBundleName,
                       AssetName, Code);
}

// Extends the base text, so the line begins "AssetLoadResult"; a null type or object leaves its
// place blank.
std::string AssetLoadResult::ToString() const {
    return fmt::format("Asset{} Type: {} Object: {}", LoadResult::ToString(),
                       Type ? Type->name : "", Object ? Object->ToString() : "");
}

}
