// Requests a unit passes on to what it owns: the class table, the colour table, the front division,
// the fitting list and the scribes.
#include <cmath>
#include <vector>

#include "model/unit/FittingList.h"
#include "model/records/FrontDivisionRecord.h"
#include "model/records/FrontTreeNodes.h"
#include "geometry/Extended2DPoly.h"
#include "bodies/SideNotchList.h"
#include "core/text/UuidValue.h"
#include "model/unit/MaterialManager.h"
#include "model/materials/MaterialTemplate.h"
#include "model/materials/Platten.h"
#include "model/unit/CarcassRecord.h"
#include "model/records/UnitFormulaExpansion.h"
#include "model/records/UnitInfos.h"
#include "model/records/UnitObjectRecords.h"
#include "model/records/DediroVedodir.h"
#include "model/unit/PartColorTable.h"
#include "model/unit/CabinetUnit.h"
#include "model/records/UnitFrontDivision.h"
#include "model/unit/FillingsModel.h"

int32_t CabinetUnit::ClassOfEntry(int32_t entry)
{
    return DediroVedodir::Instance()->GetClassID(entry, true);
}

bool CabinetUnit::ReadColorSet(const TXString& name) { return fColorTable->ReadColorSet(name, true); }

// ---- materials ----

void CabinetUnit::ReadMaterials(LWFileReader& reader) { fMaterials->Read(reader, nullptr); }

void CabinetUnit::WriteMaterials(LWFileWriter& writer) { fMaterials->Write(writer); }

MaterialTemplate* CabinetUnit::GetPartMaterial(int16_t partKind) { return fMaterials->GetEntry(partKind); }

MaterialTemplate* CabinetUnit::GetMaterialForEntry(const ConstructionGroupRef& entry)
{
    return fMaterials->GetEntry(entry);
}

// The fallback serves twice: it is returned when the group has no material, and it is handed on to
// the lookup by article number when there is one.
double CabinetUnit::GetGroupBoardThickness(const ConstructionGroupRef& entry, double fallback)
{
    const MaterialTemplate* material = GetMaterialForEntry(entry);
    return material ? GetBoardThicknessById(material->GetArticleNo(), fallback) : fallback;
}

// The old thickness is used for this comparison alone. Equal values leave the materials untouched,
// and the comparison is exact, so a rounding difference counts as a change.
void CabinetUnit::UpdateMaterialThickness(double oldThickness, double newThickness, const ConstructionGroupRef& part)
{
    if (oldThickness != newThickness)
        fMaterials->ChangeBoardThickness(newThickness, part);
}

void CabinetUnit::SaveMaterialsToReserve() { fMaterials->SaveCopy(); }

void CabinetUnit::RestoreMaterialsFromReserve() { fMaterials->RestoreCopy(); }

// ---- front division ----

namespace {

// UnitFrontDivision and FrontTreeNodes hand out callables: the first pair of parentheses fetches
// one, the second calls it with the model or node.
FrontDivisionRecord* Record(UnitModelBase& frontDivision) { return UnitFrontDivision::Record()(frontDivision); }

}  // namespace

// Null both without a front model and while the tree is not built yet. This getter builds nothing;
// EnsureFrontTree and GetLaidOutFrontNode do.
FrontNode* CabinetUnit::GetFrontNode() const
{
    return fFrontModel ? UnitFrontDivision::RootNode()(*fFrontModel) : nullptr;
}


void CabinetUnit::CollectFrontTreeNotches(SideNotchList& list, bool front, double subtrahend, double topAllowance) const
{
    // The front notch values (AKV) for the front face, the back ones (AKH) for the back face; a unit
    // without a front tree asks for none.
    FrontNode* root = GetFrontNode();
    if (!root)
        return;
    // Each point carries one notch in its three coordinates, so x, y and z must keep their order
    // when they become a SideNotch.
    std::vector<WorldPt3> points;
    FrontTreeNodes::CollectNotchPoints()(*root, points, front, const_cast<CabinetUnit*>(this), subtrahend,
                                         topAllowance);
    for (const WorldPt3& p : points)
        list.AddNotch(SideNotch{p.x, p.y, p.z});
}

// Without a tree the second operand is not evaluated: the result is false and kind keeps the value
// the caller gave it.
bool CabinetUnit::GetFrontNodeTerminationKind(int32_t id, int32_t& kind) const
{
    FrontNode* root = GetFrontNode();
    return root && FrontTreeNodes::TerminationKind1()(*root, id, kind);
}

// The accessors from here to SetFrontDivisionValue2 dereference the front model directly, so the
// unit must have one before they are called.
TXString CabinetUnit::GetFrontCode() const { return UnitFrontDivision::FrontCode()(*fFrontModel); }

void CabinetUnit::SetFrontCode(const TXString& text, bool feetAndInch)
{
    UnitFrontDivision::SetFrontCode()(*fFrontModel, text, feetAndInch);
}

TXString CabinetUnit::GetFrontDivisionName() const { return TXString(Record(*fFrontModel)->GetName()); }

void CabinetUnit::SetFrontDivisionName(const TXString& name) { Record(*fFrontModel)->SetName(name.c_str()); }

double CabinetUnit::GetFrontDivisionValue1() const { return Record(*fFrontModel)->GetBoardThickness(); }

void CabinetUnit::SetFrontDivisionValue1(double v) { Record(*fFrontModel)->SetBoardThickness(v); }

double CabinetUnit::GetFrontDivisionValue2() const { return Record(*fFrontModel)->GetSideThickness(); }

void CabinetUnit::SetFrontDivisionValue2(double v) { Record(*fFrontModel)->SetSideThickness(v); }

// A tree that is already there is returned as it stands, even one that EnsureFrontTree built
// without an outline. Pass force to have it rebuilt and laid out against the current outline.
FrontNode* CabinetUnit::GetLaidOutFrontNode(bool force)
{
    if (!HasFrontDivision())
        return nullptr;
    if (force || !UnitFrontDivision::RootNode()(*fFrontModel)) {
        // Laid out on a copy of the unit's outline: a tree without an outline has no room to divide.
        std::unique_ptr<Extended2DPoly> outline = fOutline ? std::make_unique<Extended2DPoly>(*fOutline) : nullptr;
        // The outline copy is owned by this block, so the layout has to run before the block ends.
        FrontNode* root = UnitFrontDivision::RebuildFrontTree()(*fFrontModel, outline.get(), false, true, 0);
        if (root)
            FrontTreeNodes::LayOut()(*root, *fFrontModel);
    }
    return UnitFrontDivision::RootNode()(*fFrontModel);
}

// Writes the tree back into the front code. Without a tree there would be nothing to write, so one
// is built first; it needs no outline, as no layout follows.
void CabinetUnit::RebuildFrontCode()
{
    if (!UnitFrontDivision::RootNode()(*fFrontModel))
        UnitFrontDivision::RebuildFrontTree()(*fFrontModel, nullptr, false, true, 0);
    UnitFrontDivision::StoreTreeAsFrontCode()(*fFrontModel);
}

// Builds a missing tree without laying it out, which is enough for reading and setting values on
// its nodes. An existing tree is kept.
void CabinetUnit::EnsureFrontTree()
{
    if (HasFrontDivision() && fFrontModel && !UnitFrontDivision::RootNode()(*fFrontModel))
        UnitFrontDivision::RebuildFrontTree()(*fFrontModel, nullptr, false, true, 0);
}

void CabinetUnit::RefreshFrontFromCode()
{
    if (HasFrontDivision() && fFrontModel)
        UnitFrontDivision::RefreshFrontFromCode()(*fFrontModel);
}

// Rebuilds the tree on each call, even with a null callback; then only the rebuild happens and the
// result is 0. Nodes are laid out only if the caller gives an outline and the unit has a front
// division. Otherwise the result is the number of nodes visited.
int32_t CabinetUnit::ForEachFrontNode(FrontNodeCallback callback, void* userData, bool flag,
                                      const Extended2DPoly* layoutOutline)
{
    if (!fFrontModel)
        return 0;
    std::unique_ptr<Extended2DPoly> outline =
        layoutOutline && HasFrontDivision() ? std::make_unique<Extended2DPoly>(*layoutOutline) : nullptr;
    FrontNode* root = UnitFrontDivision::RebuildFrontTree()(*fFrontModel, outline.get(), false, flag, 0);
    if (!root || !callback)
        return 0;
    if (outline)
        FrontTreeNodes::LayOut()(*root, *fFrontModel);
    // The walker passes a single context pointer, so the callback, its user data and the running
    // count travel together in this struct.
    struct Visit {
        FrontNodeCallback callback;
        void* userData;
        int32_t count;
    } visit{callback, userData, 0};
    FrontTreeNodes::WalkTree()(
        *root,
        [](FrontNode* node, void* context) {
            auto* v = static_cast<Visit*>(context);
            v->callback(node, v->userData);
            ++v->count;
        },
        &visit);
    return visit.count;
}

// ---- fittings ----

void CabinetUnit::ForEachFitting(FittingCallback callback, void* userData)
{
    FittingList& list = fFittings->GetList();
    // The count is taken once, before the loop, and then serves as the range of indices. The
    // callback must therefore not add or remove fittings.
    const int16_t count = list.CountMatching(FittingList::kAnyCode, FittingList::kAnyId, FittingList::kAnySide);
    for (int16_t i = 0; i < count; ++i)
        callback(list.GetAt(i), userData);
}

bool CabinetUnit::HasPlinthLevellers() const
{
    const FittingRecord* levellers = fFittings->GetList().Find(MakeTag('P', 'L', 'I', 'N'), -6, ' ', 20);
    if (!levellers)
        return false;
    // The two counts are truncated one by one before they are added, so 0.6 and 0.6 give 0 and not
    // 1. The quantity is added as it is, and a sum of 0 means no levellers.
    return std::trunc(levellers->GetLevellerCentreCount()) + std::trunc(levellers->GetLevellerBackCount()) +
               levellers->GetQuantity() >
           0;
}

// ---- scribes ----

void CabinetUnit::ClearFillings() { fFillingsModel->RemoveAllScribes(); }

bool CabinetUnit::HasFillings() const { return fFillingsModel->HasAnyScribe(); }

// ---- unit id text ----

TXString& CabinetUnit::GetUnitIdText(TXString& text) const
{
    const UnitInfos info(*this);
    return FormatUnitIdText(text, info);
}

// The values come from info, but the id and the formula are this unit's own. The caller's text is
// overwritten and returned, so the call can be used inside an expression.
TXString& CabinetUnit::FormatUnitIdText(TXString& text, const IUnitInfos& info) const
{
    UuidValue id;
    GetUnitId(id);
    return text = UnitFormulaExpansion::Expand()(id, info, fUnitIdFormula);
}

// Builds the same text from the records stored with an object, without a live unit. The text is
// cleared first, so an object whose records cannot be read gives an empty one.
TXString& CabinetUnit::GetUnitIdTextOfObject(TXString& text, const CADObject& object)
{
    text = TXString();
    // The settings files are read only for a stored record too short to cover the whole record.
    CarcassRecord record(false);
    TXString unitFormula, partFormula;
    if (!ReadUnitRecordsFromObject(object, &record, &unitFormula, nullptr, true))
        return text;
    const UnitInfos info(record);
    // An object stored without a formula takes the one from ReadIdFormulas. That call fills both
    // formulas, and the part formula is not used here.
    if (unitFormula.IsEmpty())
        ReadIdFormulas(unitFormula, partFormula);
    UuidValue id;
    id.Parse(TXString(record.GetUnitId()));
    return text = UnitFormulaExpansion::Expand()(id, info, unitFormula);
}
