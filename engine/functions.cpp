/*
 * Evaluates the one-argument functions. A fixed keyword table maps each @-name to its opcode, and
 * FindFunction and IsFunction search that table. OperationRun::RunFunction computes the value and
 * attaches units. Trigonometry follows the angle mode, and degrees are reduced exactly first. A
 * false return without Fail is a silent domain failure; Fail also sets the refusal text.
 */
#include "engine/functions.h"

#include "engine/operation_run.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tarvik {

namespace {

// There are eighteen entries, one for each opcode from Ln to KelvinToCelsius. Negate and the
// binary operators are absent, and that is how IsFunction routes opcodes between RunFunction and
// RunArithmetic.
constexpr std::array<FunctionKeyword, 18> Keywords{{
    {"@LN(", OpCode::Ln},
    {"@LOG10", OpCode::Log10},
    {"@EXP(", OpCode::Exp},
    {"@SIN(", OpCode::Sin},
    {"@COS(", OpCode::Cos},
    {"@TAN(", OpCode::Tan},
    {"@ARCTAN(", OpCode::ArcTan},
    {"@ARCSIN(", OpCode::ArcSin},
    {"@ARCCOS(", OpCode::ArcCos},
    {"@SINH(", OpCode::Sinh},
    {"@COSH(", OpCode::Cosh},
    {"@ROUND(", OpCode::Round},
    {"@SQRT(", OpCode::Sqrt},
    {"@TDEGFTOTDEGC(", OpCode::FahrenheitToCelsius},
    {"@TDEGCTOTDEGF(", OpCode::CelsiusToFahrenheit},
    {"@TDEGCTOTDEGK(", OpCode::CelsiusToKelvin},
    {"@TDEGFTOTDEGK(", OpCode::FahrenheitToKelvin},
    {"@TDEGKTOTDEGC(", OpCode::KelvinToCelsius},
}};

constexpr Extended RadiansPerDegree = std::numbers::pi_v<Extended> / 180;
constexpr Extended DegreesPerRadian = 180 / std::numbers::pi_v<Extended>;
// exp(690) is about 4.6e299, so a larger argument is rejected before std::exp runs; Power in
// RunArithmetic applies the same limit to y·ln x.
constexpr Extended ExponentLimit = 690;
// In degree mode the exact reduction makes cos exactly 0 at odd multiples of 90. In radian mode
// the cosine near pi/2 is tiny but not zero. This bound catches both.
constexpr Extended TangentLimit = 1e-14L;
constexpr Extended FahrenheitZero = 32;
constexpr Extended FahrenheitPerCelsius = 1.8L;
constexpr Extended KelvinOffset = 273.16L;

struct SineCosine {
    Extended sine;
    Extended cosine;
};

// Degrees are reduced exactly to [-45, 45] around a multiple of 90 before the conversion to
// radians, so sin 180 and cos 90 are exactly 0 and results stay within about an ulp.
SineCosine DegreeSineCosine(Extended degrees) {
    // fmod is exact and keeps the sign of degrees: 450 becomes 90 and -450 becomes -90.
    // nearbyint(remainder/90) then picks the quarter turn 1 or -1, which leaves reduced = 0.
    const Extended remainder = std::fmod(degrees, Extended{360});
    const Extended quarterTurns = std::nearbyint(remainder / 90);
    const Extended reduced = remainder - 90 * quarterTurns;
    const Extended s = std::sin(reduced * RadiansPerDegree);
    const Extended c = std::cos(reduced * RadiansPerDegree);
    // Adding 4 before the second modulo moves a negative count into 0..3, so -1 becomes 3. Each
    // case rotates (sin r, cos r) by that many quarter turns, for example sin(r+90) = cos r and
    // cos(r+90) = -sin r.
    switch ((static_cast<int>(quarterTurns) % 4 + 4) % 4) {
    case 1:
        return {c, -s};
    case 2:
        return {-s, -c};
    case 3:
        return {-c, s};
    default:
        return {s, c};
    }
}

SineCosine AngleSineCosine(Extended x, bool degrees) {
    // Radians go straight to the library, without the exact reduction.
    return degrees ? DegreeSineCosine(x) : SineCosine{std::sin(x), std::cos(x)};
}

// A single named unit with exponent 1. It tags results with a fixed unit whatever units the
// argument carried.
UnitVector Label(std::string_view name) {
    UnitVector units;
    units.Append(name, 1.0);
    return units;
}

} // namespace

std::span<const FunctionKeyword> FunctionTable() {
    return Keywords;
}

std::optional<OpCode> FindFunction(std::string_view text) {
    for (const FunctionKeyword& entry : Keywords) {
        if (text.starts_with(entry.keyword)) {
            return entry.opcode;
        }
    }
    return std::nullopt;
}

bool IsFunction(OpCode opcode) {
    return std::ranges::any_of(
        Keywords, [opcode](const FunctionKeyword& entry) { return entry.opcode == opcode; });
}

bool OperationRun::RunFunction(const Operation& operation, const EngineSettings& settings,
                               ResultEntry& result) {
    // Only operand a is read, since every function here takes one argument.
    const Extended x = OperandValue(operation.a);
    const bool degrees = settings.angleMode == AngleMode::Degrees;
    // The library returns radians. In degree mode the result is converted and labelled DEG-ANG;
    // otherwise it gets the caller's label, which differs between atan and asin/acos.
    const auto inverseAngle = [&](Extended radians, std::string_view radianLabel) {
        result = degrees ? ResultEntry{radians * DegreesPerRadian, Label("DEG-ANG")}
                         : ResultEntry{radians, Label(radianLabel)};
        return true;
    };
    const auto plain = [&](Extended value) {
        result = {value, EmptyUnits};
        return true;
    };
    // Below absolute zero the result is refused with a message instead of failing silently.
    const auto kelvin = [&](Extended k) {
        if (k < 0) {
            return Fail("K<ABS 0");
        }
        result = {k, Label("TDEGK")};
        return true;
    };

    // Each check runs before its library call: no call sees an argument outside its domain.
    switch (operation.opcode) {
    case OpCode::Ln:
        // These domain checks return false without Fail. refusal_ stays empty, so the failure is
        // silent.
        return x <= 0 ? false : plain(std::log(x));
    case OpCode::Log10:
        return x <= 0 ? false : plain(std::log10(x));
    case OpCode::Exp:
        return x > ExponentLimit ? false : plain(std::exp(x));
    case OpCode::Sin:
        return plain(AngleSineCosine(x, degrees).sine);
    case OpCode::Cos:
        return plain(AngleSineCosine(x, degrees).cosine);
    case OpCode::Tan: {
        const auto [s, c] = AngleSineCosine(x, degrees);
        return std::fabs(c) < TangentLimit ? false : plain(s / c);
    }
    case OpCode::ArcTan:
        return inverseAngle(std::atan(x), "RADIANS");
    case OpCode::ArcSin:
        return x < -1 || x > 1 ? false : inverseAngle(std::asin(x), "RADIAN");
    case OpCode::ArcCos:
        return x < -1 || x > 1 ? false : inverseAngle(std::acos(x), "RADIAN");
    case OpCode::Sinh:
        return plain(std::sinh(x));
    case OpCode::Cosh:
        return plain(std::cosh(x));
    case OpCode::Round: {
        // llrint is defined only in the 64-bit range. It rounds in the current mode, which is to
        // nearest-even by default. The rounded value keeps the argument's units.
        if (!InInt64Range(x)) {
            return Fail("Overflow");
        }
        result = {static_cast<Extended>(std::llrint(x)), OperandUnits(operation.a)};
        return true;
    }
    case OpCode::Sqrt:
        if (x < 0) {
            return false;
        }
        // A square root halves every unit exponent, so m^2 gives m.
        result = {std::sqrt(x), ScaleUnits(OperandUnits(operation.a), 0.5L)};
        return true;
    case OpCode::FahrenheitToCelsius:
        // For example, 212 gives (212 - 32) / 1.8 = 100 TDEGC.
        result = {(x - FahrenheitZero) / FahrenheitPerCelsius, Label("TDEGC")};
        return true;
    case OpCode::CelsiusToFahrenheit:
        result = {x * FahrenheitPerCelsius + FahrenheitZero, Label("TDEGF")};
        return true;
    case OpCode::CelsiusToKelvin:
        return kelvin(x + KelvinOffset);
    case OpCode::FahrenheitToKelvin:
        // The conversion goes through Celsius, so the same absolute-zero check applies.
        return kelvin((x - FahrenheitZero) / FahrenheitPerCelsius + KelvinOffset);
    case OpCode::KelvinToCelsius:
        result = {x - KelvinOffset, Label("TDEGC")};
        return true;
    default:
        return false;
    }
}

} // namespace tarvik
