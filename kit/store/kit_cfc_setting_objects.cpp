/*
 * Keeps named setting objects owned by this component in a KitStrings, with names stored as ANSI
 * strings and converted to QString at each call. AddSetting reparents an object here and connects
 * its destroyed signal to Forget, so an outside deletion also removes its line. Release,
 * DeleteSetting, ClearSettings and Forget remove lines and emit SettingRemoved for state lists to
 * drop their references. Assign and the Settings property rebuild the list by creating objects
 * through the setting-kind factory and then adding them.
 */
#include "kit/store/kit_cfc_setting_objects.h"

#include "kit/core/kit_ansi.h"
#include "kit/core/kit_class_registry.h"
#include "kit/core/kit_filer.h"
#include "kit/core/kit_strings.h"
#include "kit/store/kit_setting_objects.h"

// m_list is a child of this, so Qt frees it with the component.
TKitCFCSettingObjects::TKitCFCSettingObjects(QObject* owner)
    : TKitCustomComponent(owner), m_list(new KitStrings(this))
{
    RegisterSettingClasses();
}

TKitCFCSettingObjects::~TKitCFCSettingObjects()
{
    MarkDestroying();
    // Settings go through DeleteSetting, so SettingRemoved fires for each while the list still
    // exists.
    ClearSettings();
}

int TKitCFCSettingObjects::Count() const
{
    return m_list->Count();
}

QString TKitCFCSettingObjects::Name(int index) const
{
    return KitAnsiToQString(m_list->Strings(index));
}

QObject* TKitCFCSettingObjects::Object(int index) const
{
    return m_list->Objects(index);
}

int TKitCFCSettingObjects::IndexOfName(const QString& name) const
{
    return m_list->IndexOf(KitQStringToAnsi(name));
}

int TKitCFCSettingObjects::IndexOfObject(const QObject* object) const
{
    // nullptr gives -1 without searching.
    return object ? m_list->IndexOfObject(object) : -1;
}

QObject* TKitCFCSettingObjects::Find(const QString& name) const
{
    const int index = IndexOfName(name);
    return index < 0 ? nullptr : m_list->Objects(index);
}

int TKitCFCSettingObjects::AddSetting(QObject* object, const QString& name)
{
    if (!object)
        return -1;
    // An object already here keeps its line and name; name is ignored.
    const int present = IndexOfObject(object);
    if (present >= 0)
        return present;
    // A setting taken from other setting objects leaves their list first.
    auto* previous = qobject_cast<TKitCFCSettingObjects*>(object->parent());
    // Release disconnects the old list's handlers and emits its SettingRemoved, so that list keeps
    // no line for the object.
    if (previous && previous != this)
        previous->Release(object);
    const QString setting_name =
        name.isEmpty() ? UniqueSettingName(QString::fromLatin1(object->metaObject()->className()))
                       : name;
    object->setParent(this);
    // A setting destroyed from outside leaves the list as if deleted here.
    connect(object, &QObject::destroyed, this, [this, object] { Forget(object); });
    return m_list->AddObject(KitQStringToAnsi(setting_name), object);
}

QString TKitCFCSettingObjects::UniqueSettingName(const QString& base) const
{
    // Counts from 0 and returns the first free name; the list is finite, so the loop ends.
    for (int number = 0;; ++number)
    {
        const QString name = base + QString::number(number);
        if (IndexOfName(name) < 0)
            return name;
    }
}

void TKitCFCSettingObjects::Forget(QObject* object)
{
    // Runs from destroyed, so the object is only looked up by address.
    const int index = m_list->IndexOfObject(object);
    if (index < 0)
        return;
    m_list->Delete(index);
    emit SettingRemoved(object);
}

int TKitCFCSettingObjects::Release(QObject* object)
{
    const int index = IndexOfObject(object);
    if (index < 0)
        return -1;
    // Removes the destroyed handler connected in AddSetting, so a later deletion of the object
    // does not reach Forget.
    QObject::disconnect(object, nullptr, this, nullptr);
    m_list->Delete(index);
    emit SettingRemoved(object);
    return index;
}

int TKitCFCSettingObjects::DeleteSetting(QObject* object)
{
    const int index = Release(object);
    // Release runs first, so the deletion finds the line gone and no connection back to Forget.
    if (index >= 0)
        delete object;
    return index;
}

void TKitCFCSettingObjects::ClearSettings()
{
    // Backwards, since each deletion shifts later indices.
    for (int i = Count() - 1; i >= 0; --i)
        DeleteSetting(m_list->Objects(i));
}

void TKitCFCSettingObjects::Assign(const QObject* source)
{
    const auto* other = qobject_cast<const TKitCFCSettingObjects*>(source);
    if (!other)
    {
        TKitCustomComponent::Assign(source);
        return;
    }
    if (other == this)
        return;
    ClearSettings();
    for (int i = 0; i < other->Count(); ++i)
    {
        // Copies come from the factory by setting kind; kinds it cannot create are skipped, and
        // copies that are not KitPersistent keep their defaults.
        QObject* copy = CreateSettingObject(SettingKindOf(other->Object(i)), this);
        if (!copy)
            continue;
        if (auto* persistent = dynamic_cast<KitPersistent*>(copy))
            persistent->Assign(other->Object(i));
        AddSetting(copy, other->Name(i));
    }
}

void TKitCFCSettingObjects::WriteSettings(KitWriter& writer) const
{
    writer.WriteListBegin();
    for (int i = 0; i < Count(); ++i)
    {
        writer.WriteListBegin();
        // The meta-object's class name is what ReadSettings later hands to GetClass.
        writer.WriteString(Object(i)->metaObject()->className());
        writer.WriteString(m_list->Strings(i));
        writer.WriteListEnd();
        writer.WriteListBegin();
        writer.WriteObject(Object(i));
    }
    writer.WriteListEnd();
}

void TKitCFCSettingObjects::ReadSettings(KitReader& reader)
{
    ClearSettings();
    reader.ReadListBegin();
    while (!reader.EndOfList())
    {
        reader.ReadListBegin();
        const QString class_name = KitAnsiToQString(reader.ReadString());
        const QString name = KitAnsiToQString(reader.ReadString());
        reader.ReadListEnd();
        QObject* object = nullptr;
        // An unknown class, or one the factory refuses, leaves object null; its property list is
        // then skipped entry by entry so reading stays in step.
        if (GetClass(class_name))
            object = CreateSettingObject(SettingKindOfClassName(class_name), this);
        if (object)
            AddSetting(object, name);
        reader.ReadListBegin();
        if (object)
        {
            reader.ReadProperties(object);
        }
        else
        {
            while (!reader.EndOfList())
                reader.SkipProperty();
        }
        reader.ReadListEnd();
    }
    reader.ReadListEnd();
}

void TKitCFCSettingObjects::DefineProperties(KitFiler& filer)
{
    // Count() > 0 is passed as the flag, so an empty list is marked as having nothing to store.
    filer.DefineProperty(
        QStringLiteral("Settings"), [this](KitReader& reader) { ReadSettings(reader); },
        [this](KitWriter& writer) { WriteSettings(writer); }, Count() > 0);
}
