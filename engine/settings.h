#pragma once

namespace tarvik {

enum class AngleMode { Radians, Degrees };

// The two switches the calculator owns and the engine only reads, each time it needs them.
struct EngineSettings {
    bool UseUnits = false;
    AngleMode angleMode = AngleMode::Radians;

    bool operator==(const EngineSettings&) const = default;
};

} // namespace tarvik
