/*
 * Keeps the registry tree in one JSON file and serves one key of it as an ini file. Each
 * RegistryIniFile call loads the whole store with RegStore::Load and walks to root\path\section
 * with FindKey, or with CreateKey for changes. A change then writes the whole tree back with Save.
 * Nothing is cached between calls, so every read sees the file as it is at that moment. Each node
 * is a JSON object with "values" (name to string) and "keys" (name to child object). A file that
 * does not parse loads as an empty store marked damaged, and Save then refuses to overwrite it.
 */
#include "platform/registry.h"

#include "platform/save_file.h"
#include "platform/user_dirs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>
#include <vector>

namespace platform {

namespace {

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

struct RegNode
{
    QString name;
    std::vector<std::unique_ptr<RegNode>> keys;
    std::vector<std::pair<QString, QString>> values;

    // Returns the first child whose name matches in any letter case. The method is const but still
    // hands out a non-const pointer, because the children are owned through unique_ptr. This is
    // what lets FindKey walk a const RegStore.
    RegNode* Find(const QString& key) const
    {
        for (const auto& child : keys)
        {
            if (SameName(child->name, key))
                return child.get();
        }
        return nullptr;
    }

    // A new child keeps the spelling given here. Later lookups in another letter case reach the
    // same node.
    RegNode* FindOrAdd(const QString& key)
    {
        if (RegNode* found = Find(key))
            return found;
        keys.push_back(std::make_unique<RegNode>());
        keys.back()->name = key;
        return keys.back().get();
    }

    // The returned pointer points into the values vector, so it stays valid only until that vector
    // changes.
    std::pair<QString, QString>* Value(const QString& ident)
    {
        for (auto& value : values)
        {
            if (SameName(value.first, ident))
                return &value;
        }
        return nullptr;
    }

    // A missing "values" or "keys" member reads as an empty object, so its loop adds nothing. A
    // value that is not a JSON string reads as an empty string.
    static std::unique_ptr<RegNode> FromJson(const QString& name, const QJsonObject& json)
    {
        auto node = std::make_unique<RegNode>();
        node->name = name;
        const QJsonObject values = json.value(QStringLiteral("values")).toObject();
        for (auto it = values.begin(); it != values.end(); ++it)
            node->values.emplace_back(it.key(), it.value().toString());
        const QJsonObject keys = json.value(QStringLiteral("keys")).toObject();
        for (auto it = keys.begin(); it != keys.end(); ++it)
            node->keys.push_back(FromJson(it.key(), it.value().toObject()));
        return node;
    }

    // Empty members are left out, so a key with no values and no sub-keys is written as {}.
    QJsonObject ToJson() const
    {
        QJsonObject json;
        if (!values.empty())
        {
            QJsonObject object;
            for (const auto& [ident, value] : values)
                object.insert(ident, value);
            json.insert(QStringLiteral("values"), object);
        }
        if (!keys.empty())
        {
            QJsonObject object;
            for (const auto& child : keys)
                object.insert(child->name, child->ToJson());
            json.insert(QStringLiteral("keys"), object);
        }
        return json;
    }
};

// The whole store: one node per root key, named like the root.
struct RegStore
{
    // A nameless node whose children are the root keys, each named by RegistryRootName.
    RegNode roots;
    bool damaged = false;

    // A missing file is an ordinary empty store and is not marked damaged. A file that exists but
    // cannot be opened yields a null document. The error then stays NoError, but isObject() is
    // false, so the store still counts as damaged.
    static RegStore Load()
    {
        RegStore store;
        QFile file(RegistryFilePath());
        if (!file.exists())
            return store;
        QJsonParseError error{};
        const QJsonDocument document = file.open(QIODevice::ReadOnly)
                                           ? QJsonDocument::fromJson(file.readAll(), &error)
                                           : QJsonDocument();
        if (error.error != QJsonParseError::NoError || !document.isObject())
        {
            store.damaged = true;
            return store;
        }
        const QJsonObject roots = document.object();
        for (auto it = roots.begin(); it != roots.end(); ++it)
            store.roots.keys.push_back(RegNode::FromJson(it.key(), it.value().toObject()));
        return store;
    }

    // Throws before touching the disk when the store is damaged. Otherwise the folder is created
    // first. QSaveFile keeps the old file in place until CommitWhole commits the new one, and any
    // failing step throws EInOutError.
    void Save() const
    {
        const QString path = RegistryFilePath();
        if (damaged)
            throw EInOutError(
                QStringLiteral("The registry file %1 is damaged; it is left as it is").arg(path));
        QJsonObject roots;
        for (const auto& root : this->roots.keys)
            roots.insert(root->name, root->ToJson());
        const QByteArray bytes = QJsonDocument(roots).toJson(QJsonDocument::Indented);
        QSaveFile file(path);
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly) ||
            file.write(bytes) != bytes.size() || !fs::CommitWhole(file))
            throw EInOutError(QStringLiteral("Unable to write to %1").arg(path));
    }
};

// "Software\\Game\\" gives ["Software", "Game"]. An empty path gives no segments, so a walk over
// it stops at the node it started from.
QStringList Segments(const QString& path)
{
    return path.split(u'\\', Qt::SkipEmptyParts);
}

// The node of root\path\section, or null when a part of it is missing.
RegNode* FindKey(const RegStore& store, std::uint32_t root, const QString& path,
                 const QString& section)
{
    // Path and section form one walk, so section "A\B" descends two levels below the key. Once a
    // level is missing the node stays null and the walk stops.
    RegNode* node = store.roots.Find(RegistryRootName(root));
    for (const QString& segment : Segments(path) + Segments(section))
    {
        if (!node)
            break;
        node = node->Find(segment);
    }
    return node;
}

// Creates every missing level on the way down, the root key included. It never fails.
RegNode* CreateKey(RegStore& store, std::uint32_t root, const QString& path, const QString& section)
{
    RegNode* node = store.roots.FindOrAdd(RegistryRootName(root));
    for (const QString& segment : Segments(path) + Segments(section))
        node = node->FindOrAdd(segment);
    return node;
}

} // namespace

QString RegistryRootName(std::uint32_t root)
{
    switch (static_cast<RegistryRoot>(root))
    {
    case RegistryRoot::ClassesRoot:
        return QStringLiteral("HKEY_CLASSES_ROOT");
    case RegistryRoot::CurrentUser:
        return QStringLiteral("HKEY_CURRENT_USER");
    case RegistryRoot::LocalMachine:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    case RegistryRoot::Users:
        return QStringLiteral("HKEY_USERS");
    case RegistryRoot::PerformanceData:
        return QStringLiteral("HKEY_PERFORMANCE_DATA");
    case RegistryRoot::CurrentConfig:
        return QStringLiteral("HKEY_CURRENT_CONFIG");
    case RegistryRoot::DynData:
        return QStringLiteral("HKEY_DYN_DATA");
    }
    // An unknown root 0x12 gives "HKEY_00000012": eight hex digits, padded with zeros.
    return QStringLiteral("HKEY_%1").arg(root, 8, 16, QLatin1Char('0'));
}

QString RegistryFilePath()
{
    return UserConfigDir() + QStringLiteral("/registry.json");
}

// Opened read-only, the constructor only looks the key up. Opened for writing, it saves only when
// the key had to be created, so opening an existing key leaves the file alone. A throw from Save,
// such as for a damaged store, leaves the constructor.
RegistryIniFile::RegistryIniFile(std::uint32_t root, const QString& path, bool read_only)
    : CustomIniFile(path), m_root(root), m_read_only(read_only)
{
    if (read_only)
    {
        m_open = KeyExists(root, path);
        return;
    }
    RegStore store = RegStore::Load();
    if (!FindKey(store, root, path, QString()))
    {
        CreateKey(store, root, path, QString());
        store.Save();
    }
    m_open = true;
}

bool RegistryIniFile::KeyExists(std::uint32_t root, const QString& path)
{
    const RegStore store = RegStore::Load();
    return FindKey(store, root, path, QString()) != nullptr;
}

QString RegistryIniFile::ReadString(const QString& section, const QString& ident,
                                    const QString& default_value) const
{
    const RegStore store = RegStore::Load();
    // m_file_name holds the key path that was passed to CustomIniFile in the constructor.
    RegNode* node = FindKey(store, m_root, m_file_name, section);
    if (!node)
        return default_value;
    const auto* value = node->Value(ident);
    return value ? value->second : default_value;
}

void RegistryIniFile::WriteString(const QString& section, const QString& ident,
                                  const QString& value)
{
    if (m_read_only)
        throw EInOutError(QStringLiteral("Failed to set data for '%1'").arg(ident));
    RegStore store = RegStore::Load();
    RegNode* node = CreateKey(store, m_root, m_file_name, section);
    // An existing value keeps the spelling of its name and only takes the new text. A new name is
    // appended after the others.
    if (auto* existing = node->Value(ident))
        existing->second = value;
    else
        node->values.emplace_back(ident, value);
    store.Save();
}

QStringList RegistryIniFile::ReadSection(const QString& section) const
{
    QStringList names;
    const RegStore store = RegStore::Load();
    if (RegNode* node = FindKey(store, m_root, m_file_name, section))
    {
        for (const auto& value : node->values)
            names.append(value.first);
    }
    return names;
}

QStringList RegistryIniFile::ReadSections() const
{
    QStringList names;
    const RegStore store = RegStore::Load();
    if (RegNode* node = FindKey(store, m_root, m_file_name, QString()))
    {
        for (const auto& child : node->keys)
            names.append(child->name);
    }
    return names;
}

QStringList RegistryIniFile::ReadSectionValues(const QString& section) const
{
    QStringList lines;
    const RegStore store = RegStore::Load();
    if (RegNode* node = FindKey(store, m_root, m_file_name, section))
    {
        // Lines come out as ident=value in stored order. A value that itself contains '=' is not
        // escaped.
        for (const auto& [ident, value] : node->values)
            lines.append(ident + u'=' + value);
    }
    return lines;
}

void RegistryIniFile::EraseSection(const QString& section)
{
    if (m_read_only)
        throw EInOutError(QStringLiteral("Failed to delete key '%1'").arg(section));
    RegStore store = RegStore::Load();
    RegNode* node = FindKey(store, m_root, m_file_name, section);
    if (!node)
        return;
    // A section made only of separators, such as "" or "\\", has no segments. It names the key
    // itself, so only that key's values are cleared.
    const QStringList segments = Segments(section);
    if (segments.isEmpty())
    {
        node->values.clear();
    }
    else
    {
        // For section "A\B" the parent is "A". It exists, since the node was just found below it.
        // Erasing the owning unique_ptr frees B and its whole subtree.
        RegNode* parent =
            FindKey(store, m_root, m_file_name, segments.mid(0, segments.size() - 1).join(u'\\'));
        std::erase_if(parent->keys, [node](const auto& child) { return child.get() == node; });
    }
    store.Save();
}

void RegistryIniFile::DeleteKey(const QString& section, const QString& ident)
{
    if (m_read_only)
        throw EInOutError(QStringLiteral("Failed to delete value '%1'").arg(ident));
    RegStore store = RegStore::Load();
    RegNode* node = FindKey(store, m_root, m_file_name, section);
    // Returns without saving when there is nothing to delete, so the file is not rewritten.
    if (!node || !node->Value(ident))
        return;
    // Removes every value whose name matches in any letter case, not only the first one.
    std::erase_if(node->values,
                  [&ident](const auto& value) { return SameName(value.first, ident); });
    store.Save();
}

} // namespace platform
