/*
 * Matches a control's seven state flags against a fixed table of named patterns. In each
 * TKitControlState, one byte per flag says whether that flag must be set, must be clear, or may be
 * either. Accepts checks all seven bytes, and ResolveStateEntry returns the first entry that
 * accepts, so earlier entries take priority. NormalizeState maps an arbitrary pattern onto one
 * that appears in the table.
 */
#include "kit/store/kit_control_state.h"

namespace {

TKitStateEntry Entry(const char* name, std::array<std::uint8_t, TKitControlState::kFlagCount> bytes)
{
    return {TKitControlState{bytes}, QString::fromLatin1(name)};
}

} // namespace

bool TKitControlState::Accepts(const std::array<bool, kFlagCount>& flags) const
{
    for (int i = 0; i < kFlagCount; ++i)
    {
        // For example, with only Focused and WrongData set, Disabled rejects (it needs Disabled
        // set) and Error accepts (WrongData set, Disabled clear, the rest either).
        const std::uint8_t wanted = bytes[static_cast<std::size_t>(i)];
        const bool set = flags[static_cast<std::size_t>(i)];
        if ((wanted == kSet && !set) || (wanted == kClear && set))
            return false;
    }
    return true;
}

QString ControlStateFlagName(int flag)
{
    // Indexed by TKitControlState::Flag, so this order must match the enum.
    static const char* const kNames[] = {"Focused",  "MouseAbove", "Down",    "Modified",
                                         "ReadOnly", "WrongData",  "Disabled"};
    if (flag < 0 || flag >= TKitControlState::kFlagCount)
        return QString();
    return QString::fromLatin1(kNames[flag]);
}

const std::vector<TKitStateEntry>& StateTable()
{
    // The table is built once, on the first call. Order matters: Disabled constrains only its own
    // flag, so a disabled control resolves to Disabled whatever else is set.
    static const std::vector<TKitStateEntry> s_table = {
        Entry("Disabled", {0, 0, 0, 0, 0, 0, 1}), Entry("Error", {0, 0, 0, 0, 0, 1, 2}),
        Entry("Focused", {1, 0, 0, 0, 0, 2, 2}),  Entry("ReadOnly", {2, 0, 0, 0, 1, 2, 2}),
        Entry("Hot", {2, 1, 0, 0, 2, 2, 2}),      Entry("Pressed", {2, 2, 1, 0, 2, 2, 2}),
        Entry("Modified", {2, 2, 2, 1, 2, 2, 2}), Entry("Normal", {2, 2, 2, 2, 2, 2, 2}),
    };
    return s_table;
}

const TKitStateEntry& NormalStateEntry()
{
    return StateTable().back();
}

const TKitStateEntry& ResolveStateEntry(const std::array<bool, TKitControlState::kFlagCount>& flags)
{
    for (const TKitStateEntry& entry : StateTable())
    {
        if (entry.pattern.Accepts(flags))
            return entry;
    }
    return NormalStateEntry();
}

TKitControlState NormalizeState(const TKitControlState& pattern)
{
    for (const TKitStateEntry& entry : StateTable())
    {
        // This is exact byte equality. For example, a pattern whose bytes are all 0 is not in the
        // table and becomes the Normal pattern.
        if (entry.pattern == pattern)
            return pattern;
    }
    return NormalStateEntry().pattern;
}
