#pragma once
// What the unit asks of its front division, which lives in fronts: the unit owns it as one of its
// sub-models, keeps its records on the cabinet object and has it rebuild and store its front tree.

#include <cstdint>
#include <memory>
#include <optional>

#include "core/settings/RegisteredOperation.h"
#include "hostobjects/objects/CADObject.h"
#include "sdk/TXString.h"

class CabinetUnit;
class Extended2DPoly;
class FrontDivisionRecord;
class FrontNode;
class UnitModelBase;

struct UnitFrontDivision {
    // The unit's new front division; with load-defaults it reads the document's defaults.
    static RegisteredOperation<std::unique_ptr<UnitModelBase>(CabinetUnit*, bool)>& Create();
    static RegisteredOperation<FrontDivisionRecord*(UnitModelBase&)>& Record();
    // The root of the front tree, or none.
    static RegisteredOperation<FrontNode*(const UnitModelBase&)>& RootNode();
    static RegisteredOperation<TXString(const UnitModelBase&)>& FrontCode();
    static RegisteredOperation<void(UnitModelBase&, const TXString&, bool)>& SetFrontCode();
    static RegisteredOperation<bool(const UnitModelBase&, const UnitModelBase&)>& HasSameFrontCode();
    // (outline, withUnit, attachFittings, mode); answers the new root.
    static RegisteredOperation<FrontNode*(UnitModelBase&, const Extended2DPoly*, bool, bool, int32_t)>&
    RebuildFrontTree();
    static RegisteredOperation<void(UnitModelBase&)>& StoreTreeAsFrontCode();
    static RegisteredOperation<void(UnitModelBase&)>& RefreshFrontFromCode();
    static RegisteredOperation<double(UnitModelBase&)>& FrontProjection();
    static RegisteredOperation<void(UnitModelBase&, DataObject&)>& ReadRecord();
    static RegisteredOperation<void(UnitModelBase&, DataObject&)>& ReadFrontCodeRecord();
    static RegisteredOperation<std::optional<DataObject>(const UnitModelBase&)>& CreateFrontCodeDataObject();
};
