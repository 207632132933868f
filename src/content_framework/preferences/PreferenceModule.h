#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Event.h"
#include "platform/base/Object.h"

#include <string>
#include <vector>

namespace orvanta {

enum class PreferenceOp { None = 0, Load = 1, Store = 2, Clear = 4, All = 0x0FFFFFFF };
void EnableFlags(PreferenceOp);

/// One group of stored preferences. Each operation does nothing unless Ops allows it.
class PreferenceModule : public platform::Object {
public:
    PreferenceOp Ops() const { return _ops; }
    void SetOps(PreferenceOp value) { _ops = value; }
    bool CanLoad() const { return HasFlag(_ops, PreferenceOp::Load); }
    bool CanStore() const { return HasFlag(_ops, PreferenceOp::Store); }
    bool CanClear() const { return HasFlag(_ops, PreferenceOp::Clear); }
    const std::type_info& Type() const { return typeid(*this); }

    Event<PreferenceModule*>& ValuesChanged() { return _valuesChanged; }

    virtual void StorePreferences() = 0;
    virtual void LoadPreferences() = 0;
    /// Deletes the keys and takes Store out of Ops, so that the values in memory do not come back.
    virtual void ClearPreferences();

protected:
    /// What clearing deletes.
    virtual std::vector<std::string> Keys() const { return {}; }
    void OnValuesChanged() { _valuesChanged.Raise(this); }

private:
    PreferenceOp _ops = PreferenceOp::All;
    Event<PreferenceModule*> _valuesChanged;
};

}
