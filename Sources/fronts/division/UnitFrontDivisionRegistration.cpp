/*
 * Makes FrontAufteilungModel the implementation behind the hooks of UnitFrontDivision, whose
 * callers see just a UnitModelBase. The Create hook builds the model; the others take such a model
 * back, cast it to its real type through Division and forward the call. RegisterUnitFrontDivision
 * must therefore run before a hook is used.
 */
#include "fronts/division/UnitFrontDivisionRegistration.h"

#include "fronts/division/FrontAufteilungModel.h"
#include "model/records/UnitFrontDivision.h"

namespace {

// The cast is not checked at run time: a model of another class would be undefined behaviour.
// Models obtained from the Create hook meet this condition.
FrontAufteilungModel& Division(UnitModelBase& model) { return static_cast<FrontAufteilungModel&>(model); }

// Overload for the hooks that take a const model, so they can reach const methods alone.
const FrontAufteilungModel& Division(const UnitModelBase& model)
{
    return static_cast<const FrontAufteilungModel&>(model);
}

}  // namespace

void RegisterUnitFrontDivision()
{
    // The return type is spelled out because make_unique yields a pointer to the derived class,
    // while the hook hands out one to the base. The caller becomes the owner.
    UnitFrontDivision::Create().Register([](CabinetUnit* unit, bool loadDefaults) -> std::unique_ptr<UnitModelBase> {
        return std::make_unique<FrontAufteilungModel>(unit, loadDefaults);
    });
    UnitFrontDivision::Record().Register([](UnitModelBase& model) { return Division(model).GetRecord(); });
    UnitFrontDivision::RootNode().Register([](const UnitModelBase& model) { return Division(model).GetRootNode(); });
    UnitFrontDivision::FrontCode().Register(
        [](const UnitModelBase& model) { return Division(model).GetFrontCode(); });
    UnitFrontDivision::SetFrontCode().Register([](UnitModelBase& model, const TXString& code, bool feetAndInch) {
        Division(model).SetFrontCode(code, feetAndInch);
    });
    UnitFrontDivision::HasSameFrontCode().Register([](const UnitModelBase& model, const UnitModelBase& other) {
        // Both sides go through the cast, so the model compared against must be a
        // FrontAufteilungModel too.
        return Division(model).HasSameFrontCode(Division(other));
    });
    UnitFrontDivision::RebuildFrontTree().Register([](UnitModelBase& model, const Extended2DPoly* outline,
                                                      bool withUnit, bool attachFittings, int32_t mode) {
        // The result of the rebuild goes back to the caller, unlike in the two hooks below, which
        // return nothing.
        return Division(model).RebuildFrontTree(outline, withUnit, attachFittings, mode);
    });
    UnitFrontDivision::StoreTreeAsFrontCode().Register(
        [](UnitModelBase& model) { Division(model).StoreTreeAsFrontCode(); });
    UnitFrontDivision::RefreshFrontFromCode().Register(
        [](UnitModelBase& model) { Division(model).RefreshFrontFromCode(); });
    UnitFrontDivision::FrontProjection().Register(
        [](UnitModelBase& model) { return Division(model).GetFrontProjection(); });
    UnitFrontDivision::ReadRecord().Register(
        [](UnitModelBase& model, DataObject& record) { Division(model).ReadRecord(record); });
    UnitFrontDivision::ReadFrontCodeRecord().Register(
        [](UnitModelBase& model, DataObject& record) { Division(model).ReadFrontCodeRecord(record); });
    UnitFrontDivision::CreateFrontCodeDataObject().Register(
        [](const UnitModelBase& model) { return Division(model).CreateFrontCodeDataObject(); });
}
