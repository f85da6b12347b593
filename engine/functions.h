#pragma once

#include "operation.h"

#include <optional>
#include <span>
#include <string_view>

namespace tarvik {

class Engine;

struct FunctionKeyword {
    std::string_view keyword;
    OpCode opcode;
};

// In lookup order. "@LOG10" has no parenthesis, so any name that begins with it is Log10;
// the others include theirs, so "@SINH(" is never taken for "@SIN(".
std::span<const FunctionKeyword> FunctionTable();

// The first keyword that the working text continues with at the "@" at position.
std::optional<OpCode> FindFunction(const Engine& engine, int position);

bool IsFunction(OpCode opcode);

} // namespace tarvik
