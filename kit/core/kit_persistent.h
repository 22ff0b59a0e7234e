#pragma once

class QObject;
class KitFiler;

// What the kit's persistent objects share beside QObject: copying from another object and form
// properties that are not published ones. Mixed into QObject classes (TKitObject,
// TKitCustomComponent, the support types), so the filer and Assign find it with dynamic_cast.
class KitPersistent
{
public:
    virtual ~KitPersistent() = default;

    // Copies source's settings. The base hands over to source->AssignTo(this) when source is a
    // kit persistent object; anything else raises EConvertError ("Cannot assign a X to a Y").
    virtual void Assign(const QObject* source);
    // The base raises EConvertError.
    virtual void AssignTo(QObject* dest) const;
    // Defines form properties of the object's own (lists, binary data) through
    // filer.DefineProperty / DefineBinaryProperty. The base defines none.
    virtual void DefineProperties(KitFiler& filer);
    // Whether a published property is written to a form (the filer asks only for properties Qt
    // reports as stored). The base stores every property.
    virtual bool stored(const char* property_name) const;

protected:
    const QObject* Self() const;
    QObject* Self();
};
