#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QMetaProperty;
class QObject;
class KitCollection;
class KitReader;
class KitStream;
class KitWriter;

// Form properties kept in memory: a sequence of typed values as a form writer produces them.
// An object's properties are pairs of a property name and a value; a list is a List value, its
// items and an EndOfList value. There is no byte format: the values are the form.
enum class KitValueType
{
    Null,
    List,
    EndOfList,
    Integer,
    Float,
    String,
    Ident,
    False,
    True,
    Binary,
    Set,
    Name, // a property name
};

struct KitFilerValue
{
    KitValueType type = KitValueType::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string text; // String, Ident and Name: 8-bit text
    QByteArray binary;
    std::vector<std::string> set;
};

using KitFilerValues = std::vector<KitFilerValue>;

// The part of the writer and the reader that objects see in DefineProperties: each object names
// its own form properties with a reader and a writer. While writing, a property is written only
// when has_data holds (its stored predicate); while reading, the procedure of the property being
// read is called.
class KitFiler
{
public:
    using ReadProc = std::function<void(KitReader&)>;
    using WriteProc = std::function<void(KitWriter&)>;
    using StreamProc = std::function<void(KitStream&)>;

    explicit KitFiler(KitFilerValues& values) : m_values(values) {}
    virtual ~KitFiler() = default;

    virtual bool IsWriting() const = 0;
    virtual void DefineProperty(const QString& name, const ReadProc& read, const WriteProc& write,
                                bool has_data) = 0;
    // Binary data: written as one Binary value from what write puts into a stream; read back by
    // read from a stream over that value.
    virtual void DefineBinaryProperty(const QString& name, const StreamProc& read,
                                      const StreamProc& write, bool has_data) = 0;

    KitFilerValues& Values() { return m_values; }

protected:
    KitFilerValues& m_values;
};

// Appends values. WriteProperties writes an object's published properties that are stored (Qt's
// STORED and the object's stored() predicate), each by name, sub-objects (QObject* properties)
// with the property name as prefix ("Font.Color"), then the properties the object defines.
class KitWriter : public KitFiler
{
public:
    explicit KitWriter(KitFilerValues& values) : KitFiler(values) {}

    bool IsWriting() const override { return true; }
    void DefineProperty(const QString& name, const ReadProc& read, const WriteProc& write,
                        bool has_data) override;
    void DefineBinaryProperty(const QString& name, const StreamProc& read, const StreamProc& write,
                              bool has_data) override;

    void WriteListBegin();
    void WriteListEnd();
    void WriteInteger(std::int64_t value);
    void WriteFloat(double value);
    void WriteString(const std::string& value);
    void WriteIdent(const std::string& value);
    void WriteBoolean(bool value);
    void WriteBinary(const QByteArray& value);
    void WriteSet(const std::vector<std::string>& names);
    void WritePropName(const QString& name);

    void WriteProperties(const QObject* object);
    // The object's properties followed by EndOfList.
    void WriteObject(const QObject* object);

private:
    void WriteProperty(const QObject* object, const QMetaProperty& property);

    QString m_prefix;
};

// Reads values in order. A value of another type than the one asked for, or a read past the
// last value, raises EReadError ("Invalid property value", "Stream read error").
class KitReader : public KitFiler
{
public:
    explicit KitReader(KitFilerValues& values) : KitFiler(values) {}

    bool IsWriting() const override { return false; }
    void DefineProperty(const QString& name, const ReadProc& read, const WriteProc& write,
                        bool has_data) override;
    void DefineBinaryProperty(const QString& name, const StreamProc& read, const StreamProc& write,
                              bool has_data) override;

    KitValueType NextValue() const;
    bool EndOfList() const { return NextValue() == KitValueType::EndOfList; }
    bool AtEnd() const { return m_position >= m_values.size(); }

    void ReadListBegin();
    void ReadListEnd();
    std::int64_t ReadInteger();
    double ReadFloat(); // a Float or an Integer
    std::string ReadString();
    std::string ReadIdent(); // an Ident, or "False" / "True"
    bool ReadBoolean();
    QByteArray ReadBinary();
    std::vector<std::string> ReadSet();
    QString ReadPropName();
    // Skips one value, a whole list with everything in it.
    void SkipValue();
    // Skips one property: its name and its value.
    void SkipProperty();

    // Reads one property into object. A name no published property of the object (or of the
    // sub-object its prefix names) and none of its defined properties answers raises EReadError
    // ("Property X does not exist").
    void ReadProperty(QObject* object);
    // Properties up to the end of the list (which stays unread).
    void ReadProperties(QObject* object);
    // Properties and the EndOfList after them.
    void ReadObject(QObject* object);

private:
    const KitFilerValue& Take(KitValueType expected);
    const KitFilerValue& Peek() const;
    void ReadValueInto(QObject* object, const QMetaProperty& property);
    void ReadCollection(KitCollection* collection);

    std::size_t m_position = 0;
    QString m_property_name; // the defined property being looked for
    bool m_property_found = false;
};
