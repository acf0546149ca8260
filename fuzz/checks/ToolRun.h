#pragma once

#include <string>
#include <string_view>
#include <vector>

// One invocation of the readings tool: its arguments and standard input.
struct ToolInput {
    std::vector<std::string> arguments;
    std::string standardInput;
};

// Fuzz bytes as an invocation: arguments separated by NUL (as in
// /proc/self/cmdline), then, after the first 0x1E byte, standard input.
// Without a 0x1E byte standard input is empty; an empty argument part means
// no arguments.
ToolInput SplitToolInput(std::string_view bytes);

struct ToolResult {
    int exitCode = 0;
    std::string out;
    std::string err;
};

// RunReadingsTool in this process, its three streams in memory.
ToolResult RunToolInMemory(const ToolInput& input);
