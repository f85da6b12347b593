#pragma once

#include "engine/operation.h"
#include "engine/settings.h"

#include <string_view>
#include <vector>

namespace tarvik {

// The run of the recorded operations: each one, with the unit rules and the function table,
// writes its entry of the ResultTable, from which the later ones read.
class OperationRun {
  public:
    explicit OperationRun(std::size_t room);

    // Runs one operation into its result entry. False when it failed: silently (a value outside
    // the domain) or refused, when Refusal() names why.
    bool RunOperation(const Operation& operation, const EngineSettings& settings);
    std::string_view Refusal() const { return refusal_; }

    // Kept (and overwritten) after the run, for diagnostics.
    const std::vector<ResultEntry>& ResultTable() const { return resultTable_; }

  private:
    Extended OperandValue(const Operand& operand) const;
    const UnitVector& OperandUnits(const Operand& operand) const;
    bool RunArithmetic(const Operation& operation, const EngineSettings& settings,
                       ResultEntry& result);
    bool RunFunction(const Operation& operation, const EngineSettings& settings,
                     ResultEntry& result);
    bool Fail(std::string_view message);

    std::vector<ResultEntry> resultTable_;
    std::string_view refusal_;
};

} // namespace tarvik
