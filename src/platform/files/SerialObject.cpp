/*
 * Lets stored class names be turned back into their run-time classes through one registry.
 */
#include "platform/files/SerialObject.h"

#include <QByteArray>
#include <QHash>

namespace {
QHash<QByteArray, const RuntimeClass*>& Registry()
{
    // Created on first use, since the static RuntimeClass instances of other source files may
    // register before this file's own statics are set up.
    static QHash<QByteArray, const RuntimeClass*> registry;
    return registry;
}
} // namespace

RuntimeClass::RuntimeClass(const char* className, quint16 classSchema, SerialObject* (*factory)())
    : name(className), schema(classSchema), create(factory)
{
    // The registry keeps the bare pointer, and a second class of the same name replaces the first.
    Registry().insert(QByteArray(className), this);
}

const RuntimeClass* RuntimeClass::Find(QByteArrayView className)
{
    return Registry().value(className.toByteArray(), nullptr);
}
