// Runs a program of build/bin and captures what it prints.
#pragma once

#include <string>
#include <vector>

struct ToolResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

ToolResult RunTool(const std::string& tool, const std::vector<std::string>& arguments);

// The sample books folder, or "" when it is absent.
std::string CorpusDir();
