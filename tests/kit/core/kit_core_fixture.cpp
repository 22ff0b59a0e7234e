/*
 * Sets the user config directory override to a "config" path in the scope's temporary directory,
 * and clears it on destruction.
 */
#include "tests/kit/core/kit_core_fixture.h"

#include "platform/user_dirs.h"

#include <gtest/gtest.h>

namespace kittest {

ConfigDirScope::ConfigDirScope()
{
    platform::SetUserConfigDirOverride(m_dir.Native(QStringLiteral("config")));
}

ConfigDirScope::~ConfigDirScope()
{
    platform::SetUserConfigDirOverride(QString());
}

} // namespace kittest
