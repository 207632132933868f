#pragma once

#include "platform/reflect/TypeBuilder.h"

namespace orvanta::platform {

/// Fills described values from JSON. Bad input throws DataError, which names the place.
class ValueReader {
public:
    enum class Mode {
        /// For files of our own: an unknown key or a misplaced null is an error.
        Strict,
        /// For data from others: both are passed over.
        Lenient,
    };

    /// Assets that the JSON names by path are loaded from the source.
    explicit ValueReader(Mode mode, AssetSource* source = nullptr) : _mode(mode), _source(source) {}
    virtual ~ValueReader() = default;

    template <class T>
    void Read(T& value, const Json& json) {
        Read(TypeOf<T>(), std::addressof(value), json);
    }
    template <class T>
    T Read(const Json& json) {
        T value{};
        Read(value, json);
        return value;
    }
    void Read(const Type& type, void* value, const Json& json);

    /// Reads one field or property of a class; for a Reader that handles only some keys itself.
    template <class T>
    void ReadMember(T& value, std::string_view name, const Json& json) {
        ReadMember(TypeOf<T>(), std::addressof(value), name, json);
    }
    void ReadMember(const Type& type, void* self, std::string_view name, const Json& json);

    /// Makes an asset from {"type": ..., fields}; the type may be left out when it is `expected`.
    Shared<Asset> ReadAsset(const Type& expected, const Json& json);

    AssetSource& Source() const;

protected:
    /// Points a handle at what the JSON names. Here, that can only be an asset or a template.
    virtual void ReadHandle(const Type& type, void* handle, const Json& json);
    virtual void ReadEvent(const Type& type, void* event, const Json& json);

    /// The innermost object whose fields are being read, if any.
    Object* ReadObject() const { return _readObject; }

private:
    void ReadClass(const Type& type, void* self, const Json& json);
    void ReadList(const Type& type, void* list, const Json& json);

    Mode _mode;
    AssetSource* _source;
    Object* _readObject = nullptr;
    /// The members being read, the innermost last, which name a number clamped into its range.
    std::vector<std::string_view> _readMembers;
    /// Keeps what was made in place alive until a handle that owns it has been set.
    std::vector<Shared<Asset>> _madeAssets;
};

/// Runs an action, and puts "place: " before the message of a DataError that it throws.
template <class Action>
decltype(auto) At(std::string_view place, Action&& action) {
    try {
        return action();
    } catch (const Refused&) {
        throw;
    } catch (const DataError& error) {
        throw DataError(std::string(place) + ": " + error.what());
    }
}

}
