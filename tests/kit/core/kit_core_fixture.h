#pragma once

#include "tests/support/run_tool.h"
#include "tests/support/temp_dir.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace kittest {

// Points the user's config folder at a temporary one for the life of the object.
class ConfigDirScope
{
public:
    ConfigDirScope();
    ~ConfigDirScope();
    const testsupport::TempDir& Dir() const { return m_dir; }
    QString Path() const { return m_dir.Path(); }

private:
    testsupport::TempDir m_dir;
};

using testsupport::RunPython;

} // namespace kittest
