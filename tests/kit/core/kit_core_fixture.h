#pragma once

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

// Runs python3 with the script and arguments, stdin fed with input; its standard output, or
// nullopt when python3 is not installed. A failing script fails the test.
std::optional<QByteArray> RunPython(const QString& script, const QStringList& arguments = {},
                                    const QByteArray& input = {});

} // namespace kittest
