/*
 * Keeps named styles as sections of an in-memory INI file and copies their values onto objects'
 * properties. Style names are kept as a sorted list of sections, refreshed when the outermost
 * update ends or loading finishes. ResolveStyleName picks from that list the section that best
 * fits an object's class. A merged apply builds a temporary section by walking a name's
 * '|'-separated parents from the default style down, so later sections overwrite earlier keys. It
 * then sets the object's properties from that section. The whole INI text is saved and loaded as
 * one binary property in CP-1252 with CR LF line ends.
 */
#include "kit/store/kit_style_manager.h"

#include "kit/core/kit_filer.h"
#include "kit/core/kit_ini_ctrl.h"
#include "kit/core/kit_stream.h"
#include "kit/store/kit_style_properties.h"
#include "platform/ini_file.h"
#include "platform/text_file.h"

#include <QMetaObject>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>

namespace {

// Every chain starts from this section, because a name without '|' has it as parent.
const QString kDefaultStyle = QStringLiteral("(Default)");
// A scratch section for merged applies, erased before and after each use.
const QString kTempSection = QStringLiteral("...Temp");
// A bookkeeping key that ApplySection never sets as a property.
const QString kStyleKindKey = QStringLiteral("_StyleKind:integer");

// The class names of object, most derived first, up to (not including) QWidget and QObject,
// without namespaces.
QStringList ClassChain(const QObject* object)
{
    QStringList names;
    // Walks superclasses through Qt meta-objects: a class ns::Panel deriving from QFrame gives
    // "Panel", "QFrame".
    for (const QMetaObject* meta = object->metaObject(); meta; meta = meta->superClass())
    {
        if (meta == &QWidget::staticMetaObject || meta == &QObject::staticMetaObject)
            break;
        QString name = QString::fromLatin1(meta->className());
        // Without a colon lastIndexOf gives -1, so mid(0) keeps the whole name.
        name = name.mid(name.lastIndexOf(u':') + 1);
        names.append(name);
    }
    return names;
}

int IndexOfName(const QStringList& names, const QString& name)
{
    for (qsizetype i = 0; i < names.size(); ++i)
    {
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace

TKitStyleManager::TKitStyleManager(QObject* owner)
    : TKitBaseController(owner), m_ini(new TKitIniCtrl(this))
{
    // The styles live only in memory and start empty.
    m_ini->SetTarget(Kit::itMemIniFile);
    m_ini->ClearMemIni();
}

TKitStyleManager::~TKitStyleManager()
{
    MarkDestroying();
}

platform::MemIniFile* TKitStyleManager::Ini() const
{
    return m_ini->MemIni();
}

void TKitStyleManager::BeginUpdate()
{
    TKitBaseController::BeginUpdate();
}

void TKitStyleManager::EndUpdate()
{
    // An EndUpdate without a matching BeginUpdate does nothing, and only the outermost one
    // refreshes the names.
    if (!IsUpdating())
        return;
    TKitBaseController::EndUpdate(false);
    if (!IsUpdating())
        UpdateStyles();
}

void TKitStyleManager::UpdateStyles()
{
    // While loading, the refresh waits for Loaded, which calls this again.
    if (IsLoading())
        return;
    QStringList names = Ini()->ReadSections();
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const QString& name) { return IsStateSection(name); }),
                names.end());
    // In this order every name beginning with a given prefix forms one run right after it, which
    // lets ResolveStyleName's scans stop at the first name that no longer begins with it.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    m_style_names = names;
    Change();
}

void TKitStyleManager::Loaded()
{
    TKitBaseController::Loaded();
    UpdateStyles();
}

QStringList TKitStyleManager::StyleText() const
{
    return Ini()->GetStrings();
}

void TKitStyleManager::SetStyleText(const QStringList& lines)
{
    BeginUpdate();
    Ini()->SetStrings(lines);
    EndUpdate();
}

bool TKitStyleManager::IsStateSection(const QString& name)
{
    static const char* const kStates[] = {".focused",  ".hot",       ".pressed", ".modified",
                                          ".readonly", ".wrongdata", ".disabled"};
    // The state is matched anywhere in the name, ignoring case, so "Button.Hot" and
    // "Button.Hot.Big" both count.
    const QString lower = name.toLower();
    return std::any_of(std::begin(kStates), std::end(kStates),
                       [&](const char* state) { return lower.contains(QLatin1String(state)); });
}

void TKitStyleManager::ApplyStyleChain(const QString& name, const QString& target)
{
    // The visited list stops the recursion on a parent cycle and keeps a section from being
    // applied twice.
    m_visited.clear();
    ApplyChain(name, target);
}

void TKitStyleManager::ApplyChain(const QString& name, const QString& target)
{
    // The parent is everything before the last '|'. "A|B|C" applies (Default), "A", "A|B", then
    // "A|B|C", so the most specific values are written last and win.
    const qsizetype bar = name.lastIndexOf(u'|');
    const QString parent = bar < 0 ? kDefaultStyle : name.left(bar);
    // (Default) has no '|', so it is its own parent, which ends the recursion.
    if (parent.compare(name, Qt::CaseInsensitive) != 0 &&
        !m_visited.contains(parent, Qt::CaseInsensitive))
    {
        m_visited.append(parent);
        ApplyChain(parent, target);
    }
    for (const QString& line : Ini()->ReadSectionValues(name))
    {
        // Each line is key=value, split at the first '='.
        const qsizetype equals = line.indexOf(u'=');
        Ini()->WriteString(target, line.left(equals), line.mid(equals + 1));
    }
}

void TKitStyleManager::ApplySection(QObject* component, const QString& section) const
{
    for (const QString& line : Ini()->ReadSectionValues(section))
    {
        const qsizetype equals = line.indexOf(u'=');
        const QString key = line.left(equals);
        // The key is compared trimmed and ignoring case.
        if (key.trimmed().compare(kStyleKindKey, Qt::CaseInsensitive) == 0)
            continue;
        // A type suffix after ':' is dropped from the property name, so "Color:integer" sets
        // Color.
        const qsizetype colon = key.indexOf(u':');
        KitSetPropertyFromText(component, colon < 0 ? key : key.left(colon), line.mid(equals + 1));
    }
}

// With the name in the list: among the names that begin with it and go on (after one separator)
// with a text that is not empty and has no ".", the first whose rest contains the component's
// class name, else the last whose rest contains an ancestor's class name, else the name itself.
// With the name not in the list: for the class and then each ancestor, the last name that ends
// with that class name; with an empty given name that is the style, otherwise the first name
// from there on that begins with it, ends with the given name and has as many "." as it. When
// no class gives one, the given name stands.
QString TKitStyleManager::ResolveStyleName(const QObject* component,
                                           const QString& style_name) const
{
    const QStringList classes = ClassChain(component);
    const QStringList& names = m_style_names;
    const int found = IndexOfName(names, style_name);
    if (found >= 0)
    {
        QString ancestor_match;
        for (qsizetype i = found; i < names.size(); ++i)
        {
            if (!names[i].startsWith(style_name, Qt::CaseInsensitive))
                break;
            // One separator character after the name is skipped: found "Edit" and "Edit_Panel"
            // give rest "Panel". The name itself has an empty rest and is skipped.
            const QString rest = names[i].mid(style_name.size() + 1);
            if (rest.isEmpty() || rest.contains(u'.'))
                continue;
            if (!classes.isEmpty() && rest.contains(classes.first(), Qt::CaseInsensitive))
                return names[i];
            for (qsizetype c = 1; c < classes.size(); ++c)
            {
                // Later matches overwrite earlier ones, so the last ancestor match in the run is
                // kept.
                if (rest.contains(classes[c], Qt::CaseInsensitive))
                    ancestor_match = names[i];
            }
        }
        return ancestor_match.isEmpty() ? names[found] : ancestor_match;
    }
    const qsizetype dots = style_name.count(u'.');
    for (const QString& class_name : classes)
    {
        int base = -1;
        // base ends as the last name that ends with this class name.
        for (qsizetype i = 0; i < names.size(); ++i)
        {
            if (names[i].endsWith(class_name, Qt::CaseInsensitive))
                base = static_cast<int>(i);
        }
        if (base < 0)
            continue;
        if (style_name.isEmpty())
            return names[base];
        for (qsizetype i = base; i < names.size(); ++i)
        {
            if (!names[i].startsWith(names[base], Qt::CaseInsensitive))
                break;
            // Names are tried only from base onward and only while they start with the base name.
            if (names[i].endsWith(style_name, Qt::CaseInsensitive) && names[i].count(u'.') == dots)
                return names[i];
        }
    }
    return style_name;
}

void TKitStyleManager::ApplyStyle(QObject* component, const QString& style_name,
                                  const QString& state_style, bool merge)
{
    if (!component)
        return;
    if (!merge)
    {
        // Without merge the section is applied as named: no resolving and no parents.
        ApplySection(component, style_name);
        return;
    }
    // Cleared first so that keys left by an earlier apply cannot leak in.
    Ini()->EraseSection(kTempSection);
    QString resolved = ResolveStyleName(component, style_name);
    // The state style becomes the innermost link of the chain, so its values override the resolved
    // style's.
    if (!state_style.isEmpty())
        resolved += u'|' + state_style;
    ApplyStyleChain(resolved, kTempSection);
    ApplySection(component, kTempSection);
    Ini()->EraseSection(kTempSection);
}

void TKitStyleManager::SaveStyle(const QObject* component, const QString& style_name)
{
    if (!component)
        return;
    BeginUpdate();
    // Erasing first drops keys the component no longer reports; the Begin/End pair refreshes the
    // names once.
    Ini()->EraseSection(style_name);
    for (const QString& line : KitStyleLinesOf(component))
    {
        const qsizetype equals = line.indexOf(u'=');
        Ini()->WriteString(style_name, line.left(equals), line.mid(equals + 1));
    }
    EndUpdate();
}

void TKitStyleManager::AssignTo(QObject* dest) const
{
    auto* target = qobject_cast<TKitStyleManager*>(dest);
    if (!target)
    {
        TKitBaseController::AssignTo(dest);
        return;
    }
    // Copying onto itself is skipped.
    if (target != this)
        target->SetStyleText(StyleText());
}

void TKitStyleManager::Assign(const QObject* source)
{
    if (const auto* other = qobject_cast<const TKitStyleManager*>(source))
    {
        // Delegated to the source's AssignTo, so both directions copy the style text through one
        // path.
        other->AssignTo(this);
        return;
    }
    TKitBaseController::Assign(source);
}

void TKitStyleManager::DefineProperties(KitFiler& filer)
{
    // The final argument stores the property only when there is style text.
    filer.DefineBinaryProperty(
        QStringLiteral("Style"),
        [this](KitStream& stream) {
            // Lines end with CR LF, LF or CR; the last line end ends the text.
            QStringList lines = platform::DecodeCp1252(stream.ReadBytes(stream.Remaining()))
                                    .split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
            // A trailing line end yields one empty last piece, which is dropped: "a\r\nb\r\n"
            // gives "a" and "b".
            if (!lines.isEmpty() && lines.last().isEmpty())
                lines.removeLast();
            SetStyleText(lines);
        },
        [this](KitStream& stream) {
            // Every line, the last included, ends in CR LF, which the reader's trailing-piece drop
            // undoes.
            for (const QString& line : StyleText())
                stream.WriteBytes(platform::EncodeCp1252(line) + "\r\n");
        },
        !StyleText().isEmpty());
}
