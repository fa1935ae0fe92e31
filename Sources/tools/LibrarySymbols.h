#pragma once
// Resources that live in library files: a resource list over a library folder, and a symbol of the
// symbol roller's library that is imported into the document only when an instance is placed.

#include "cabinet/object/AbstractSymbolDefinition.h"
#include "core/files/CADResourceList.h"

class LibraryResourceList : public CADResourceList {
public:
    LibraryResourceList(CADResourceListOwner* owner, const TXString& libraryPath, bool inPackage)
        : CADResourceList(owner, libraryPath, inPackage ? TXString("1") : TXString())
    {
    }
    // Imports entry `index` (from 1) for the call only: whatever the import added is removed afterwards.
    void ProcessResource(int32_t index, CADResourceProcessor* processor, int32_t first, int32_t second) override;
};

class LibrarySymbolDefinition : public AbstractSymbolDefinition {
public:
    LibrarySymbolDefinition(const TXString& name, const TXString& outline, const WorldRect& bounds,
                            const TXString& libraryText)
        : fName(name), fOutline(outline), fBounds(bounds), fLibraryText(libraryText)
    {
    }

    MCObjectHandle GetHandle() const override { return fImported; }
    // Computed from the outline once when none was given.
    WorldRect GetExtent() override;
    std::unique_ptr<OutlineNode> BuildOutline() const override;
    TXString GetName() const override { return fName; }
    AbstractSymbolDefinition* Clone() const override { return new LibrarySymbolDefinition(*this); }
    MCObjectHandle Place(const WorldPt& point, double angle) override;
    void ShowInHost(int32_t first, int32_t second) const override;
    void FillDescription(SymbolDescriptionStore& store) const override;
    TXString GetDisplayName() const override { return fLibraryText; }

    // The symbol definitions of the roller's library folder; 0 for none.
    static int32_t BuildSymbolList(int32_t& count);
    // The new definition, or null.
    static MCObjectHandle ImportListedResource(int32_t list, int32_t index);
    // The document's symbol folder for roller symbols, made when missing; null when it cannot be.
    static MCObjectHandle GetSymbolRollerFolder();

private:
    TXString fName;
    TXString fOutline;
    WorldRect fBounds;
    TXString fLibraryText;
    MCObjectHandle fImported = nullptr;
};
