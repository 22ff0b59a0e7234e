#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace testsupport {

// Runs one of Debian's tools (found on PATH) to check what the program wrote, waiting up to a
// minute. Gives its standard output followed by its error output; *code is its exit code, or -1
// when it did not start or crashed. With a folder, the tool runs there and HOME points there too
// (hfsutils keep their mount state in HOME).
QString RunTool(const QString& program, const QStringList& args, int* code,
                const QString& folder = {});

// Runs python3 with the script and arguments, stdin fed with input: its standard output, or
// nullopt when python3 is not installed. A failing script fails the test.
std::optional<QByteArray> RunPython(const QString& script, const QStringList& arguments = {},
                                    const QByteArray& input = {});

} // namespace testsupport
