#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::platform {

/// One call of the running thread's stack, read from the binary's symbols and line tables.
struct CallFrame {
    /// As the demangler writes it, for example "orvanta::Foo::Bar(int) const"; empty when the
    /// binary holds no symbol for it.
    std::string function;
    /// Relative to the project's root for its own sources; empty when there is no line table.
    std::string file;
    int line = 0;
};

/// The calls that lead here, innermost first, leaving out this function and the skip innermost
/// calls above it. Safe from any thread.
[[gnu::noinline]] std::vector<CallFrame> CurrentCallStack(int skip);

/// The part of a demangled function that names it, its class or namespace and the rest, so that
/// "int ns::Foo<int>::Bar(int) const" gives "int", "Foo<int>" and "Bar(int) const".
struct FunctionParts {
    std::string returnType;
    std::string scope;
    std::string signature;
};
FunctionParts SplitFunction(std::string_view function);

/// A caught exception as a log shows it: its type, its message, and the calls that led to the
/// code that describes it, as "std::runtime_error: message\n" and the trace's lines.
std::string DescribeException(const std::exception& error);

/// One line of a trace: "ReturnType Class:Method(Parameters) (at src/Folder/File.cpp:123)\n". A
/// return type shows only where the demangled name carries one, as a template's does; a call
/// without a line table reads "(at null:0)".
std::string DescribeCallFrame(const CallFrame& frame);

}
