// Stands in for the framework's serialisable object base and its run-time class list.
#pragma once

#include <QByteArrayView>
#include <QtGlobal>

class Archive;
class SerialObject;

// A class that can be stored as an object record: its stored name, schema and factory.
// Constructing one registers it, so each serialisable class defines one static instance.
struct RuntimeClass {
    RuntimeClass(const char* name, quint16 schema, SerialObject* (*create)());
    RuntimeClass(const RuntimeClass&) = delete;
    RuntimeClass& operator=(const RuntimeClass&) = delete;

    // The registered class of that stored name, or nullptr.
    static const RuntimeClass* Find(QByteArrayView name);

    const char* name;
    quint16 schema;
    SerialObject* (*create)();
};

class SerialObject {
public:
    virtual ~SerialObject() = default;
    virtual const RuntimeClass* GetRuntimeClass() const = 0;
    virtual void Serialize(Archive& ar) = 0;
};

// In the class body of a serialisable class (which needs a default constructor).
#define VELMARO_DECLARE_SERIAL(Class)                                                       \
public:                                                                                     \
    static const RuntimeClass classInfo;                                                    \
    const RuntimeClass* GetRuntimeClass() const override { return &classInfo; }

// In the class's source file.
#define VELMARO_IMPLEMENT_SERIAL(Class, schemaNumber)                                       \
    const RuntimeClass Class::classInfo(#Class, schemaNumber,                               \
                                        []() -> SerialObject* { return new Class(); });
