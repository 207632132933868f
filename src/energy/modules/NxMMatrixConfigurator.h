#pragma once

#include "core/values/Pair.h"
#include "platform/scene/Component.h"

namespace orvanta {

/// Keeps a size of N by M within two ranges (key: smallest, value: largest) and announces changes.
class NxMMatrixConfigurator final : public platform::Component {
public:
    struct MatrixChangedData {
        int N = 0;
        int M = 0;
        PairIntInt NRange;
        PairIntInt MRange;

        static void Describe(platform::TypeBuilder<MatrixChangedData>& type);
    };
    using MatrixChangedDataArgumentEvent = Event<MatrixChangedData>;

    int N() const { return _n; }
    void SetN(int n) { Set(n, _m); }
    int M() const { return _m; }
    void SetM(int m) { Set(_n, m); }
    MatrixChangedDataArgumentEvent& MatrixChanged() { return _matrixChanged; }

    void Set(int n, int m);
    /// New ranges alone announce nothing.
    void Configure(int n, int m, int nMin, int nMax, int mMin, int mMax);
    void OnMatrixChanged();

    static void Describe(platform::TypeBuilder<NxMMatrixConfigurator>& type);

private:
    MatrixChangedDataArgumentEvent _matrixChanged;
    int _n = 0;
    int _m = 0;
    PairIntInt _nRange;
    PairIntInt _mRange;
};

/// Hands a size and its ranges to a configurator.
class NxMMatrixConfiguratorConfigure final : public platform::Component {
public:
    void Set();

    static void Describe(platform::TypeBuilder<NxMMatrixConfiguratorConfigure>& type);

private:
    int _n = 0;
    int _m = 0;
    PairIntInt _nRange;
    PairIntInt _mRange;
    Ref<NxMMatrixConfigurator> _matrixConfigurator;
};

}
