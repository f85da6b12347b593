/*
 * Runs recorded operations one at a time. RunOperation dispatches to RunFunction or RunArithmetic,
 * checks that the result is finite, and stores it at the operation's resultIndex. Later operations
 * read that entry through OperandValue and OperandUnits, so operations must run in recorded order.
 * RunArithmetic applies the unit rules: powers scale units, products merge them, and sums need
 * matching units.
 */
#include "engine/functions.h"
#include "engine/operation_run.h"

#include <cmath>
#include <cstdint>

namespace tarvik {

namespace {

// Square-and-multiply over the bits of the exponent: 13 = 1101b multiplies in base, base^4 and
// base^8. The squaring after the last bit is skipped, so base never overflows for nothing.
Extended PositivePower(Extended base, std::uint64_t exponent) {
    Extended result = 1;
    while (exponent != 0) {
        if ((exponent & 1U) != 0) {
            result *= base;
        }
        exponent >>= 1U;
        if (exponent != 0) {
            base *= base;
        }
    }
    return result;
}

// Binary exponentiation: any exponent of the 32-bit range takes a few dozen multiplications.
Extended IntegerPower(Extended base, std::int32_t n) {
    if (n >= 0) {
        return PositivePower(base, static_cast<std::uint64_t>(n));
    }
    // Negating after widening to 64 bits keeps the magnitude of the lowest int32, 2^31,
    // representable.
    const auto magnitude = static_cast<std::uint64_t>(-static_cast<std::int64_t>(n));
    const Extended denominator = PositivePower(base, magnitude);
    // x^|n| may overflow while 1/x^|n| is still a (subnormal) number.
    return std::isinf(denominator) ? PositivePower(1 / base, magnitude) : 1 / denominator;
}

// Unit exponents are checked alongside the value, so a non-finite exponent is refused as overflow
// too.
bool UnitsAreFinite(const UnitVector& units) {
    for (const UnitFactor& f : units.Factors()) {
        if (!std::isfinite(f.exponent)) {
            return false;
        }
    }
    return true;
}

} // namespace

OperationRun::OperationRun(std::size_t room) {
    // Reserving only preallocates; entries appear as RunOperation resizes to reach each
    // resultIndex.
    resultTable_.reserve(room);
}

Extended OperationRun::OperandValue(const Operand& operand) const {
    // A reference reads the entry an earlier RunOperation stored at that index.
    return operand.kind == OperandKind::Reference ? resultTable_[operand.referenceIndex].value
                                                  : operand.value;
}

const UnitVector& OperationRun::OperandUnits(const Operand& operand) const {
    return operand.kind == OperandKind::Reference ? resultTable_[operand.referenceIndex].units
                                                  : operand.units;
}

bool OperationRun::Fail(std::string_view message) {
    refusal_ = message;
    return false;
}

bool OperationRun::RunOperation(const Operation& operation, const EngineSettings& settings) {
    // Cleared first, so a silent failure does not leave the refusal text of an earlier operation.
    refusal_ = {};
    ResultEntry result;
    const bool ran = IsFunction(operation.opcode) ? RunFunction(operation, settings, result)
                                                  : RunArithmetic(operation, settings, result);
    if (!ran) {
        return false;
    }
    // Overflow is caught here once, after any case, rather than inside each one.
    if (!std::isfinite(result.value) || !UnitsAreFinite(result.units)) {
        return Fail("Overflow");
    }
    // The table grows only when an index is first reached; later evaluations overwrite entries in
    // place.
    if (resultTable_.size() <= operation.resultIndex) {
        resultTable_.resize(operation.resultIndex + 1U);
    }
    resultTable_[operation.resultIndex] = result;
    return true;
}

bool OperationRun::RunArithmetic(const Operation& operation, const EngineSettings& settings,
                                 ResultEntry& result) {
    const Extended x = OperandValue(operation.a);
    const UnitVector& unitsA = OperandUnits(operation.a);
    if (operation.opcode == OpCode::Negate) {
        result = {-x, unitsA};
        return true;
    }
    const Extended y = OperandValue(operation.b);
    const UnitVector& unitsB = OperandUnits(operation.b);

    switch (operation.opcode) {
    case OpCode::Power: {
        // A negative base has a real power only for integer exponents. y is rounded and compared
        // back, so 2.5 fails and 3 goes to IntegerPower.
        if (x < 0) {
            if (!InInt64Range(y)) {
                return false;
            }
            const auto n = static_cast<std::int32_t>(static_cast<std::uint32_t>(std::llrint(y)));
            if (y != n) {
                return false;
            }
            result.value = IntegerPower(x, n);
        } else if (x == 0) {
            result.value = 0;
        } else {
            // y·ln x above 690 means x^y above e^690. For example, 10^300 gives 300 × 2.3026 ≈
            // 690.8 and fails.
            if (y * std::log(x) > 690) {
                return false;
            }
            result.value = std::pow(x, y);
        }
        // The unit check comes after the value, so a silent value failure returns before units are
        // looked at.
        if (!HasNoUnits(unitsB)) {
            return Fail("Exponent has units");
        }
        result.units = ScaleUnits(unitsA, y);
        return true;
    }
    case OpCode::Multiply:
    case OpCode::Divide: {
        const bool divide = operation.opcode == OpCode::Divide;
        // Divisors below 1e-300 in magnitude fail silently instead of giving a huge or infinite
        // quotient.
        if (divide && std::fabs(y) < 1e-300L) {
            return false;
        }
        const auto units = MergeUnits(unitsA, unitsB, divide);
        if (!units) {
            return Fail("Too many units");
        }
        result = {divide ? x / y : x * y, *units};
        return true;
    }
    case OpCode::Add:
    case OpCode::Subtract: {
        const bool add = operation.opcode == OpCode::Add;
        if (!SameUnits(unitsA, unitsB, settings.UseUnits)) {
            return Fail(add ? "Cannot add different units" : "Cannot subtract different units");
        }
        // The result takes B's units, which SameUnits has accepted as matching A's under
        // settings.UseUnits.
        result = {add ? x + y : x - y, unitsB};
        return true;
    }
    default:
        return false;
    }
}

} // namespace tarvik
