/*
 * Converts between QObjects and the in-memory value sequence. The writer walks each object's
 * published properties, sorts each by KindOf and appends a Name value and a typed value. It
 * recurses into sub-objects under a dotted prefix and into collections as nested lists, then lets
 * KitPersistent objects append their defined properties. The reader consumes values by position
 * and resolves a dotted name through sub-object properties. It then fills a collection, writes a
 * plain property through QMetaProperty, or asks the object's DefineProperties for a matching
 * defined property, passing the wanted name in m_property_name and m_property_found.
 */
#include "kit/core/kit_filer.h"

#include "kit/core/kit_ansi.h"
#include "kit/core/kit_collection.h"
#include "kit/core/kit_exception.h"
#include "kit/core/kit_persistent.h"
#include "kit/core/kit_stream.h"

#include <QBuffer>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QObject>
#include <QVariant>

namespace {

// Text of the EReadError raised for a value of the wrong type, or for a value a property cannot
// take.
const char kInvalidValue[] = "Invalid property value";

// Builds a value of the given type with every payload field at its default; callers fill the one
// field that type uses.
KitFilerValue Of(KitValueType type)
{
    KitFilerValue value;
    value.type = type;
    return value;
}

enum class PropertyKind
{
    None,
    Boolean,
    Enum,
    Flags,
    Integer,
    Float,
    String,
    Binary,
    Object,
};

// Flags are tested before enums because a flags property also reports isEnumType; in the other
// order, a flags property would be written as a single identifier.
PropertyKind KindOf(const QMetaProperty& property)
{
    if (property.isFlagType())
        return PropertyKind::Flags;
    if (property.isEnumType())
        return PropertyKind::Enum;
    const QMetaType type = property.metaType();
    // Any pointer to a QObject-derived class is an Object, whatever its type id.
    if (type.flags() & QMetaType::PointerToQObject)
        return PropertyKind::Object;
    switch (type.id())
    {
    case QMetaType::Bool:
        return PropertyKind::Boolean;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return PropertyKind::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return PropertyKind::Float;
    case QMetaType::QString:
        return PropertyKind::String;
    case QMetaType::QByteArray:
        return PropertyKind::Binary;
    // Any other type has no value form: the writer skips it and the reader refuses its name.
    default:
        return PropertyKind::None;
    }
}

// Published properties: everything but QObject's own objectName.
bool IsPublished(const QMetaProperty& property)
{
    // STORED false drops a property on both sides, since FindProperty uses this test too, so the
    // reader cannot find such a property by name either.
    return property.isReadable() && property.isStored() &&
           property.enclosingMetaObject() != &QObject::staticMetaObject;
}

// Returns the meta-object index of the first published property whose name matches
// case-insensitively, or -1; the index counts inherited properties as well.
int FindProperty(const QObject* object, const QString& name)
{
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i)
    {
        const QMetaProperty property = meta->property(i);
        if (IsPublished(property) &&
            name.compare(QLatin1String(property.name()), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

KitPersistent* PersistentOf(QObject* object)
{
    // KitPersistent is not a QObject type, so it is reached by dynamic_cast across the object's
    // bases; a null result means the object has no stored() predicate and defines no extra
    // properties.
    return dynamic_cast<KitPersistent*>(object);
}

const KitPersistent* PersistentOf(const QObject* object)
{
    return dynamic_cast<const KitPersistent*>(object);
}

} // namespace

// The read procedure is not used while writing. Nothing is appended when has_data is false or
// there is no write procedure, so an absent property leaves no stray Name. The name takes the
// current prefix, so a sub-object's defined property reads back through the dotted path.
void KitWriter::DefineProperty(const QString& name, const ReadProc&, const WriteProc& write,
                               bool has_data)
{
    if (!has_data || !write)
        return;
    WritePropName(m_prefix + name);
    write(*this);
}

void KitWriter::DefineBinaryProperty(const QString& name, const StreamProc&,
                                     const StreamProc& write, bool has_data)
{
    if (!has_data || !write)
        return;
    // The procedure writes into a memory buffer, and the name is appended only after it returns,
    // so a throwing write leaves nothing of this property in the values.
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    KitStream stream(buffer);
    write(stream);
    WritePropName(m_prefix + name);
    WriteBinary(data);
}

void KitWriter::WriteListBegin()
{
    m_values.push_back(Of(KitValueType::List));
}

void KitWriter::WriteListEnd()
{
    m_values.push_back(Of(KitValueType::EndOfList));
}

void KitWriter::WriteInteger(std::int64_t value)
{
    KitFilerValue item = Of(KitValueType::Integer);
    item.integer = value;
    m_values.push_back(std::move(item));
}

void KitWriter::WriteFloat(double value)
{
    KitFilerValue item = Of(KitValueType::Float);
    item.real = value;
    m_values.push_back(std::move(item));
}

void KitWriter::WriteString(const std::string& value)
{
    KitFilerValue item = Of(KitValueType::String);
    item.text = value;
    m_values.push_back(std::move(item));
}

void KitWriter::WriteIdent(const std::string& value)
{
    KitFilerValue item = Of(KitValueType::Ident);
    item.text = value;
    m_values.push_back(std::move(item));
}

// A boolean has no payload: the value's type itself is False or True, which is why ReadIdent can
// turn these back into identifiers.
void KitWriter::WriteBoolean(bool value)
{
    m_values.push_back(Of(value ? KitValueType::True : KitValueType::False));
}

void KitWriter::WriteBinary(const QByteArray& value)
{
    KitFilerValue item = Of(KitValueType::Binary);
    item.binary = value;
    m_values.push_back(std::move(item));
}

void KitWriter::WriteSet(const std::vector<std::string>& names)
{
    KitFilerValue item = Of(KitValueType::Set);
    item.set = names;
    m_values.push_back(std::move(item));
}

void KitWriter::WritePropName(const QString& name)
{
    KitFilerValue item = Of(KitValueType::Name);
    // Names are kept as 8-bit text like String values and converted back in ReadPropName.
    item.text = KitQStringToAnsi(name);
    m_values.push_back(std::move(item));
}

void KitWriter::WriteProperty(const QObject* object, const QMetaProperty& property)
{
    // Read before the kind is known, because collections and sub-objects come out of the same read
    // as plain values.
    const QVariant value = property.read(object);
    const PropertyKind kind = KindOf(property);
    if (kind == PropertyKind::Object)
    {
        const QObject* sub = value.value<QObject*>();
        if (const auto* collection = qobject_cast<const KitCollection*>(sub))
        {
            // A collection is a list of items, each the list of its own properties.
            WritePropName(m_prefix + QLatin1String(property.name()));
            // Items are written with an empty prefix because the reader resolves their names
            // against the item itself; the outer prefix comes back afterwards.
            const QString saved = m_prefix;
            m_prefix.clear();
            WriteListBegin();
            // Two items give Name, List, List, item 0's properties, EndOfList, List, item 1's
            // properties, EndOfList, EndOfList; an empty collection gives Name, List, EndOfList.
            for (int i = 0; i < collection->Count(); ++i)
            {
                WriteListBegin();
                WriteProperties(collection->Items(i));
                WriteListEnd();
            }
            WriteListEnd();
            m_prefix = saved;
            return;
        }
        // A sub-object is written in place, its property names prefixed with the owner's.
        if (sub)
        {
            const QString saved = m_prefix;
            // With prefix empty and property Font, the sub-object's Color is written as
            // "Font.Color"; a sub-object inside Font adds another part. A null sub-object writes
            // nothing at all.
            m_prefix += QLatin1String(property.name()) + u'.';
            WriteProperties(sub);
            m_prefix = saved;
        }
        return;
    }
    // Only plain values need a setter; the sub-objects and collections above are written through
    // read-only pointer properties too, since reading fills them in place.
    if (kind == PropertyKind::None || !property.isWritable())
        return;
    WritePropName(m_prefix + QLatin1String(property.name()));
    switch (kind)
    {
    case PropertyKind::Boolean:
        WriteBoolean(value.toBool());
        break;
    case PropertyKind::Enum: {
        // A number with no key in the enumeration is written as an empty identifier.
        const char* key = property.enumerator().valueToKey(value.toInt());
        WriteIdent(key ? key : "");
        break;
    }
    case PropertyKind::Flags: {
        std::vector<std::string> names;
        const QMetaEnum flags = property.enumerator();
        // Every key whose bits are all set is listed, composite keys too; zero-valued keys never
        // are. With fsBold=1 and fsItalic=2, the value 3 writes {fsBold, fsItalic}, and 0 writes
        // an empty Set. The reader ORs the names back, so listing a composite key does not change
        // the result.
        for (int i = 0; i < flags.keyCount(); ++i)
        {
            const int bit = flags.value(i);
            if (bit != 0 && (value.toInt() & bit) == bit)
                names.emplace_back(flags.key(i));
        }
        WriteSet(names);
        break;
    }
    case PropertyKind::Integer:
        // Every integer width is widened to 64 bits; ReadValueInto narrows it back by converting
        // to the property's type.
        WriteInteger(value.toLongLong());
        break;
    case PropertyKind::Float:
        WriteFloat(value.toDouble());
        break;
    case PropertyKind::String:
        WriteString(KitQStringToAnsi(value.toString()));
        break;
    case PropertyKind::Binary:
        WriteBinary(value.toByteArray());
        break;
    case PropertyKind::None:
    case PropertyKind::Object:
        break;
    }
}

// A null object writes nothing. The stored() predicate can drop a property Qt marks as stored.
// Published properties come first, in meta-object order, then the defined ones.
void KitWriter::WriteProperties(const QObject* object)
{
    if (!object)
        return;
    const QMetaObject* meta = object->metaObject();
    const KitPersistent* persistent = PersistentOf(object);
    for (int i = 0; i < meta->propertyCount(); ++i)
    {
        const QMetaProperty property = meta->property(i);
        if (!IsPublished(property) || (persistent && !persistent->stored(property.name())))
            continue;
        WriteProperty(object, property);
    }
    // DefineProperties is not const: objects hand out procedures over themselves.
    if (persistent)
        const_cast<KitPersistent*>(persistent)->DefineProperties(*this);
}

// No List value opens the object; the closing EndOfList pairs with ReadObject, which likewise
// reads none at its start.
void KitWriter::WriteObject(const QObject* object)
{
    WriteProperties(object);
    WriteListEnd();
}

const KitFilerValue& KitReader::Peek() const
{
    // Running past the last value raises the fixed stream-read text, which differs from the
    // wrong-type text Take uses.
    if (AtEnd())
        throw EReadError();
    return m_values[m_position];
}

// Returns a reference into m_values, which the reader never changes. The position advances only
// after the type matches, so a failed Take leaves the reader on the same value.
const KitFilerValue& KitReader::Take(KitValueType expected)
{
    const KitFilerValue& value = Peek();
    if (value.type != expected)
        throw EReadError(kInvalidValue);
    ++m_position;
    return value;
}

KitValueType KitReader::NextValue() const
{
    return Peek().type;
}

void KitReader::ReadListBegin()
{
    Take(KitValueType::List);
}

void KitReader::ReadListEnd()
{
    Take(KitValueType::EndOfList);
}

std::int64_t KitReader::ReadInteger()
{
    return Take(KitValueType::Integer).integer;
}

double KitReader::ReadFloat()
{
    // Checked first because Take would refuse an Integer value.
    if (NextValue() == KitValueType::Integer)
        return static_cast<double>(ReadInteger());
    return Take(KitValueType::Float).real;
}

std::string KitReader::ReadString()
{
    return Take(KitValueType::String).text;
}

std::string KitReader::ReadIdent()
{
    // False and True values carry no text, so the identifier is rebuilt from the type and the
    // position advanced by hand.
    switch (NextValue())
    {
    case KitValueType::False:
        ++m_position;
        return "False";
    case KitValueType::True:
        ++m_position;
        return "True";
    default:
        return Take(KitValueType::Ident).text;
    }
}

bool KitReader::ReadBoolean()
{
    // Only the False and True value types count; an Ident reading "True" is refused.
    const KitValueType type = NextValue();
    if (type != KitValueType::False && type != KitValueType::True)
        throw EReadError(kInvalidValue);
    ++m_position;
    return type == KitValueType::True;
}

QByteArray KitReader::ReadBinary()
{
    return Take(KitValueType::Binary).binary;
}

std::vector<std::string> KitReader::ReadSet()
{
    return Take(KitValueType::Set).set;
}

QString KitReader::ReadPropName()
{
    return KitAnsiToQString(Take(KitValueType::Name).text);
}

void KitReader::SkipValue()
{
    // A value that is not a list is one entry, so it takes one step. An EndOfList or a Name here
    // means there is no value to skip. A list is skipped up to its matching EndOfList, with named
    // properties inside it (as in collection items) skipped by SkipProperty. Example: List,
    // Integer, List, String, EndOfList, EndOfList advances the position by six. A list with no
    // closing EndOfList runs into Peek's read error.
    if (NextValue() != KitValueType::List)
    {
        if (NextValue() == KitValueType::EndOfList || NextValue() == KitValueType::Name)
            throw EReadError(kInvalidValue);
        ++m_position;
        return;
    }
    ++m_position;
    while (NextValue() != KitValueType::EndOfList)
    {
        if (NextValue() == KitValueType::Name)
            SkipProperty();
        else
            SkipValue();
    }
    ++m_position;
}

void KitReader::SkipProperty()
{
    ReadPropName();
    SkipValue();
}

void KitReader::DefineProperty(const QString& name, const ReadProc& read, const WriteProc&, bool)
{
    // Called once for each property the object defines. Only the first name matching
    // m_property_name case-insensitively consumes the value; later matches see m_property_found
    // and return. A match with no read procedure still skips its value, so the reader stays in
    // step.
    if (m_property_found || name.compare(m_property_name, Qt::CaseInsensitive) != 0)
        return;
    m_property_found = true;
    if (read)
        read(*this);
    else
        SkipValue();
}

void KitReader::DefineBinaryProperty(const QString& name, const StreamProc& read, const StreamProc&,
                                     bool)
{
    if (m_property_found || name.compare(m_property_name, Qt::CaseInsensitive) != 0)
        return;
    m_property_found = true;
    // The Binary value is taken even when there is no read procedure, which keeps the position in
    // step. The stream then reads from this local copy.
    QByteArray data = ReadBinary();
    if (!read)
        return;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    KitStream stream(buffer);
    read(stream);
}

void KitReader::ReadValueInto(QObject* object, const QMetaProperty& property)
{
    QVariant value;
    switch (KindOf(property))
    {
    case PropertyKind::Boolean:
        value = ReadBoolean();
        break;
    case PropertyKind::Enum: {
        bool ok = false;
        const int number = property.enumerator().keyToValue(ReadIdent().c_str(), &ok);
        if (!ok)
            throw EReadError(kInvalidValue);
        value = number;
        break;
    }
    case PropertyKind::Flags: {
        int bits = 0;
        // Each name's bits are ORed in, and an unknown name raises at once; an empty Set gives 0.
        for (const std::string& name : ReadSet())
        {
            bool ok = false;
            bits |= property.enumerator().keyToValue(name.c_str(), &ok);
            if (!ok)
                throw EReadError(kInvalidValue);
        }
        value = bits;
        break;
    }
    case PropertyKind::Integer:
        value = static_cast<qlonglong>(ReadInteger());
        break;
    case PropertyKind::Float:
        value = ReadFloat();
        break;
    case PropertyKind::String:
        value = KitAnsiToQString(ReadString());
        break;
    case PropertyKind::Binary:
        value = ReadBinary();
        break;
    // ReadProperty never sends Object properties here, so only a property whose type has no value
    // form arrives here and raises.
    case PropertyKind::None:
    case PropertyKind::Object:
        throw EReadError(kInvalidValue);
    }
    // QMetaProperty::write takes an enumeration's number itself; other values are converted to
    // the property's type first, so a number that does not fit is refused.
    const bool enumeration = property.isEnumType() || property.isFlagType();
    if ((!enumeration && !value.convert(property.metaType())) || !property.write(object, value))
        throw EReadError(kInvalidValue);
}

void KitReader::ReadProperty(QObject* object)
{
    const QString name = ReadPropName();
    const QStringList path = name.split(u'.');
    QObject* target = object;
    // Each name part but the last steps through a QObject* property. An unknown part, a non-object
    // property or a null sub-object makes target null, and the whole name is then reported
    // missing. Example: for "Font.Color", the loop reads object's Font, and Color is then resolved
    // on that.
    for (qsizetype i = 0; target && i + 1 < path.size(); ++i)
    {
        const int index = FindProperty(target, path[i]);
        const QMetaProperty property =
            index >= 0 ? target->metaObject()->property(index) : QMetaProperty();
        target = index >= 0 && KindOf(property) == PropertyKind::Object
                     ? property.read(target).value<QObject*>()
                     : nullptr;
    }
    if (target)
    {
        const int index = FindProperty(target, path.back());
        const QMetaProperty property =
            index >= 0 ? target->metaObject()->property(index) : QMetaProperty();
        // A collection is filled in place from a list, so its property needs no setter.
        if (index >= 0 && KindOf(property) == PropertyKind::Object)
        {
            if (auto* collection =
                    qobject_cast<KitCollection*>(property.read(target).value<QObject*>()))
            {
                ReadCollection(collection);
                return;
            }
        }
        // A read-only plain property falls through to the defined properties instead of being
        // written.
        if (index >= 0 && target->metaObject()->property(index).isWritable() &&
            KindOf(target->metaObject()->property(index)) != PropertyKind::Object)
        {
            ReadValueInto(target, target->metaObject()->property(index));
            return;
        }
        // Last resort: the object's own DefineProperties, run with the last name part as the
        // property being looked for. The outer name and flag are saved and restored because a
        // defined property's read procedure can read nested properties through this same reader.
        if (KitPersistent* persistent = PersistentOf(target))
        {
            const QString saved_name = m_property_name;
            const bool saved_found = m_property_found;
            m_property_name = path.back();
            m_property_found = false;
            persistent->DefineProperties(*this);
            const bool found = m_property_found;
            m_property_name = saved_name;
            m_property_found = saved_found;
            if (found)
                return;
        }
    }
    throw EReadError("Property " + KitQStringToAnsi(name) + " does not exist");
}

void KitReader::ReadCollection(KitCollection* collection)
{
    // The KitCollectionUpdate guard spans the Clear and every Add. Existing items are dropped
    // first, so the collection ends with one item per inner list, in order.
    KitCollectionUpdate update(*collection);
    collection->Clear();
    ReadListBegin();
    while (!EndOfList())
    {
        KitCollectionItem* item = collection->Add();
        ReadListBegin();
        ReadProperties(item);
        ReadListEnd();
    }
    ReadListEnd();
}

void KitReader::ReadProperties(QObject* object)
{
    // Stops at EndOfList without consuming it; if the values run out first, Peek raises EReadError
    // rather than the loop ending.
    while (!EndOfList())
        ReadProperty(object);
}

void KitReader::ReadObject(QObject* object)
{
    ReadProperties(object);
    ReadListEnd();
}
