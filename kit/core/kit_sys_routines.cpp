/*
 * Answers platform questions for the controls through Qt and the platform layer: screen depth,
 * font scalability, repaints, the user name and special folders. It also splits file paths into
 * folder, name and extension. Paths are built with "/" but split at both "/" and "\".
 */
#include "kit/core/kit_sys_routines.h"

#include "platform/user_dirs.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

std::uint8_t ScreenColorDepth()
{
    // Without a QGuiApplication, primaryScreen is not called and the depth is 0.
    const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? static_cast<std::uint8_t>(screen->depth()) : 0;
}

bool IsTrueTypeFont(const QFont& font)
{
    // QFontInfo reports the family actually matched, not the one requested.
    return QFontDatabase::isSmoothlyScalable(QFontInfo(font).family());
}

bool IsTrueTypeFont(const QPainter& canvas)
{
    return IsTrueTypeFont(canvas.font());
}

void InvalidateWindowRect(QWidget* widget, const KitRect& r, bool)
{
    if (widget)
        widget->update(r.ToQRect());
}

QString GetWindowsUserName()
{
    const std::optional<QString> name = platform::UserName();
    // 62 characters plus a terminator fill the 63-character buffer.
    if (!name || name->isEmpty() || name->size() > 62)
        return QStringLiteral("(Unknown)");
    return *name;
}

QString PathPrefixDirectory(Kit::TKitPathPrefix prefix, bool with_backslash)
{
    QString dir;
    switch (prefix)
    {
    case Kit::ppWindows:
        dir = platform::WindowsDirectory();
        break;
    case Kit::ppSystem:
        dir = platform::SystemDirectory();
        break;
    case Kit::ppProgram:
        dir = QCoreApplication::applicationDirPath();
        break;
    case Kit::ppFixed:
        // Returns before the separator handling, so ppFixed never gets one.
        return QString();
    }
    // Repeated trailing slashes go, but a lone "/" is kept: "/home/u/win//" becomes "/home/u/win",
    // or "/home/u/win/" with with_backslash.
    while (dir.size() > 1 && dir.endsWith(u'/'))
        dir.chop(1);
    return with_backslash && !dir.endsWith(u'/') ? dir + u'/' : dir;
}

QString KitExecutablePath()
{
    return QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
}

QString KitExtractFileName(const QString& path)
{
    // With no separator both searches give -1, and mid(0) returns the whole path.
    const qsizetype at = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(at + 1);
}

namespace {

qsizetype ExtensionStart(const QString& path)
{
    const qsizetype name_start = path.size() - KitExtractFileName(path).size();
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot in a folder name does not count: "dir.v/file" has none. In "a/b.tar.gz" the dot before
    // "gz" is taken, and ".profile" counts as all extension.
    return dot >= name_start ? dot : -1;
}

} // namespace

QString KitChangeFileExt(const QString& path, const QString& extension)
{
    const qsizetype dot = ExtensionStart(path);
    return (dot < 0 ? path : path.left(dot)) + extension;
}

bool KitHasExtension(const QString& path)
{
    return ExtensionStart(path) >= 0;
}
