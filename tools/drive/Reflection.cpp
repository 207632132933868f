/*
 * Lets a script step call a handler on a live component, or read and write its properties by name.
 * Each step takes its words in the same order: the component, the member's name, then a value if
 * there is one. Calls and writes both wire a constant to the member and fire that listener once,
 * while a read goes through Property and comes back as text.
 */
#include "Reflection.h"

#include "platform/reflect/JsonRecord.h"
#include "platform/reflect/Property.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/reflect/Wiring.h"
#include "platform/scene/SceneObject.h"

namespace orvanta::drive {

using namespace platform;

namespace {

// Without a colon, find gives npos, and npos + 1 wraps to 0, so the whole word is the type.
// "Menu/Start:Button" looks for a Button on Menu/Start only and does not fall back to another
// object.
Component& TakeComponent(ScriptLine& line) {
    const std::string word = line.Word();
    const std::size_t colon = word.find(':');
    const Type& type = TypeRegistry::Instance().Get(word.substr(colon + 1));
    if (colon != std::string::npos) {
        const SceneObject* object = FindObject(word.substr(0, colon));
        if (Component* component = object ? object->GetComponent(type) : nullptr) {
            return *component;
        }
    } else if (const auto all =
                   FindComponents([&](Component* each) { return type.IsInstance(each); });
               !all.empty()) {
        return *all.front();
    }
    throw StepFailed("there is no active " + word);
}

// Quotes decide the type: a bare 12 becomes a number, a quoted "12" stays a text, and a bare word
// that is no JSON is taken as text too.
Json TakeValue(ScriptLine& line) {
    if (line.NextIsQuoted()) {
        return line.Word();
    }
    const std::string word = line.Word();
    try {
        return Json::Parse(word);
    } catch (const DataError&) {
        return word;
    }
}

}

void Call(ScriptLine& line) {
    Component& component = TakeComponent(line);
    const std::string handler = line.Word();
    ValueReader reader(ValueReader::Mode::Strict);
    const Listener listener = line.AtEnd()
                                  ? WirePayload(component, handler, {})
                                  : WireConstant(component, handler, TakeValue(line), reader);
    listener.Call(nullptr);
}

std::string Get(ScriptLine& line) {
    Component& component = TakeComponent(line);
    const std::string name = line.Word();
    const Value value = Property(&component, name).Get();
    if (!value) {
        throw StepFailed(component.ClassName() + " has no property " + name);
    }
    const Json json = ToJson(value.GetType(), value.Address());
    // The JSON form of an enum is its number, so it is turned back into the entry's name.
    if (value.GetType().kind == TypeKind::Enum) {
        return EnumName(value.GetType().enumEntries(), json.AsInt());
    }
    return json.IsText() ? json.AsText() : json.Dump();
}

// Wiring a constant to a property is setting it.
void Set(ScriptLine& line) {
    Component& component = TakeComponent(line);
    const std::string name = line.Word();
    ValueReader reader(ValueReader::Mode::Strict);
    WireConstant(component, name, TakeValue(line), reader).Call(nullptr);
}

}
