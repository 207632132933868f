/*
 * Keeps a command's availability as a bit mask and runs its method only while all bits are set.
 * Every change of the mask goes through SetAvailableRaw, which also drops the backup and notifies.
 */
#include "content_framework/model/Commands.h"

#include "platform/services/Strings.h"

#include <limits>

namespace orvanta {

void SharedAvailbilityCommand::SetAvailable(bool value) {
    SetAvailableRaw(value ? AvailableBitAll : 0);
}

void SharedAvailbilityCommand::SetAvailableTemporarily(bool value) {
    const std::uint32_t before = AvailableRaw();
    SetAvailable(value);
    // The backup is stored after the change, because a change clears it. If a repeated call
    // changes nothing, the earlier backup stays.
    if (!_availableBackup) {
        _availableBackup = before;
    }
}

void SharedAvailbilityCommand::RestoreAvailable() {
    if (_availableBackup) {
        SetAvailableRaw(*_availableBackup);
    }
}

void SharedAvailbilityCommand::SetAvailableShared(std::uint8_t id, bool value) {
    // Shifting a 32-bit value by 32 or more is undefined. For id 3 the bit is 8, and blocking it
    // turns 0xFFFFFFFF into 0xFFFFFFF7.
    if (id >= std::numeric_limits<std::uint32_t>::digits) {
        return;
    }
    const std::uint32_t bit = 1u << id;
    SetAvailableRaw(value ? AvailableRaw() | bit : AvailableRaw() & ~bit);
}

void SharedAvailbilityCommand::SetAvailableRaw(std::uint32_t mask) {
    if (_available == mask) {
        return;
    }
    _available = mask;
    _availableBackup.reset();
    // Raised for each new mask, so a second owner's block sends false again.
    _availabilityChanged.Raise(Available());
}

void ParameterlessCommand::Execute() {
    if (Available() && Method) {
        Method();
    }
}

void ParameterlessCommand::Undo() {
    if (MethodUndo) {
        MethodUndo();
    }
}

std::string ParameterlessCommand::ToString() const {
    return fmt::format("{} Method: : {} Available: {} AvailableRaw: {:b}", ClassName(),
                       MethodText(Method), platform::Strings::FromBool(Available()),
                       AvailableRaw());
}

}
