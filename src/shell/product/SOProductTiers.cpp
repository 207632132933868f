#include "shell/product/SOProductTiers.h"

#include "platform/reflect/TypeBuilder.h"

#include <algorithm>

namespace orvanta {

const ProductTier* SOProductTiers::GetProduct(EProductType product) const {
    const auto found = std::ranges::find(_products, product, &ProductTier::ElementType);
    return found == _products.end() ? nullptr : &*found;
}

bool SOProductTiers::IsTier1(EProductType product) const {
    const ProductTier* tier = GetProduct(product);
    return tier && tier->IsTier1();
}

ProductTools SOProductTiers::GetActiveToolsForProduct(EProductType product) const {
    const ProductTier* tier = GetProduct(product);
    return tier ? tier->ActiveTools() : ProductTools::None;
}

void ProductTier::Describe(platform::TypeBuilder<ProductTier>& type) {
    type.Field("_elementType", &ProductTier::_elementType)
        .Field("_isTier1", &ProductTier::_isTier1)
        .Field("_activeTools", &ProductTier::_activeTools);
}

void SOProductTiers::Describe(platform::TypeBuilder<SOProductTiers>& type) {
    type.Field("_products", &SOProductTiers::_products);
}

}
