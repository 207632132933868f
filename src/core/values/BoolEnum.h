#pragma once

namespace orvanta {

enum class BoolEnum { Unset = -1, False = 0, True = 1 };

/// An optional change of activation.
enum class ESetActive { DontSet = 0, True = 1, False = 2 };

class BoolEnumHelper {
public:
    static bool IsTrue(BoolEnum value) { return value == BoolEnum::True; }
    static BoolEnum Parse(bool value) { return value ? BoolEnum::True : BoolEnum::False; }
    static BoolEnum Parse(int value) { return Parse(value != 0); }
};

}
