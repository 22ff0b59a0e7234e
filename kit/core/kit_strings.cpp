/*
 * Holds a vector of text and object pairs behind a range-checked API. Every mutation reports to
 * the virtual hooks Inserted, Deleted or Cleared and then to Changed. Changed calls OnChange only
 * while no BeginUpdate is open, so bulk operations wrap their work in an update and notify once at
 * the final EndUpdate. The Text and filer forms convert the whole list to and from CR LF text and
 * the form's "Strings" list.
 */
#include "kit/core/kit_strings.h"

#include "kit/core/kit_ansi.h"
#include "kit/core/kit_exception.h"
#include "kit/core/kit_filer.h"

#include <algorithm>

namespace {

bool SameText(const std::string& a, const std::string& b)
{
    // Texts whose byte lengths differ never match, and the length test skips both conversions.
    // Equal lengths are compared case-insensitively as Unicode after decoding from Windows-1252.
    return a.size() == b.size() &&
           KitAnsiToQString(a).compare(KitAnsiToQString(b), Qt::CaseInsensitive) == 0;
}

} // namespace

KitStrings::KitStrings(QObject* owner) : QObject(owner) {}

KitStrings::~KitStrings() = default;

void KitStrings::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

const std::string& KitStrings::Strings(int index) const
{
    CheckIndex(index);
    return m_items[static_cast<std::size_t>(index)].text;
}

QObject* KitStrings::Objects(int index) const
{
    CheckIndex(index);
    return m_items[static_cast<std::size_t>(index)].object;
}

void KitStrings::Put(int index, const std::string& text)
{
    CheckIndex(index);
    m_items[static_cast<std::size_t>(index)].text = text;
    Changed();
}

void KitStrings::PutObject(int index, QObject* object)
{
    CheckIndex(index);
    m_items[static_cast<std::size_t>(index)].object = object;
    Changed();
}

int KitStrings::Add(const std::string& text)
{
    return AddObject(text, nullptr);
}

int KitStrings::AddObject(const std::string& text, QObject* object)
{
    InsertObject(Count(), text, object);
    // Returns the last index, which matches where InsertObject put the item.
    return Count() - 1;
}

void KitStrings::Insert(int index, const std::string& text)
{
    InsertObject(index, text, nullptr);
}

void KitStrings::InsertObject(int index, const std::string& text, QObject* object)
{
    // Count() itself is allowed here, which appends the item.
    if (index < 0 || index > Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    m_items.insert(m_items.begin() + index, Item{text, object});
    Inserted(index);
    Changed();
}

void KitStrings::Delete(int index)
{
    CheckIndex(index);
    m_items.erase(m_items.begin() + index);
    Deleted(index);
    Changed();
}

void KitStrings::Clear()
{
    // Clearing an empty list calls neither Cleared nor Changed.
    if (m_items.empty())
        return;
    m_items.clear();
    Cleared();
    Changed();
}

void KitStrings::Exchange(int index1, int index2)
{
    CheckIndex(index1);
    CheckIndex(index2);
    // Objects travel with their texts; equal indices swap an item with itself and still call
    // Changed.
    std::swap(m_items[static_cast<std::size_t>(index1)], m_items[static_cast<std::size_t>(index2)]);
    Changed();
}

void KitStrings::AddStrings(const KitStrings& other)
{
    BeginUpdate();
    // The items are copied first, so adding a list to itself walks a fixed snapshot while the
    // vector grows. The virtual AddObject lets ordered lists place each item.
    for (const Item& item : std::vector<Item>(other.m_items))
        AddObject(item.text, item.object);
    EndUpdate();
}

int KitStrings::IndexOf(const std::string& text) const
{
    for (int i = 0; i < Count(); ++i)
    {
        // Returns the first match, or -1.
        if (SameText(m_items[static_cast<std::size_t>(i)].text, text))
            return i;
    }
    return -1;
}

int KitStrings::IndexOfObject(const QObject* object) const
{
    for (int i = 0; i < Count(); ++i)
    {
        if (m_items[static_cast<std::size_t>(i)].object == object)
            return i;
    }
    return -1;
}

std::string KitStrings::Names(int index) const
{
    const std::string& line = Strings(index);
    const std::size_t equals = line.find('=');
    // The name is the text before the first "=": "a=b=c" gives the name "a", and a line without
    // "=" gives an empty name.
    return equals == std::string::npos ? std::string() : line.substr(0, equals);
}

std::string KitStrings::ValueFromIndex(int index) const
{
    const std::string& line = Strings(index);
    const std::size_t equals = line.find('=');
    return equals == std::string::npos ? std::string() : line.substr(equals + 1);
}

int KitStrings::IndexOfName(const std::string& name) const
{
    for (int i = 0; i < Count(); ++i)
    {
        const std::string& line = m_items[static_cast<std::size_t>(i)].text;
        const std::size_t equals = line.find('=');
        // Lines without "=" never match, even when name is empty.
        if (equals != std::string::npos && SameText(line.substr(0, equals), name))
            return i;
    }
    return -1;
}

std::string KitStrings::Values(const std::string& name) const
{
    const int index = IndexOfName(name);
    return index < 0 ? std::string() : ValueFromIndex(index);
}

void KitStrings::SetValue(const std::string& name, const std::string& value)
{
    const int index = IndexOfName(name);
    // Setting an empty value for an absent name changes nothing.
    if (value.empty())
    {
        if (index >= 0)
            Delete(index);
        return;
    }
    if (index < 0)
        Add(name + "=" + value);
    else
        Put(index, name + "=" + value);
}

namespace {

// Calls line for each line of text: the pieces between CR LF, LF or CR, and the text after the
// last line end when there is any.
template <typename Line> void ForEachLine(std::string_view text, Line line)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        line(text.substr(start, i - start));
        // A CR directly followed by LF is one line end, so "a\r\nb\n\nc" gives "a", "b", "", "c"
        // and "a\n" gives only "a".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        line(text.substr(start));
}

} // namespace

std::string KitStrings::Text() const
{
    std::size_t size = 0;
    for (const Item& item : m_items)
        size += item.text.size() + 2;
    std::string text;
    // Two extra bytes per line for CR LF make one allocation hold the whole text. An empty list
    // gives the empty text.
    text.reserve(size);
    for (const Item& item : m_items)
    {
        text += item.text;
        text += "\r\n";
    }
    return text;
}

std::size_t KitStrings::LineCount(std::string_view text)
{
    std::size_t count = 0;
    ForEachLine(text, [&](std::string_view) { ++count; });
    return count;
}

qint64 KitStrings::TextCost(std::string_view text)
{
    // For "ab\ncd": 2 lines times sizeof(Item) plus 5 characters.
    return static_cast<qint64>(LineCount(text) * sizeof(Item) + text.size());
}

void KitStrings::SetText(std::string_view text)
{
    BeginUpdate();
    // The clear sits inside the update, so replacing the text notifies once.
    Clear();
    m_items.reserve(LineCount(text));
    ForEachLine(text, [&](std::string_view line) { Add(std::string(line)); });
    EndUpdate();
}

QStringList KitStrings::ToQStringList() const
{
    QStringList lines;
    for (const Item& item : m_items)
        lines.append(KitAnsiToQString(item.text));
    return lines;
}

void KitStrings::SetQStringList(const QStringList& lines)
{
    BeginUpdate();
    Clear();
    for (const QString& line : lines)
        Add(KitQStringToAnsi(line));
    EndUpdate();
}

bool KitStrings::Equals(const KitStrings& other) const
{
    if (Count() != other.Count())
        return false;
    for (int i = 0; i < Count(); ++i)
    {
        // Exact, case-sensitive comparison of the texts only; attached objects are ignored.
        if (m_items[static_cast<std::size_t>(i)].text !=
            other.m_items[static_cast<std::size_t>(i)].text)
            return false;
    }
    return true;
}

void KitStrings::BeginUpdate()
{
    ++m_update_count;
}

void KitStrings::EndUpdate()
{
    // An EndUpdate without a matching BeginUpdate is ignored rather than driving the count
    // negative.
    if (m_update_count > 0 && --m_update_count == 0)
        Changed();
}

void KitStrings::Changed()
{
    if (m_update_count == 0 && OnChange)
        OnChange(this);
}

void KitStrings::Assign(const QObject* source)
{
    if (const auto* other = qobject_cast<const KitStrings*>(source))
    {
        // Self-assignment returns early without calling any hook.
        if (other == this)
            return;
        BeginUpdate();
        // Objects are copied as pointers together with the texts. Cleared then lets subclasses
        // drop state that followed the old items.
        m_items = other->m_items;
        Cleared();
        EndUpdate();
        return;
    }
    // Other sources go to the base, which copies through the source's AssignTo or raises
    // EConvertError.
    KitPersistent::Assign(source);
}

void KitStrings::DefineProperties(KitFiler& filer)
{
    filer.DefineProperty(
        QStringLiteral("Strings"),
        [this](KitReader& reader) {
            // Reading replaces the current items, and OnChange fires once when the list end is
            // reached.
            BeginUpdate();
            Clear();
            reader.ReadListBegin();
            while (!reader.EndOfList())
                Add(reader.ReadString());
            reader.ReadListEnd();
            EndUpdate();
        },
        [this](KitWriter& writer) {
            writer.WriteListBegin();
            for (const Item& item : m_items)
                writer.WriteString(item.text);
            writer.WriteListEnd();
        },
        Count() > 0);
}
