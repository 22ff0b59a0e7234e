/*
 * Keeps the single SharedState; ResetSharedState restores every field's default.
 */
#include "state/shared_state.h"

namespace state {

namespace {
SharedState s_state;
}

SharedState& shared()
{
    return s_state;
}

void ResetSharedState()
{
    s_state = SharedState{};
}

} // namespace state
