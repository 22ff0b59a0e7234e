/*
 * Converts between published Qt properties and style lines. KitStyleLinesOf walks an object's
 * metaobject, and the sub-objects it owns, through TextOfValue to build "path:type=value" lines.
 * KitSetPropertyFromText follows a dotted path through object-valued properties with FindProperty,
 * then converts the text with ValueFromText or loads a picture into a KitBitmap. Enumerations and
 * sets are written and read by their QMetaEnum key names, so both directions spell values the same
 * way.
 */
#include "kit/store/kit_style_properties.h"

#include "kit/core/kit_bitmap.h"
#include "kit/core/kit_color.h"
#include "kit/core/kit_exception.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QObject>
#include <QVariant>

#include <optional>

namespace {

// QObject's own properties, such as objectName, are never published.
bool IsPublished(const QMetaProperty& property)
{
    return property.isReadable() && property.enclosingMetaObject() != &QObject::staticMetaObject;
}

// The most derived class's property of that name: the same spelling first, then any letter
// case (a kit control's "Font" is found before QWidget's "font").
std::optional<QMetaProperty> FindProperty(const QObject* object, const QString& name)
{
    const QMetaObject* meta = object->metaObject();
    for (Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive})
    {
        // A subclass's properties follow its bases' in the metaobject, so counting down finds the
        // most derived one first; the case-insensitive pass runs only when no exact spelling
        // matched.
        for (int i = meta->propertyCount() - 1; i >= 0; --i)
        {
            const QMetaProperty property = meta->property(i);
            if (IsPublished(property) &&
                name.compare(QLatin1String(property.name()), sensitivity) == 0)
                return property;
        }
    }
    return std::nullopt;
}

// Properties Qt's own classes declare (QWidget's geometry, visibility, ...) are no part of a
// kit style.
bool DeclaredByQt(const QMetaProperty& property)
{
    // The test is on the declaring class's name: "QWidget" counts as Qt's ("Q" then a capital),
    // "TKitPanel" does not.
    const char* name = property.enclosingMetaObject()->className();
    return name[0] == 'Q' && name[1] >= 'A' && name[1] <= 'Z';
}

bool IsObject(const QMetaProperty& property)
{
    return property.metaType().flags() & QMetaType::PointerToQObject;
}

QObject* ObjectValue(const QObject* object, const QMetaProperty& property)
{
    return property.read(object).value<QObject*>();
}

std::optional<int> EnumValue(const QMetaEnum& meta_enum, const QString& name)
{
    // Keys are compared trimmed and upper-cased, so " fsbold" finds "fsBold"; with no matching key
    // a plain number such as "3" is taken as it stands, anything else gives nullopt.
    for (int i = 0; i < meta_enum.keyCount(); ++i)
    {
        if (name.trimmed().toUpper() == QString::fromLatin1(meta_enum.key(i)).toUpper())
            return meta_enum.value(i);
    }
    bool ok = false;
    const int number = name.trimmed().toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

std::optional<int> SetValue(const QMetaEnum& meta_enum, const QString& text)
{
    QString inner = text.trimmed();
    // Only bracketed text is a set. "[fsBold,fsItalic]" ORs both values, "[]" gives 0, empty
    // elements are skipped, and one unknown element refuses the whole set.
    if (!inner.startsWith(u'[') || !inner.endsWith(u']'))
        return std::nullopt;
    inner = inner.mid(1, inner.size() - 2);
    int value = 0;
    for (const QString& element : inner.split(u',', Qt::SkipEmptyParts))
    {
        const std::optional<int> bit = EnumValue(meta_enum, element);
        if (!bit)
            return std::nullopt;
        value |= *bit;
    }
    return value;
}

// A picture named by a style text: a Qt resource, or a relative path inside the program's
// folder.
QImage LoadStyleGraphic(const QString& name)
{
    QString path = name.trimmed();
    if (!path.startsWith(u':'))
    {
        path.replace(u'\\', u'/');
        // Backslashes are already slashes here, so "a\..\b" fails the ".." test; any colon refuses
        // drive-letter paths such as "C:x". A refused name gives a null image, which the caller
        // reports as nothing set.
        if (path.isEmpty() || QDir::isAbsolutePath(path) || path.contains(u':') ||
            path.split(u'/').contains(QStringLiteral("..")))
            return QImage();
        path = QCoreApplication::applicationDirPath() + u'/' + path;
    }
    return QImage(path);
}

QVariant ValueFromText(const QMetaProperty& property, const QString& text)
{
    // A flag property also counts as an enumeration type for QMetaProperty, so flags are tested
    // first and "[...]" text is not read as a single key.
    if (property.isFlagType())
    {
        const std::optional<int> value = SetValue(property.enumerator(), text);
        return value ? QVariant(*value) : QVariant();
    }
    if (property.isEnumType())
    {
        const std::optional<int> value = EnumValue(property.enumerator(), text);
        return value ? QVariant(*value) : QVariant();
    }
    switch (property.metaType().id())
    {
    case QMetaType::Bool: {
        const QString value = text.trimmed();
        if (value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || value == u"1")
            return true;
        if (value.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || value == u"0")
            return false;
        return QVariant();
    }
    // Every integer kind goes through StringToColor, so colour names and numbers are both
    // accepted; its EConvertError becomes an invalid value instead of reaching the caller.
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
        try
        {
            return StringToColor(text.trimmed());
        }
        catch (const EConvertError&)
        {
            return QVariant();
        }
    case QMetaType::Double:
    case QMetaType::Float: {
        // A comma is read as the decimal point and QLocale::c() ignores the user's locale, so
        // "1,5" and "1.5" both give 1.5.
        QString value = text.trimmed();
        value.replace(u',', u'.');
        bool ok = false;
        const double number = QLocale::c().toDouble(value, &ok);
        return ok ? QVariant(number) : QVariant();
    }
    case QMetaType::QString:
        return text;
    default:
        return QVariant();
    }
}

// type receives the kind written into the line; it stays empty when the value has no text form,
// and CollectLines then writes no line for it.
QString TextOfValue(const QMetaProperty& property, const QVariant& value, QString& type)
{
    if (property.isFlagType())
    {
        type = QStringLiteral("set");
        QStringList names;
        const QMetaEnum meta_enum = property.enumerator();
        const int bits = value.toInt();
        // Each non-zero key whose bits are all set is listed; a zero value gives "[]".
        for (int i = 0; i < meta_enum.keyCount(); ++i)
        {
            const int bit = meta_enum.value(i);
            if (bit != 0 && (bits & bit) == bit)
                names.append(QString::fromLatin1(meta_enum.key(i)));
        }
        return u'[' + names.join(u',') + u']';
    }
    if (property.isEnumType())
    {
        type = QStringLiteral("enum");
        const char* key = property.enumerator().valueToKey(value.toInt());
        return key ? QString::fromLatin1(key) : QString::number(value.toInt());
    }
    switch (property.metaType().id())
    {
    case QMetaType::Bool:
        type = QStringLiteral("boolean");
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        type = QStringLiteral("float");
        return QString::number(value.toDouble(), 'g', 17);
    case QMetaType::QString:
        type = QStringLiteral("string");
        return value.toString();
    default:
        // Other types that convert to a 64-bit integer are written as "integer"; byte arrays are
        // excluded.
        if (value.canConvert<qlonglong>() && property.metaType().id() != QMetaType::QByteArray)
        {
            type = QStringLiteral("integer");
            return QString::number(value.toLongLong());
        }
        return QString();
    }
}

void CollectLines(const QObject* object, const QString& prefix, int depth, QStringList& lines)
{
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i)
    {
        const QMetaProperty property = meta->property(i);
        if (!IsPublished(property) || !property.isStored() || DeclaredByQt(property))
            continue;
        const QString path = prefix + QLatin1String(property.name());
        // Object-valued properties never give a line themselves: an owned sub-object is descended
        // into, at most eight levels below the top, and anything else is skipped.
        if (IsObject(property))
        {
            const QObject* child = ObjectValue(object, property);
            // Only what the object owns is part of its style; pictures are named, not listed.
            if (child && child->parent() == object && !qobject_cast<const KitBitmap*>(child) &&
                depth < 8)
                CollectLines(child, path + u'.', depth + 1, lines);
            continue;
        }
        // Read-only values are left out, since KitSetPropertyFromText refuses them.
        if (!property.isWritable())
            continue;
        QString type;
        const QString text = TextOfValue(property, property.read(object), type);
        if (!type.isEmpty())
            lines.append(path + u':' + type + u'=' + text);
    }
}

} // namespace

bool KitSetPropertyFromText(QObject* object, const QString& path, const QString& text)
{
    if (!object)
        return false;
    // Every name but the last must be an object-valued property holding an object: for
    // "Font.Color" the loop moves to the Font object and Color is looked up there.
    const QStringList names = path.split(u'.');
    for (qsizetype i = 0; i + 1 < names.size(); ++i)
    {
        const std::optional<QMetaProperty> property = FindProperty(object, names[i].trimmed());
        if (!property || !IsObject(*property))
            return false;
        object = ObjectValue(object, *property);
        if (!object)
            return false;
    }
    const std::optional<QMetaProperty> property = FindProperty(object, names.last().trimmed());
    if (!property)
        return false;
    // An object-valued final name is accepted only for a KitBitmap, whose image is replaced; the
    // bitmap object stays the same.
    if (IsObject(*property))
    {
        auto* bitmap = qobject_cast<KitBitmap*>(ObjectValue(object, *property));
        if (!bitmap)
            return false;
        const QImage picture = LoadStyleGraphic(text);
        if (picture.isNull())
            return false;
        bitmap->SetImage(picture);
        return true;
    }
    if (!property->isWritable())
        return false;
    // Nothing is written when the text did not convert; otherwise write's own result is returned.
    const QVariant value = ValueFromText(*property, text);
    return value.isValid() && property->write(object, value);
}

QStringList KitStyleLinesOf(const QObject* object)
{
    QStringList lines;
    if (object)
        CollectLines(object, QString(), 0, lines);
    return lines;
}
