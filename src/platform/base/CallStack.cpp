#include "platform/base/CallStack.h"

#include "platform/base/Object.h"

#include <cxxabi.h>
#include <elfutils/libdwfl.h>
#include <execinfo.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace orvanta::platform {
namespace {

/// The debug information of every module of the process. Modules loaded after the first look-up
/// are reported when an address is not found.
class Symbols {
public:
    Symbols() { Report(); }
    ~Symbols() { dwfl_end(_session); }
    Symbols(const Symbols&) = delete;
    Symbols& operator=(const Symbols&) = delete;

    CallFrame Describe(std::uintptr_t address) {
        const std::lock_guard lock(_mutex);
        // Looking a symbol up takes long, and the same calls come up again and again.
        if (const auto known = _known.find(address); known != _known.end()) {
            return known->second;
        }
        Dwfl_Module* module = dwfl_addrmodule(_session, address);
        if (!module) {
            Report();
            module = dwfl_addrmodule(_session, address);
        }
        CallFrame frame;
        if (!module) {
            return frame;
        }
        if (const char* symbol = dwfl_module_addrname(module, address)) {
            frame.function = Demangle(symbol);
        }
        if (Dwfl_Line* line = dwfl_module_getsrc(module, address)) {
            int number = 0;
            if (const char* file =
                    dwfl_lineinfo(line, nullptr, &number, nullptr, nullptr, nullptr)) {
                frame.file = ProjectPath(file);
                frame.line = number;
            }
        }
        _known.emplace(address, frame);
        return frame;
    }

private:
    void Report() {
        // A module may have taken the place of one that has gone.
        _known.clear();
        if (_session) {
            dwfl_end(_session);
        }
        _session = dwfl_begin(&kCallbacks);
        dwfl_report_begin(_session);
        dwfl_linux_proc_report(_session, getpid());
        dwfl_report_end(_session, nullptr, nullptr);
    }

    static std::string Demangle(const char* symbol) {
        const std::unique_ptr<char, void (*)(void*)> name(
            abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), std::free);
        return name ? name.get() : symbol;
    }

    // The build maps the project's root away, so our own files are already relative, possibly
    // through the build folder ("build/../src/..."); other files keep their absolute paths.
    static std::string ProjectPath(const char* file) {
        return std::filesystem::path(file).lexically_normal().generic_string();
    }

    static constexpr Dwfl_Callbacks kCallbacks = {
        .find_elf = dwfl_linux_proc_find_elf,
        .find_debuginfo = dwfl_standard_find_debuginfo,
        .section_address = nullptr,
        .debuginfo_path = nullptr,
    };

    std::mutex _mutex;
    Dwfl* _session = nullptr;
    std::unordered_map<std::uintptr_t, CallFrame> _known;
};

Symbols& TheSymbols() {
    static Symbols symbols;
    return symbols;
}

bool Opens(char c) {
    return c == '(' || c == '<' || c == '[' || c == '{';
}
bool Closes(char c) {
    return c == ')' || c == '>' || c == ']' || c == '}';
}

}

std::vector<CallFrame> CurrentCallStack(int skip) {
    constexpr int kMaxDepth = 64;
    std::array<void*, kMaxDepth> calls{};
    const int depth = backtrace(calls.data(), kMaxDepth);
    // The caller's frame is the one that returns where this call does; what comes before it
    // depends on the run time (a sanitizer adds a frame of its own).
    void* const caller = __builtin_return_address(0);
    const auto found = std::find(calls.begin(), calls.begin() + depth, caller);
    const int first = found == calls.begin() + depth ? 1 : static_cast<int>(found - calls.begin());
    std::vector<CallFrame> frames;
    for (int i = first + std::max(skip, 0); i < depth; ++i) {
        // A return address points behind its call, which may be the first byte of the next line.
        const auto address = reinterpret_cast<std::uintptr_t>(calls[i]) - 1;
        frames.push_back(TheSymbols().Describe(address));
    }
    return frames;
}

FunctionParts SplitFunction(std::string_view function) {
    // The parameter list is the last bracketed part at the outermost level. Before it, the
    // outermost blank ends a template's return type and the outermost "::" mark the scopes.
    std::size_t parameters = function.size();
    int depth = 0;
    for (std::size_t i = 0; i < function.size(); ++i) {
        if (depth == 0 && function[i] == '(') {
            parameters = i;
        }
        depth += Opens(function[i]) - Closes(function[i]);
    }
    std::size_t nameStart = 0;
    std::vector<std::size_t> scopes;
    depth = 0;
    for (std::size_t i = 0; i < parameters; ++i) {
        const char c = function[i];
        depth += Opens(c) - Closes(c);
        if (depth != 0) {
            continue;
        }
        if (c == ' ') {
            nameStart = i + 1;
            scopes.clear();
        } else if (c == ':' && i + 1 < parameters && function[i + 1] == ':') {
            scopes.push_back(i);
            ++i;
        }
    }
    FunctionParts parts;
    if (nameStart > 0) {
        parts.returnType = std::string(function.substr(0, nameStart - 1));
    }
    if (scopes.empty()) {
        parts.signature = std::string(function.substr(nameStart));
        return parts;
    }
    const std::size_t scopeStart = scopes.size() > 1 ? scopes[scopes.size() - 2] + 2 : nameStart;
    parts.scope = std::string(function.substr(scopeStart, scopes.back() - scopeStart));
    parts.signature = std::string(function.substr(scopes.back() + 2));
    return parts;
}

std::string DescribeException(const std::exception& error) {
    std::string text = fmt::format("{}: {}\n", NameOf(typeid(error)), error.what());
    for (const CallFrame& frame : CurrentCallStack(0)) {
        text += DescribeCallFrame(frame);
    }
    return text;
}

std::string DescribeCallFrame(const CallFrame& frame) {
    const FunctionParts parts = SplitFunction(frame.function.empty() ? "?" : frame.function);
    return fmt::format("{} {}{}{} (at {}:{})\n", parts.returnType, parts.scope,
                       parts.scope.empty() ? "" : ":", parts.signature,
                       frame.file.empty() ? "null" : frame.file, frame.line);
}

}
