#pragma once

#include "kit/core/kit_custom_component.h"

#include <QString>

class KitReader;
class KitStrings;
class KitWriter;

// The named setting objects of a face controller (fonts, captions, fills, effects, bevels,
// colours, control settings, style names), owned here. Names compare without regard to letter
// case. A setting that goes, by DeleteSetting or by being destroyed, leaves the list and is
// announced through SettingRemoved, so nothing keeps a reference to it.
//
// In a form the list is the list property "Settings": per setting a list of its class name and
// its name, then the list of its stored published properties. Entries of classes that are not
// setting classes are read past.
class TKitCFCSettingObjects : public TKitCustomComponent
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TKitCFCSettingObjects(QObject* owner = nullptr);
    ~TKitCFCSettingObjects() override;

    int Count() const;
    QString Name(int index) const;
    QObject* Object(int index) const;
    // The index of a setting name, -1 when there is none.
    int IndexOfName(const QString& name) const;
    int IndexOfObject(const QObject* object) const;
    // The object of a setting name, nullptr when there is none.
    QObject* Find(const QString& name) const;

    // Takes object over under name (an empty name: UniqueSettingName of its class name) and
    // returns its index; nullptr adds nothing and gives -1.
    int AddSetting(QObject* object, const QString& name = QString());
    // The first of base + "0", base + "1", ... that no setting has.
    QString UniqueSettingName(const QString& base) const;
    // Frees object and removes its line; its former index, or -1 when it is no setting here.
    int DeleteSetting(QObject* object);
    // Deletes every setting, the last first.
    void ClearSettings();

    // From other setting objects: the same names with copies of their objects.
    void Assign(const QObject* source) override;
    void DefineProperties(KitFiler& filer) override;

signals:
    // object has left the list and is freed or being freed: compare, never use it.
    void SettingRemoved(QObject* object);

private:
    // object has been destroyed elsewhere.
    void Forget(QObject* object);
    // Takes object out of the list without freeing it; its former index or -1.
    int Release(QObject* object);
    void ReadSettings(KitReader& reader);
    void WriteSettings(KitWriter& writer) const;

    KitStrings* m_list;
};
