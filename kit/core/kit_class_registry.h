#pragma once

#include <QString>

#include <functional>

class QObject;
struct QMetaObject;

// The kit's class registry: class name -> factory, so a class named in stored data (a face
// controller's settings, a form property) can be created without knowing it at compile time.
// Names compare without regard to letter case, as the run-time library's registry does.
struct TKitClass
{
    const QMetaObject* meta = nullptr;
    std::function<QObject*(QObject* owner)> create;

    explicit operator bool() const { return meta != nullptr; }
    QString Name() const;
};

// Registers (or replaces) the class under its QMetaObject class name.
void RegisterClass(const QMetaObject& meta, std::function<QObject*(QObject* owner)> create);
template <typename T> void RegisterClass()
{
    RegisterClass(T::staticMetaObject, [](QObject* owner) -> QObject* { return new T(owner); });
}
void UnRegisterClass(const QString& name);

// The registered class, or an empty one.
TKitClass GetClass(const QString& name);
// The registered class; raises EClassNotFound ("Class TKitFoo not found") when there is none.
TKitClass FindClass(const QString& name);
