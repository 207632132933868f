/*
 * Takes a component with nothing set through the whole life of its object and fails the test if
 * anything throws. OperateBare loads and runs it, lets Exercise call its handlers and properties
 * through the reflection data, then switches the canvas off and on and destroys it.
 * OperateEachBare repeats this for each type and takes the log's errors after each one, so that an
 * error is charged to the type that caused it.
 */
#include "support/Bare.h"

#include "platform/reflect/Type.h"
#include "platform/reflect/TypeRegistry.h"

namespace orvanta {
namespace {

using namespace platform;

/// A value of its type as it is constructed: zero, empty, or a handle to nothing.
class DefaultValue {
public:
    explicit DefaultValue(const Type& type) : _type(type), _bytes(type.size) {
        // Builds the value in raw bytes, so the type needs both construct and destruct.
        // Constructible has to be asked before.
        type.construct(_bytes.data());
    }
    ~DefaultValue() { _type.destruct(_bytes.data()); }
    // A copy would duplicate the bytes of a live value and destruct it a second time.
    DefaultValue(const DefaultValue&) = delete;
    DefaultValue& operator=(const DefaultValue&) = delete;

    void* Address() { return _bytes.data(); }

private:
    const Type& _type;
    std::vector<std::byte> _bytes;
};

bool Constructible(TypeGetter type) {
    return type().construct && type().destruct;
}

/// Calls each handler with default arguments, and writes each property with what it reads.
void Exercise(Component& component) {
    const Type& type = TypeRegistry::Instance().Of(component);
    for (const Method& handler : type.handlers) {
        if (!std::ranges::all_of(handler.parameters, Constructible)) {
            continue;
        }
        // Owns what `arguments` points at and so must outlive the call. A DefaultValue can be
        // neither copied nor moved, hence the pointers.
        std::vector<std::unique_ptr<DefaultValue>> values;
        std::vector<const void*> arguments;
        for (const TypeGetter parameter : handler.parameters) {
            arguments.push_back(values.emplace_back(new DefaultValue(parameter()))->Address());
        }
        EXPECT_NO_THROW(handler.Call(&component, arguments.data())) << handler.name;
    }
    for (const Member& member : type.members) {
        if (member.IsField() || !member.getter || !member.setter || !Constructible(member.type)) {
            continue;
        }
        DefaultValue value(member.type());
        const void* arguments[] = {value.Address()};
        EXPECT_NO_THROW(member.getter.Call(&component, nullptr, value.Address())) << member.name;
        EXPECT_NO_THROW(member.setter.Call(&component, arguments)) << member.name;
    }
}

}

void OperateBare(Operated<>& test, std::string_view type) {
    // Bare is looked up only after the frames and the tap. It may have removed itself by then,
    // which is accepted, and the switching and destroying of the canvas still follow.
    EXPECT_NO_THROW({
        test.LoadUi(fmt::format(R"({{"name": "Bare", "components": {{"{}": {{}}}}}})", type));
        test.Step(2);
        test.TapAt({640, 360});
        if (Transform* bare = test.Find("Ui").GetTransform().Find("Bare")) {
            for (Component* component : bare->Owner().GetComponents<Component>()) {
                Exercise(*component);
            }
        }
        test.Find("Ui").SetActive(false);
        test.Step();
        test.Find("Ui").SetActive(true);
        test.Step();
        DestroyNow(&test.Find("Ui"));
        test.Step();
    });
}

void OperateEachBare(Operated<>& test, std::initializer_list<std::string_view> types,
                     std::string_view expectedError) {
    for (const std::string_view type : types) {
        SCOPED_TRACE(type);
        OperateBare(test, type);
        for (const std::string& error : test.log.TakeErrors()) {
            if (expectedError.empty() || error.find(expectedError) == std::string::npos) {
                ADD_FAILURE() << error;
            }
        }
    }
}

}
