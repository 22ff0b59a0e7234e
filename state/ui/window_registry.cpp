/*
 * Keeps the installed registry behind windows(). While none is installed, windows() falls back to
 * a static registry whose slots are all empty.
 */
#include "state/ui/window_registry.h"

namespace state {

namespace {

const WindowRegistry* s_installed = nullptr;

} // namespace

const WindowRegistry& windows()
{
    static const WindowRegistry s_empty;
    return s_installed ? *s_installed : s_empty;
}

void InstallWindowRegistry(const WindowRegistry* registry)
{
    s_installed = registry;
}

} // namespace state
