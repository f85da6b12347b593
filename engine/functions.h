#pragma once

#include "engine/operation.h"

#include <optional>
#include <span>
#include <string_view>

namespace tarvik {

struct FunctionKeyword {
    std::string_view keyword;
    OpCode opcode;
};

// In lookup order. "@LOG10" has no parenthesis, so any name that begins with it is Log10;
// the others include theirs, so "@SINH(" is never taken for "@SIN(".
std::span<const FunctionKeyword> FunctionTable();

// The first keyword that text, from its "@" on, begins with.
std::optional<OpCode> FindFunction(std::string_view text);

bool IsFunction(OpCode opcode);

} // namespace tarvik
