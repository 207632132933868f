/*
 * Defines commands that bundle a callable, an optional undo callable and an availability that
 * several owners share. Callers work through ICommand, SharedAvailbilityCommand keeps the mask,
 * and the final classes add the callables with or without a stored argument. Execute checks
 * availability and silently does nothing when blocked.
 */
#pragma once

#include "platform/base/Event.h"
#include "platform/base/Object.h"
#include "platform/services/Culture.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace orvanta {

class ICommand {
public:
    virtual ~ICommand() = default;

    virtual Event<bool>& AvailabilityChanged() = 0;
    virtual bool Undoable() const = 0;
    virtual bool Available() const = 0;
    virtual void SetAvailable(bool value) = 0;
    virtual void Execute() = 0;
    virtual void Undo() = 0;
    virtual void SetAvailableTemporarily(bool value) = 0;
    virtual void RestoreAvailable() = 0;
    virtual void SetAvailableShared(std::uint8_t id, bool value) = 0;
};

/// A command that any of 32 owners can block, each by its own bit. It starts blocked by all.
class SharedAvailbilityCommand : public platform::Object, public ICommand {
public:
    static constexpr std::uint32_t AvailableBitAll = 0xFFFFFFFF;

    Event<bool>& AvailabilityChanged() override { return _availabilityChanged; }
    // One cleared bit is enough to block, and so is a mask that was never set.
    bool Available() const override { return _available == AvailableBitAll; }
    void SetAvailable(bool value) override;
    void SetAvailableTemporarily(bool value) override;
    void RestoreAvailable() override;
    void SetAvailableShared(std::uint8_t id, bool value) override;

protected:
    // An unset mask reads as 0. Releasing only id 0 on a new command gives 0x00000001, which is
    // still blocked; SetAvailable(true) sets all bits at once.
    std::uint32_t AvailableRaw() const { return _available.value_or(0); }
    void SetAvailableRaw(std::uint32_t mask);

    template <class Signature>
    static std::string MethodText(const std::function<Signature>& method) {
        // Names the type of the stored callable, which for a lambda is its closure type and not a
        // function name.
        return method ? platform::NameOf(method.target_type()) : "null";
    }

private:
    // Empty until the first change, so that even a first mask of 0 differs from it and is
    // announced.
    std::optional<std::uint32_t> _available;
    // The mask that RestoreAvailable returns to; any change of the mask empties it.
    std::optional<std::uint32_t> _availableBackup;
    Event<bool> _availabilityChanged;
};

class ParameterlessCommand final : public SharedAvailbilityCommand {
public:
    // Tells whether an undo callable is set, not whether Execute has run.
    bool Undoable() const override { return bool(MethodUndo); }
    void Execute() override;
    /// Runs whether or not the command is available.
    void Undo() override;
    std::string ToString() const override;

    std::function<void()> Method;
    std::function<void()> MethodUndo;
};

// A command whose arguments are stored in it beforehand, because Execute and Undo take none.
template <class T>
class GenericCommand final : public SharedAvailbilityCommand {
public:
    bool Undoable() const override { return bool(MethodUndo); }

    void Execute() override {
        if (Available() && Method) {
            Method(Argument);
        }
    }

    void Undo() override {
        if (MethodUndo) {
            MethodUndo(ArgumentUndo);
        }
    }

    std::string ToString() const override {
        return platform::Culture::Invariant().Fill("{0} Method: : {1} Argument: {2} Available: {3}",
                                                   ClassName(), MethodText(Method), Argument,
                                                   Available());
    }

    std::function<void(const T&)> Method;
    std::function<void(const T&)> MethodUndo;
    T Argument{};
    // Separate from Argument, and Execute does not fill it: whoever sets MethodUndo must also set
    // this, or Undo passes the value-initialised T, such as 0 for int.
    T ArgumentUndo{};
};

using BoolCommand = GenericCommand<bool>;
using IntCommand = GenericCommand<int>;
using FloatCommand = GenericCommand<float>;
using StringCommand = GenericCommand<std::string>;

}
