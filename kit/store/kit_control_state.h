#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// A pattern of a control's state: one byte per flag, in the order Focused, MouseAbove, Down,
// Modified, ReadOnly, WrongData, Disabled. Each byte is 0 (either), 1 (the flag must be set) or
// 2 (it must be clear).
struct TKitControlState
{
    enum Flag
    {
        Focused,
        MouseAbove,
        Down,
        Modified,
        ReadOnly,
        WrongData,
        Disabled,
    };
    static constexpr int kFlagCount = 7;
    static constexpr std::uint8_t kAny = 0;
    static constexpr std::uint8_t kSet = 1;
    static constexpr std::uint8_t kClear = 2;

    std::array<std::uint8_t, kFlagCount> bytes{};

    // Whether a control whose flags are these matches the pattern.
    bool Accepts(const std::array<bool, kFlagCount>& flags) const;
    friend bool operator==(const TKitControlState&, const TKitControlState&) = default;
};

// "Focused", "MouseAbove", "Down", "Modified", "ReadOnly", "WrongData", "Disabled".
QString ControlStateFlagName(int flag);

// A named pattern of the state table.
struct TKitStateEntry
{
    TKitControlState pattern;
    QString name;
};

// The process's table of named state patterns, tried in this order: Disabled, Error, Focused,
// ReadOnly, Hot, Pressed, Modified, Normal.
const std::vector<TKitStateEntry>& StateTable();
// The last entry, "Normal": every flag clear.
const TKitStateEntry& NormalStateEntry();
// The first table entry that accepts flags, else "Normal".
const TKitStateEntry&
ResolveStateEntry(const std::array<bool, TKitControlState::kFlagCount>& flags);
// The table's pattern equal to pattern, else the "Normal" pattern.
TKitControlState NormalizeState(const TKitControlState& pattern);
