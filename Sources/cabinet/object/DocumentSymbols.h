#pragma once
// A symbol definition of the active document behind the common symbol interface, and the resource
// lists of the document's symbol definitions.

#include "cabinet/object/AbstractSymbolDefinition.h"
#include "core/files/CADResourceList.h"
#include "hostobjects/objects/VWResourceList.h"

class DocumentSymbolDefinition : public AbstractSymbolDefinition {
public:
    explicit DocumentSymbolDefinition(const MCObjectHandle& definition) : fDefinition(definition) {}

    MCObjectHandle GetHandle() const override { return fDefinition; }
    // The size measured untransformed: x and z of the 3-D bounds, or the 2-D bounds when there is no 3-D.
    WorldRect GetExtent() override;
    // The 2-D outline in the plan view (or when there is nothing 3-D), else the 3-D outline.
    std::unique_ptr<OutlineNode> BuildOutline() const override;
    TXString GetName() const override;
    AbstractSymbolDefinition* Clone() const override { return new DocumentSymbolDefinition(fDefinition); }
    MCObjectHandle Place(const WorldPt& point, double angle) override;
    void ShowInHost(int32_t first, int32_t second) const override;
    void FillDescription(SymbolDescriptionStore& /*store*/) const override {}
    TXString GetDisplayName() const override { return GetName(); }
    virtual MCObjectHandle GetDocumentHandle() const { return fDefinition; }

    static std::unique_ptr<OutlineNode> Outline2D(MCObjectHandle object);
    static std::unique_ptr<OutlineNode> Outline3D(MCObjectHandle object);

private:
    MCObjectHandle fDefinition;
};

// The symbol definitions of the active document.
class CDocumentResourceList : public CADResourceList {
public:
    CDocumentResourceList() = default;
    void BuildSymbolList();
    // Entries are numbered from 1; none outside 1..count.
    MCObjectHandle GetResource(int16_t index) const;
    // Moves each definition so that the centre of its 3-D bounds lies at (point x, its own y extent,
    // point z).
    void PlaceAll(const WorldPt3& point);

private:
    std::unique_ptr<VWSymbolDefinitionList> fSymbols;
};

// Resources of one kind of the package's library folder, or the document's symbol definitions; a
// processed resource leaves no new class behind.
class DocumentResourceList : public CADResourceList {
public:
    DocumentResourceList() = default;
    DocumentResourceList(CADResourceListOwner* owner, int16_t kind) : CADResourceList(owner, kind) {}

    // Gives the held list back and lists the document's symbol definitions anew.
    void RefreshSymbolList();
    // The same for the document's resources of any kind.
    void RefreshResourceList(int16_t kind);
    // The name of entry `index` (from 0): the document resource's once listed, else the library entry's.
    TXString GetResourceName(int32_t index) const;
    void ProcessResource(int32_t index, CADResourceProcessor* processor, int32_t first, int32_t second) override;

private:
    // The document's resources once listed; else the entries come from the library list.
    std::unique_ptr<VWResourceList> fSymbols;
};
