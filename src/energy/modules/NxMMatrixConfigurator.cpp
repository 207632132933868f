/*
 * Holds a size of n by m within two ranges and raises an event when it changes. Set clamps and
 * compares, and Configure replaces the ranges before it calls Set. The event carries size and
 * ranges together, so a listener can prepare for the largest size at once.
 * NxMMatrixConfiguratorConfigure keeps a set of values ready and passes it to a configurator when
 * its own Set is called.
 */
#include "energy/modules/NxMMatrixConfigurator.h"

#include "platform/math/Scalar.h"

namespace orvanta {

void NxMMatrixConfigurator::Set(int n, int m) {
    n = platform::Clamp(n, _nRange.Key(), _nRange.Value());
    m = platform::Clamp(m, _mRange.Key(), _mRange.Value());
    // Compared after clamping: with a range of 1 to 10 and a size already at 10, asking for 12
    // raises nothing.
    if (n == _n && m == _m) {
        return;
    }
    _n = n;
    _m = m;
    OnMatrixChanged();
}

void NxMMatrixConfigurator::Configure(int n, int m, int nMin, int nMax, int mMin, int mMax) {
    // The ranges must be in place first, because Set clamps against them: 8 with a new maximum of
    // 6 becomes 6.
    _nRange = {nMin, nMax};
    _mRange = {mMin, mMax};
    Set(n, m);
}

// Raises the current size without looking for a change, so a caller can announce it again.
void NxMMatrixConfigurator::OnMatrixChanged() {
    _matrixChanged.Raise({_n, _m, _nRange, _mRange});
}

void NxMMatrixConfiguratorConfigure::Set() {
    if (_matrixConfigurator) {
        _matrixConfigurator->Configure(_n, _m, _nRange.Key(), _nRange.Value(), _mRange.Key(),
                                       _mRange.Value());
    }
}

void NxMMatrixConfigurator::MatrixChangedData::Describe(
    platform::TypeBuilder<MatrixChangedData>& type) {
    type.Field("N", &MatrixChangedData::N)
        .Field("M", &MatrixChangedData::M)
        .Field("NRange", &MatrixChangedData::NRange)
        .Field("MRange", &MatrixChangedData::MRange);
}

void NxMMatrixConfigurator::Describe(platform::TypeBuilder<NxMMatrixConfigurator>& type) {
    using Self = NxMMatrixConfigurator;
    type.Field("_matrixChanged", &Self::_matrixChanged)
        .Field("_n", &Self::_n)
        .Field("_m", &Self::_m)
        .Field("_nRange", &Self::_nRange)
        .Field("_mRange", &Self::_mRange)
        .Property("N", &Self::N, &Self::SetN)
        .Property("M", &Self::M, &Self::SetM)
        .Handler("Set", &Self::Set)
        .Handler("OnMatrixChanged", &Self::OnMatrixChanged);
}

void NxMMatrixConfiguratorConfigure::Describe(
    platform::TypeBuilder<NxMMatrixConfiguratorConfigure>& type) {
    using Self = NxMMatrixConfiguratorConfigure;
    // The reference is registered as matrixConfigurator, without the member's underscore.
    type.Field("_n", &Self::_n)
        .Field("_m", &Self::_m)
        .Field("_nRange", &Self::_nRange)
        .Field("_mRange", &Self::_mRange)
        .Field("matrixConfigurator", &Self::_matrixConfigurator)
        .Handler("Set", &Self::Set);
}

}
