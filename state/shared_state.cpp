#include "state/shared_state.h"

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
