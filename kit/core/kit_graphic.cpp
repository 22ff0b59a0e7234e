/*
 * Loads and saves pictures through files and keeps the process-wide registry that maps file
 * extensions to picture factories. File access wraps a QFile or QSaveFile in a KitStream and hands
 * it to the subclass's virtual stream methods. Registration, lookup and creation all reduce their
 * argument to its extension first and compare without regard to case.
 */
#include "kit/core/kit_graphic.h"

#include "platform/save_file.h"

#include <QFile>

namespace {

std::vector<KitGraphicClass>& Registry()
{
    // Built on first use, so a registration made from another file's static initialiser finds the
    // registry already constructed.
    static std::vector<KitGraphicClass> s_classes;
    return s_classes;
}

QString ExtensionOf(const QString& extension_or_file_name)
{
    const int dot = extension_or_file_name.lastIndexOf(QLatin1Char('.'));
    // Takes the text after the last dot: "pic.old.PNG" gives "PNG", and "png" stays "png".
    return dot < 0 ? extension_or_file_name : extension_or_file_name.mid(dot + 1);
}

} // namespace

void KitGraphic::LoadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EReadError();
    KitStream stream(file);
    LoadFromStream(stream);
}

void KitGraphic::SaveToFile(const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw EWriteError();
    KitStream stream(file);
    SaveToStream(stream);
    // If SaveToStream throws, the QSaveFile is destroyed uncommitted and the target file keeps its
    // old contents.
    if (!platform::fs::CommitWhole(file))
        throw EWriteError();
}

bool RegisterKitGraphicClass(const QString& extension, const QString& description,
                             std::function<std::unique_ptr<KitGraphic>()> create)
{
    if (FindKitGraphicClass(extension))
        return false;
    Registry().push_back({ExtensionOf(extension), description, std::move(create)});
    return true;
}

void UnregisterKitGraphicClass(const QString& extension)
{
    auto& classes = Registry();
    const QString wanted = ExtensionOf(extension);
    std::erase_if(classes, [&](const KitGraphicClass& c) {
        return c.extension.compare(wanted, Qt::CaseInsensitive) == 0;
    });
}

const KitGraphicClass* FindKitGraphicClass(const QString& extension_or_file_name)
{
    const QString wanted = ExtensionOf(extension_or_file_name);
    for (const KitGraphicClass& c : Registry())
    {
        if (c.extension.compare(wanted, Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

std::unique_ptr<KitGraphic> CreateKitGraphic(const QString& extension_or_file_name)
{
    const KitGraphicClass* c = FindKitGraphicClass(extension_or_file_name);
    return c ? c->create() : nullptr;
}

std::vector<KitGraphicClass> KitGraphicClasses()
{
    // Returns a copy, so the caller's list does not follow later registrations.
    return Registry();
}
