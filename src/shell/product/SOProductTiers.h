#pragma once

#include "platform/base/Asset.h"
#include "platform/scene/Component.h"
#include "resources/EProductType.h"

#include <vector>

namespace orvanta {

enum class ProductTools { None = 0, Camera = 1, Carousel = 2 };
void EnableFlags(ProductTools);

/// Which layout a product's chapter has, and which tools are on in it.
class ProductTier {
public:
    EProductType ElementType() const { return _elementType; }
    bool IsTier1() const { return _isTier1; }
    ProductTools ActiveTools() const { return _activeTools; }

    static void Describe(platform::TypeBuilder<ProductTier>& type);

private:
    EProductType _elementType = EProductType::None;
    bool _isTier1 = false;
    ProductTools _activeTools = ProductTools::None;
};

class SOProductTiers final : public platform::Asset {
public:
    /// The first record of the product, or null.
    const ProductTier* GetProduct(EProductType product) const;
    bool IsTier1(EProductType product) const;
    ProductTools GetActiveToolsForProduct(EProductType product) const;

    static void Describe(platform::TypeBuilder<SOProductTiers>& type);

private:
    std::vector<ProductTier> _products;
};

}
