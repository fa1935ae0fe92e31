#include "cabinet/object/UnitPluginLibrary.h"

#include <cstring>
#include <map>
#include <string>

#include "cabinet/object/CopyPartMaterialsCommand.h"
#include "cabinet/object/CuttingListScriptFunctions.h"
#include "cabinet/object/DrawingObjectScriptFunctions.h"
#include "cabinet/object/KMPIO.h"
#include "cabinet/object/UnitPluginFunctions.h"
#include "hostobjects/pio/LWBasePIO.h"
#include "materials/DocumentPreparation.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostUnits.h"

namespace {

// ---------------------------------------------------------------------------------------------------
// Reading and writing the slots

using namespace UnitPluginFunctions;

// A handle naming no object of the drawing counts as none.
MCObjectHandle HandleArg(const ScriptArgTable& args, size_t position)
{
    const MCObjectHandle h = args.Arg(position).GetHandle();
    return h && Host().Document().GetObjectType(h) != ObjectType::kNone ? h : nullptr;
}

// Lengths from the model in the script's units: divided by the document's first unit value (none: as is).
double ToDocumentUnits(double value)
{
    double units[4] = {0, 0, 0, 0};
    Host().Units().GetUnitValues(units);
    return units[0] == 0 ? value : value / units[0];
}

// ---------------------------------------------------------------------------------------------------
// Cabinet object functions

void UnitCreate(ScriptArgTable& args)
{
    if (const MCObjectHandle unit = HandleArg(args, 0))
        KMPIO::Create(unit);
}

void UnitSetup(ScriptArgTable& args)
{
    PrepareDocument();
    if (const MCObjectHandle unit = HandleArg(args, 0))
        KMPIO::Setup(unit);
}

void UnitLoadFromPreset(ScriptArgTable& args)
{
    PrepareDocument();
    if (const MCObjectHandle unit = HandleArg(args, 0))
        KMPIO::LoadFromPreset(unit, args.Arg(1).GetLongInt(), TextArg(args, 2));
}

template <class Value>
void SetPropertyOf(ScriptArgTable& args, const Value& value)
{
    if (const MCObjectHandle unit = HandleArg(args, 0))
        KMPIO::SetProperty(unit, args.Arg(1).GetLongInt(), value);
}

void UnitSetStrgProperty(ScriptArgTable& args)
{
    PrepareDocument();
    SetPropertyOf(args, TextArg(args, 2));
}

void UnitSetCoordProperty(ScriptArgTable& args)
{
    PrepareDocument();
    SetPropertyOf(args, args.Arg(2).GetReal());
}

void UnitSetBoolProperty(ScriptArgTable& args)
{
    PrepareDocument();
    SetPropertyOf(args, args.Arg(2).GetBoolean());
}

void UnitSetIntProperty(ScriptArgTable& args)
{
    PrepareDocument();
    SetPropertyOf(args, args.Arg(2).GetInteger());
}

void UnitCharIntProperty(ScriptArgTable& args)
{
    PrepareDocument();
    SetPropertyOf(args, args.Arg(2).GetChar());
}

// Getters start from the value the script passed in: a property no sub-model answers keeps it.
void UnitGetStrgProperty(ScriptArgTable& args)
{
    PrepareDocument();
    const MCObjectHandle unit = HandleArg(args, 0);
    if (!unit || !KMPIO::IsUnit(unit))
        return;
    TXString value = TextArg(args, 2);
    KMPIO::GetProperty(unit, args.Arg(1).GetLongInt(), value);
    args.Arg(2).SetString(value);
}

void UnitGetCoordProperty(ScriptArgTable& args)
{
    PrepareDocument();
    const MCObjectHandle unit = HandleArg(args, 0);
    if (!unit || !KMPIO::IsUnit(unit))
        return;
    double value = args.Arg(2).GetReal();
    KMPIO::GetProperty(unit, args.Arg(1).GetLongInt(), value);
    args.Arg(2).SetReal(ToDocumentUnits(value));
}

void UnitGetBoolProperty(ScriptArgTable& args)
{
    PrepareDocument();
    const MCObjectHandle unit = HandleArg(args, 0);
    if (!unit || !KMPIO::IsUnit(unit))
        return;
    bool value = args.Arg(2).GetBoolean();
    KMPIO::GetProperty(unit, args.Arg(1).GetLongInt(), value);
    args.Arg(2).SetBoolean(value);
}

void UnitGetIntProperty(ScriptArgTable& args)
{
    PrepareDocument();
    const MCObjectHandle unit = HandleArg(args, 0);
    if (!unit || !KMPIO::IsUnit(unit))
        return;
    int16_t value = args.Arg(2).GetInteger();
    KMPIO::GetProperty(unit, args.Arg(1).GetLongInt(), value);
    args.Arg(2).SetInteger(value);
}

void UnitGetCharProperty(ScriptArgTable& args)
{
    PrepareDocument();
    const MCObjectHandle unit = HandleArg(args, 0);
    if (!unit || !KMPIO::IsUnit(unit))
        return;
    char value = args.Arg(2).GetChar();
    KMPIO::GetProperty(unit, args.Arg(1).GetLongInt(), value);
    args.Arg(2).SetChar(value);
}

void UnitSetDimensions(ScriptArgTable& args)
{
    PrepareDocument();
    if (const MCObjectHandle unit = HandleArg(args, 0))
        KMPIO::SetDimensions(unit, args.Arg(1).GetReal(), args.Arg(2).GetReal(), args.Arg(3).GetReal());
}

void UnitGetDimensions(ScriptArgTable& args)
{
    PrepareDocument();
    const MCObjectHandle unit = HandleArg(args, 0);
    if (!unit || !KMPIO::IsUnit(unit))
        return;
    double width = args.Arg(1).GetReal();
    double height = args.Arg(2).GetReal();
    double depth = args.Arg(3).GetReal();
    KMPIO::GetDimensions(unit, width, height, depth);
    args.Arg(1).SetReal(ToDocumentUnits(width));
    args.Arg(2).SetReal(ToDocumentUnits(height));
    args.Arg(3).SetReal(ToDocumentUnits(depth));
}

void UnitSetPolygon(ScriptArgTable& args)
{
    PrepareDocument();
    const MCObjectHandle unit = HandleArg(args, 0);
    const MCObjectHandle polygon = HandleArg(args, 1);
    if (unit && polygon)
        KMPIO::SetPolygon(unit, polygon, args.Arg(2).GetInteger());
}

void UnitSetPolyDetails(ScriptArgTable& args)
{
    PrepareDocument();
    const MCObjectHandle unit = HandleArg(args, 0);
    if (!unit)
        return;
    int16_t codes[8];
    for (size_t i = 0; i < 8; ++i)
        codes[i] = args.Arg(i + 1).GetInteger();
    KMPIO::SetPolygonDetails(unit, codes);
}

void UnitIsUnit(ScriptArgTable& args)
{
    PrepareDocument();
    args.Result().SetBoolean(KMPIO::IsUnit(HandleArg(args, 0)));
}

void UnitResetUUID(ScriptArgTable& args)
{
    PrepareDocument();
    if (const MCObjectHandle unit = HandleArg(args, 0))
        KMPIO::ResetUUID(unit, true);
}

void UnitCacheParameters(ScriptArgTable& args)
{
    const MCObjectHandle object = HandleArg(args, 0);
    if (!object || Host().Document().GetObjectType(object) != ObjectType::kPluginObject)
        return;
    LWPIO(VWObjectHandle(object)).SaveParameters(VWObjectHandle(object));
}

void UnitWhichParmChanged(ScriptArgTable& args)
{
    const MCObjectHandle object = HandleArg(args, 0);
    TXString name;
    if (object && Host().Document().GetObjectType(object) == ObjectType::kPluginObject) {
        bool changed = false;
        LWPIO(VWObjectHandle(object)).FindChangedParameter(VWObjectHandle(object), changed, name);
        if (!changed)
            name = TXString();
    }
    args.Result().SetString(name);
}

// The functions whose families come with later work, and the three that never do anything.
void NoEffect(ScriptArgTable&) {}

// A part name that is no row of the copy dialog copies nothing.
void CopyPartMaterialsScript(ScriptArgTable& args)
{
    const int16_t kind = CopyMaterialsKindOfLabel(args.Arg(0).GetString().c_str());
    args.Result().SetLongInt(kind >= 0 && RunCopyPartMaterials(kind) ? 1 : 0);
}

struct NamedHandler {
    const char* name;
    ScriptHandler handler;
};

// Every function name of the table with its handler, in table order.
constexpr NamedHandler kHandlers[] = {
    {"kmCreateCuttingInfo", KmCreateCuttingInfo},
    {"kmAddCuttingInfo", KmAddCuttingInfo},
    {"kmGetCuttingInfo", KmGetCuttingInfo},
    {"kmSetBoardSize", KmSetBoardSize},
    {"kmSetEdgesSize", KmSetEdgesSize},
    {"kmSetConstructionGroup", KmSetConstructionGroup},
    {"kmGetConstructionGroup", KmGetConstructionGroup},
    {"kmSetComment", KmSetComment},
    {"kmGetComment", KmGetComment},
    {"kmRemCuttingInfo", KmRemCuttingInfo},
    {"kmSetNumber", KmSetNumber},
    {"unitExportCutList", NoEffect},
    {"projGetConstruction", ProjGetConstruction},
    {"projGetProject", ProjGetProject},
    {"projGetProjectID", ProjGetProjectID},
    {"projGetNoOfItems", ProjGetNoOfItems},
    {"projGetItemInfo", ProjGetItemInfo},
    {"projGetInCharge", ProjGetInCharge},
    {"projGetDeliveryDate", ProjGetDeliveryDate},
    {"projGetDeliveryWeek", ProjGetDeliveryWeek},
    {"projGetDeliveryYear", ProjGetDeliveryYear},
    {"projGetCustomerID", ProjGetCustomerID},
    {"projGetCompany", ProjGetCompany},
    {"projGetSalutation", ProjGetSalutation},
    {"projGetFirstName", ProjGetFirstName},
    {"projGetLastName", ProjGetLastName},
    {"projGetZIP", ProjGetZIP},
    {"projGetCity", ProjGetCity},
    {"projGetAddress", ProjGetAddress},
    {"kmCreateKM", NoEffect},
    {"kmSetDescription", KmSetDescription},
    {"kmGetAnzahlDateien", KmGetAnzahlDateien},
    {"kmGetDateiName", KmGetDateiName},
    {"kmDeleteFile", KmDeleteFile},
    {"kmCreatePath", KmCreatePath},
    {"kmHasCLI", KmHasCLI},
    {"kmMopsen", NoEffect},
    {"kmAnfahrtErzeugen", KmAnfahrtErzeugen},
    {"kmInvertPoly", KmInvertPoly},
    {"unitLoadFromPreset", UnitLoadFromPreset},
    {"unitCreate", UnitCreate},
    {"lwCleanDocInteractive", NoEffect},
    {"kmRenumberPoly", KmRenumberPoly},
    {"unitSetStrgProperty", UnitSetStrgProperty},
    {"unitSetCoordProperty", UnitSetCoordProperty},
    {"unitSetBoolProperty", UnitSetBoolProperty},
    {"unitSetDimensions", UnitSetDimensions},
    {"unitSetup", UnitSetup},
    {"unitGetResourcePath", UnitGetResourcePath},
    {"lwShellExecute", LwShellExecute},
    {"unitResetUUID", UnitResetUUID},
    {"unitGetStrgProperty", UnitGetStrgProperty},
    {"unitGetCoordProperty", UnitGetCoordProperty},
    {"unitGetBoolProperty", UnitGetBoolProperty},
    {"unitGetDimensions", UnitGetDimensions},
    {"unitSetIntProperty", UnitSetIntProperty},
    {"unitGetIntProperty", UnitGetIntProperty},
    {"unitCharIntProperty", UnitCharIntProperty},
    {"unitGetCharProperty", UnitGetCharProperty},
    {"unitInitResourcePath", UnitInitResourcePath},
    {"lwCleanDoc", LwCleanDoc},
    {"unitGetDataPath", UnitGetDataPath},
    {"unitIsUnit", UnitIsUnit},
    {"lwImportResources", NoEffect},
    {"unitResPathAvailable", UnitResPathAvailable},
    {"unitGetResSubPath", UnitGetResSubPath},
    {"unitGetDataSubPath", UnitGetDataSubPath},
    {"unitSetPolygon", UnitSetPolygon},
    {"unitSetPolyDetails", UnitSetPolyDetails},
    {"unitCosting", NoEffect},
    {"unitCuttingList", NoEffect},
    {"projImportXML", ProjImportXML},
    {"lwGet8FileNames", LwGet8FileNames},
    {"lwImportOneResource", LwImportOneResource},
    {"unitBoardList", NoEffect},
    {"unitCoveringList", NoEffect},
    {"unitEdgingSingleList", NoEffect},
    {"unitEdgingTotalList", NoEffect},
    {"unitFuncHardwareList", NoEffect},
    {"unitList", NoEffect},
    {"unitMaterials", NoEffect},
    {"lwGetAppPath", LwGetAppPath},
    {"lwGetUserPath", LwGetUserPath},
    {"unitInstructions", NoEffect},
    {"lwDrillingPatterns", LwDrillingPatterns},
    {"lwOpenOneFileDialog", LwOpenOneFileDialog},
    {"lwSaveOneFileDialog", LwSaveOneFileDialog},
    {"unitDocuments", NoEffect},
    {"editCostCenters", NoEffect},
    {"preferencesShop", NoEffect},
    {"editBoards", NoEffect},
    {"editEdgings", NoEffect},
    {"editCoverings", NoEffect},
    {"editFinishings", NoEffect},
    {"importMaterials", NoEffect},
    {"unitGetAppResPath", UnitGetAppResPath},
    {"editHandles", NoEffect},
    {"unitCostingSilent", NoEffect},
    {"unitInstructionsSil", NoEffect},
    {"cliSetID", CliSetID},
    {"cliCreateEmpty", CliCreateEmpty},
    {"cliSetConGroupIndex", CliSetConGroupIndex},
    {"plAdmin", NoEffect},
    {"plClean", PlClean},
    {"plDoSQL", PlDoSQL},
    {"tgSet3DRot", TgSet3DRot},
    {"tgAddDataObject", TgAddDataObject},
    {"tgGetDataObject", TgGetDataObject},
    {"tgRemoveDataObject", TgRemoveDataObject},
    {"tgHasDataObject", TgHasDataObject},
    {"tgGetArcInfo", TgGetArcInfo},
    {"tgResetObject", TgResetObject},
    {"tgAddExtrudePathToGroup", TgAddExtrudePathToGroup},
    {"tgSuspendRedraw", TgSuspendRedraw},
    {"tgResumeRedraw", TgResumeRedraw},
    {"tgIsRotated", TgIsRotated},
    {"tgGetDataObjectVersion", TgGetDataObjectVersion},
    {"tgSetDataObjectVersion", TgSetDataObjectVersion},
    {"tgSetBemassungAttribute", TgSetBemassungAttribute},
    {"tgSetEntityMatrix", TgSetEntityMatrix},
    {"tgGetIntlInfo", TgGetIntlInfo},
    {"tgPreProcessFile", TgPreProcessFile},
    {"tgArcPointRadius", TgArcPointRadius},
    {"unitCacheParameters", UnitCacheParameters},
    {"unitWhichParmChanged", UnitWhichParmChanged},
    {"tgAnsiToMacWinOnly", TgAnsiToMacWinOnly},
    {"tgMacToAnsiWinOnly", TgMacToAnsiWinOnly},
    {"tgLocalToUTF8MacOnly", TgUnchanged},
    {"tgUTF8ToLocalMacOnly", TgUnchanged},
    {"tgGetCurrencyPostfix", TgGetCurrencyPostfix},
    {"tgGetCurrencyPrefix", TgGetCurrencyPrefix},
    {"editUnitGroups", NoEffect},
    {"readQuotingPrefs", ReadQuotingPrefs},
    {"lwRunCompanion", NoEffect},
    {"materialDialog", NoEffect},
    {"copyPartMaterials", CopyPartMaterialsScript},
    // The front commands live with the unit dialogs, which install them.
    {"ChangeFronts", NoEffect},
    {"ExchangeFrontDesign", NoEffect},
};

constexpr int32_t kFunctionNumber = 2;
constexpr uint8_t kFunctionFlag = 0;

}  // namespace

const ScriptFunctionDef* UnitPluginFunctionDefs()
{
    static const std::vector<ScriptFunctionDef> defs = [] {
        std::vector<ScriptFunctionDef> list;
        for (const ScriptFunctionDefinition& f : UnitPluginFunctionTable()) {
            ScriptFunctionDef d{};
            d.name = f.name.c_str();
            d.category = f.category.c_str();
            d.description = f.description.c_str();
            d.number = kFunctionNumber;
            d.flag = kFunctionFlag;
            d.hasResult = f.returnsResult ? 1 : 0;
            for (size_t i = 0; i < f.parameters.size() && i < kScriptParameterEntries; ++i)
                d.parameters[i] = {f.parameters[i].name.c_str(), f.parameters[i].type};
            list.push_back(d);
        }
        list.push_back(ScriptFunctionDef{});
        return list;
    }();
    return defs.data();
}

namespace {
std::map<std::string, ScriptHandler>& RegisteredHandlers()
{
    static std::map<std::string, ScriptHandler> handlers;
    return handlers;
}
}  // namespace

void SetUnitPluginHandler(const char* name, ScriptHandler handler)
{
    if (name && handler)
        RegisteredHandlers()[name] = handler;
    else if (name)
        RegisteredHandlers().erase(name);
}

void RunUnitPluginFunction(const ScriptFunctionDef* table, int32_t index, ScriptArgTable& args)
{
    if (index < 0 || size_t(index) >= ScriptFunctionCount(table))
        return;
    const char* name = table[index].name;
    if (const auto registered = RegisteredHandlers().find(name); registered != RegisteredHandlers().end()) {
        registered->second(args);
        return;
    }
    for (const NamedHandler& entry : kHandlers) {
        if (std::strcmp(entry.name, name) == 0) {
            entry.handler(args);
            return;
        }
    }
}

void RunUnitPluginFunction(int32_t index, ScriptArgTable& args)
{
    RunUnitPluginFunction(UnitPluginFunctionDefs(), index, args);
}
