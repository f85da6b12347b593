#pragma once

#include <string>

namespace tarvik::setup {

enum class StepResult {
    Done,
    // Nothing changed but, perhaps, an earlier file at the target.
    Failed,
    // The step did its main work, but not all of it (a copy in place whose source stayed).
    PartlyDone,
};

// What one step of the installation did and what to tell the user about it: the steps report
// only this way, never by a flag, an empty text or an exception.
struct StepOutcome {
    StepResult result = StepResult::Done;
    std::string message; // to be shown; empty when there is nothing to say

    static StepOutcome Failed(std::string why) { return {StepResult::Failed, std::move(why)}; }
    bool Done() const { return result == StepResult::Done; }
};

// A step that reads a text: the text, or the failure that says why it could not be read.
struct TextOutcome {
    StepOutcome step;
    std::string text;
};

} // namespace tarvik::setup
