#pragma once

#include "engine/extended.h"
#include "engine/unit_vector.h"

#include <cstdint>

namespace tarvik {

enum class OperandKind : std::int32_t { Literal = 0, Reference = 1 };

// One operand as read from the working text: a number with its units, or a reference to the
// ResultTable entry that will hold an earlier operation's result.
struct Operand {
    OperandKind kind = OperandKind::Literal;
    std::uint16_t referenceIndex = 0;
    UnitVector units;
    Extended value = 0;
};

enum class OpCode : std::int32_t {
    Negate = 1,
    Ln = 2,
    Exp = 3,
    Sin = 4,
    Cos = 5,
    Power = 6,
    Multiply = 7,
    Divide = 8,
    Add = 9,
    Subtract = 10,
    Tan = 11,
    ArcTan = 12,
    Log10 = 13,
    ArcSin = 14,
    ArcCos = 15,
    Sinh = 16,
    Cosh = 17,
    Round = 18,
    Sqrt = 19,
    FahrenheitToCelsius = 20,
    CelsiusToFahrenheit = 21,
    CelsiusToKelvin = 22,
    FahrenheitToKelvin = 23,
    KelvinToCelsius = 24,
};

struct Operation {
    OpCode opcode = OpCode::Negate;
    std::uint16_t resultIndex = 0;
    Operand a;
    Operand b;
};

struct ResultEntry {
    Extended value = 0;
    UnitVector units;
};

// Returned for a silent failure (a domain error, a tiny divisor, a result above 1.6e308).
inline constexpr Extended FailureValue = 1.7e308L;

inline const UnitVector EmptyUnits{};

} // namespace tarvik
