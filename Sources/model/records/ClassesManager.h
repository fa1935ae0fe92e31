#pragma once
// The program's own classes (worktop, frame, part layout and custom part pieces) by class number: named
// from the string table, created when missing with the attributes and textures the class table
// "classesmanager" holds for the number, handed out and assigned to drawing objects.

#include <memory>

#include "core/text/LWTXStringArray.h"
#include "hostobjects/objects/LWVCOMDefines.h"
#include "bodies/IClassesManager.h"

class ClassesManagerTable;

class ClassesManager : public LWVCOMDefines<IClassesManager> {
public:
    // Reads the class names of every row of the table once.
    explicit ClassesManager(IHost* context);
    ~ClassesManager() override;

    int32_t CreateClass(int32_t classNumber) override;
    int32_t AssignClassByName(MCObjectHandle object, const TXString& className) override;
    int32_t AssignClassByIndex(MCObjectHandle object, int32_t classIndex) override;
    TXString GetClassName(int32_t classNumber) override;
    int32_t CreateNamedClass(const TXString& className, int32_t classNumber) override;
    int32_t GetClass(int32_t classNumber) override;
    int32_t GetClassNames(TXStringArray& names) override;
    TXString GetFieldName(int16_t field) const;

    bool ClassExists(int32_t classNumber);
    int32_t CreateAndApply(const TXString& name, int32_t classNumber);
    // Creates a missing class of a non-empty name; true when no class of the name existed before.
    bool EnsureClass(const TXString& name);
    void ApplyAttributes(const TXString& name, int32_t classNumber);

    // The name of a class number and of a texture code (both empty when unknown).
    static TXString ClassNameOfNumber(int32_t classNumber);
    static TXString TextureNameOfCode(int32_t code);

private:
    TXString ClassNameOfRow(int32_t classNumber);
    // The texture reference of a column of the current row (0 when there is none).
    int32_t TextureReference(int16_t column);

    std::unique_ptr<ClassesManagerTable> fTable;
    LWTXStringArray fClassNames;
};

// Registers the one manager of the library in the host's interface registry.
void RegisterClassesManager(IHost* host);
