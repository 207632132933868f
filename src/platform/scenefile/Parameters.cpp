/*
 * Fills parameters into parsed JSON and returns a new tree, leaving the input as it was. Lookups
 * go from the innermost set outward, and each one is charged to a budget on the outermost set.
 * Containers decide whether their entries stay, so an "if" is judged by the list or object around
 * it, not by the value that carries it.
 */
#include "platform/scenefile/Parameters.h"

#include <fmt/format.h>

namespace orvanta::platform {

namespace {

// Shared by all expansions that end at the same outermost set. It bounds the sum of what is filled
// in, not one result.
constexpr std::size_t kBudget = 50'000'000;
constexpr std::size_t kCostOfAValue = 16;

// The list ["ab", "c"] costs 16 for itself, 18 and 17 for its texts, 51 in all.
std::size_t CostOf(const Json& json) {
    std::size_t cost = kCostOfAValue + (json.IsText() ? json.AsText().size() : 0);
    if (json.IsArray()) {
        for (const Json& item : json.AsArray()) {
            cost += CostOf(item);
        }
    } else if (json.IsObject()) {
        for (const auto& [key, value] : json.AsObject()) {
            cost += key.size() + CostOf(value);
        }
    }
    return cost;
}

Json Without(Json object, std::string_view key) {
    std::erase_if(object.AsObject(), [&](const auto& member) { return member.first == key; });
    return object;
}

}

Parameters::Parameters(const Parameters* outer) : _outer(outer) {}

void Parameters::Set(const std::string& name, Json value) {
    _values[name] = std::move(value);
}

const Json& Parameters::Get(std::string_view name) const {
    // An inner name hides the same name further out. The value is charged before it is copied, so
    // a runaway expansion stops early.
    if (const auto found = _values.find(name); found != _values.end()) {
        Spend(found->second);
        return found->second;
    }
    if (!_outer) {
        throw DataError(fmt::format("unknown parameter \"${}\"", name));
    }
    return _outer->Get(name);
}

void Parameters::Spend(const Json& json) const {
    if (_outer) {
        return _outer->Spend(json);
    }
    _spent += CostOf(json);
    if (_spent > kBudget) {
        throw DataError("it grows too large as its parameters are filled in");
    }
}

const Json* Parameters::WholeValue(const Json& json) const {
    if (!json.IsText()) {
        return nullptr;
    }
    const std::string_view text = json.AsText();
    // With n = 5, "$n" becomes the number 5, while "${n}" is left to ExpandText and becomes the
    // text "5".
    const bool isName = text.size() > 1 && text[0] == '$' && text[1] != '$' && text[1] != '{';
    return isName ? &Get(text.substr(1)) : nullptr;
}

std::string Parameters::ExpandText(std::string_view text) const {
    std::string result;
    while (!text.empty()) {
        // "$${n}" yields the literal "${n}": "$$" gives one dollar and the rest no longer starts
        // with "${". A "${" that is never closed stays as written.
        const std::size_t close = text.starts_with("${") ? text.find('}') : std::string_view::npos;
        if (close != std::string_view::npos) {
            const Json& value = Get(text.substr(2, close - 2));
            result += value.IsText() ? value.AsText() : value.Dump();
            text.remove_prefix(close + 1);
        } else {
            result += text.front();
            text.remove_prefix(text.starts_with("$$") ? 2 : 1);
        }
    }
    return result;
}

Json Parameters::Expand(const Json& json) const {
    if (const Json* value = WholeValue(json)) {
        return *value;
    }
    if (json.IsText()) {
        return ExpandText(json.AsText());
    }
    if (json.IsArray()) {
        Json::Array items;
        for (const Json& item : json.AsArray()) {
            ExpandItem(item, items);
        }
        return items;
    }
    if (!json.IsObject()) {
        return json;
    }
    Json::Members members;
    for (const auto& [key, value] : json.AsObject()) {
        if (key == "if" || !IsWanted(value)) {
            continue;
        }
        Json expanded = Expand(value);
        // A parameter that is null drops the member, but a null written out in the file is kept.
        if (value.IsNull() || !expanded.IsNull()) {
            members.emplace_back(ExpandText(key), std::move(expanded));
        }
    }
    return members;
}

bool Parameters::IsWanted(const Json& json) const {
    const Json* condition = json.Find("if");
    const Json value = condition ? Expand(*condition) : Json(true);
    return !value.IsNull() && value != Json(false) && value != Json("");
}

void Parameters::ExpandItem(const Json& item, Json::Array& items) const {
    if (const Json* each = item.Find("each")) {
        const Json body = Without(item, "each");
        const Json sets = Expand(*each);
        // {"each": [{"n": 1}, {"n": 2}], "name": "P${n}"} unfolds to the names "P1" and "P2". An
        // "if" in the body is judged anew for each set, with that set's names.
        for (const Json& set : sets.AsArray()) {
            Parameters inner(this);
            for (const auto& [name, value] : set.AsObject()) {
                inner.Set(name, value);
            }
            // The body is charged per round, as one without parameters would otherwise multiply
            // for free.
            Spend(body);
            inner.ExpandItem(body, items);
        }
    } else if (const Json* value = WholeValue(item); value && value->IsArray()) {
        // A list parameter is spliced in item by item rather than nested as a list.
        items.insert(items.end(), value->AsArray().begin(), value->AsArray().end());
    } else if (value ? !value->IsNull() : IsWanted(item)) {
        items.push_back(Expand(item));
    }
}

}
