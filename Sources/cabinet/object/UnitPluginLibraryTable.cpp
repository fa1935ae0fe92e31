#include "cabinet/object/UnitPluginLibrary.h"

#include <map>
#include <sstream>

namespace {

constexpr const char* kCabinetCategory = "lindwerk";
constexpr const char* kCatalogueCategory = "plankett";

// The argument types as the signatures below write them.
const std::map<std::string, int16_t>& TypeCodes()
{
    static const std::map<std::string, int16_t> codes = {
        {"INTEGER", ScriptArgType::kInteger},         {"VAR INTEGER", ScriptArgType::kVarInteger},
        {"LONGINT", ScriptArgType::kLongInt},         {"VAR LONGINT", ScriptArgType::kVarLongInt},
        {"REAL", ScriptArgType::kReal},               {"VAR REAL", ScriptArgType::kVarReal},
        {"COORD", ScriptArgType::kCoordinate},        {"BOOLEAN", ScriptArgType::kBoolean},
        {"VAR BOOLEAN", ScriptArgType::kVarBoolean},  {"STRING", ScriptArgType::kString},
        {"VAR STRING", ScriptArgType::kVarString},    {"CHAR", ScriptArgType::kChar},
        {"VAR CHAR", ScriptArgType::kVarChar},        {"CHARS", ScriptArgType::kDynCharArray},
        {"VAR CHARS", ScriptArgType::kVarDynCharArray},  {"HANDLE", ScriptArgType::kHandle},
        {"VAR HANDLE", ScriptArgType::kVarHandle},
    };
    return codes;
}

std::string Trim(const std::string& s)
{
    const size_t b = s.find_first_not_of(' ');
    const size_t e = s.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// "a, b: REAL; c: VAR STRING" and an optional result type: the parameter entries in order, the result
// last under the name "RETURN". A type the table does not know is a programming error caught by the tests.
std::vector<ScriptFunctionParameter> Signature(const std::string& parameters, const std::string& result = {})
{
    std::vector<ScriptFunctionParameter> list;
    std::stringstream groups(parameters);
    std::string group;
    while (std::getline(groups, group, ';')) {
        const size_t colon = group.find(':');
        if (colon == std::string::npos)
            continue;
        const auto code = TypeCodes().find(Trim(group.substr(colon + 1)));
        const int16_t type = code == TypeCodes().end() ? int16_t(0) : code->second;
        std::stringstream names(group.substr(0, colon));
        std::string name;
        while (std::getline(names, name, ','))
            list.push_back({Trim(name), type});
    }
    if (!result.empty()) {
        const auto code = TypeCodes().find(result);
        list.push_back({kScriptResultName, code == TypeCodes().end() ? int16_t(0) : code->second});
    }
    return list;
}

ScriptFunctionDefinition Fn(const char* name, std::vector<ScriptFunctionParameter> parameters,
                            const char* description = "", const char* category = kCabinetCategory)
{
    ScriptFunctionDefinition f;
    f.name = name;
    f.category = category;
    f.description = description;
    f.returnsResult = !parameters.empty() && parameters.back().name == kScriptResultName;
    f.parameters = std::move(parameters);
    return f;
}

const char* const kTextConversionWindows =
    "The function converts a string from Windows encoding to Mac encoding, on Windows only. (No conversion is done on Mac.)";
const char* const kTextConversionMac =
    "The function converts a string from Mac encoding to Windows encoding, on Windows only. (No conversion is done on Mac.)";

}  // namespace

const std::vector<ScriptFunctionDefinition>& UnitPluginFunctionTable()
{
    static const std::vector<ScriptFunctionDefinition> table = {
        // Cutting-list records.
        Fn("kmCreateCuttingInfo", Signature("object: HANDLE; cli: VAR HANDLE; prefs: STRING")),
        Fn("kmAddCuttingInfo", Signature("object: HANDLE; cli: HANDLE")),
        Fn("kmGetCuttingInfo", Signature("object: HANDLE; cli: VAR HANDLE")),
        Fn("kmSetBoardSize", Signature("cli: HANDLE; width, length, thickness: REAL")),
        Fn("kmSetEdgesSize", Signature("cli: HANDLE; edge1, edge2, edge3, edge4: REAL")),
        Fn("kmSetConstructionGroup", Signature("cli: HANDLE; constructionGroup: STRING")),
        Fn("kmGetConstructionGroup", Signature("cli: HANDLE; constructionGroup: VAR STRING")),
        Fn("kmSetComment", Signature("cli: HANDLE; comment: STRING")),
        Fn("kmGetComment", Signature("cli: HANDLE; comment: VAR STRING")),
        Fn("kmRemCuttingInfo", Signature("object: HANDLE")),
        Fn("kmSetNumber", Signature("cli: HANDLE; number: LONGINT")),
        Fn("unitExportCutList", Signature("pathToEF, outPath: STRING; unitsOnly: BOOLEAN; erc: VAR INTEGER")),
        // Project data.
        Fn("projGetConstruction", Signature("result: VAR STRING")),
        Fn("projGetProject", Signature("result: VAR STRING")),
        Fn("projGetProjectID", Signature("result: VAR STRING")),
        Fn("projGetNoOfItems", Signature("result: VAR INTEGER")),
        Fn("projGetItemInfo", Signature("ipos: INTEGER; posnr, anzahl, bezeichnung: VAR STRING")),
        Fn("projGetInCharge", Signature("result: VAR STRING")),
        Fn("projGetDeliveryDate", Signature("result: VAR STRING")),
        Fn("projGetDeliveryWeek", Signature("result: VAR STRING")),
        Fn("projGetDeliveryYear", Signature("result: VAR STRING")),
        Fn("projGetCustomerID", Signature("result: VAR STRING")),
        Fn("projGetCompany", Signature("result: VAR STRING")),
        Fn("projGetSalutation", Signature("result: VAR STRING")),
        Fn("projGetFirstName", Signature("result: VAR STRING")),
        Fn("projGetLastName", Signature("result: VAR STRING")),
        Fn("projGetZIP", Signature("result: VAR STRING")),
        Fn("projGetCity", Signature("result: VAR STRING")),
        Fn("projGetAddress", Signature("result: VAR STRING")),
        // The rest in the host's order.
        Fn("kmCreateKM", Signature("Name: STRING; X: STRING; Y, Z: COORD; h: HANDLE")),
        Fn("kmSetDescription", Signature("cli: HANDLE; description: STRING")),
        Fn("kmGetAnzahlDateien", Signature("folderName: STRING; anzahlDateien: VAR INTEGER")),
        Fn("kmGetDateiName", Signature("folderName: STRING; dateiNummer: INTEGER; dateiName: VAR STRING")),
        Fn("kmDeleteFile", Signature("pathToFile: STRING")),
        Fn("kmCreatePath", Signature("pathToFile: STRING")),
        Fn("kmHasCLI", Signature("object: HANDLE", "BOOLEAN")),
        Fn("kmMopsen", Signature("resourceFolder: STRING; resourceTyp: INTEGER", "STRING")),
        Fn("kmAnfahrtErzeugen", Signature("pathObj: VAR HANDLE; anfahrt: REAL; newAnfahrAnweisungIndex: INTEGER; "
                                          "abfahrt: REAL; newAbfahrAnweisungIndex: INTEGER; "
                                          "isPolyClosed, isPolyClockWise: BOOLEAN")),
        Fn("kmInvertPoly", Signature("pathObj: VAR HANDLE; isPolyClosed: BOOLEAN")),
        Fn("unitLoadFromPreset", Signature("unit pio: HANDLE; propertyID: LONGINT; presetPath: STRING")),
        Fn("unitCreate", Signature("unit pio: HANDLE")),
        Fn("lwCleanDocInteractive", Signature(""), "Not used"),
        Fn("kmRenumberPoly", Signature("pathObj: VAR HANDLE; isPolyClosed: BOOLEAN")),
        Fn("unitSetStrgProperty", Signature("unitpio: HANDLE; propertyID: LONGINT; propertyValue: STRING")),
        Fn("unitSetCoordProperty", Signature("unitpio: HANDLE; propertyID: LONGINT; propertyValue: COORD")),
        Fn("unitSetBoolProperty", Signature("unitpio: HANDLE; propertyID: LONGINT; propertyValue: BOOLEAN")),
        Fn("unitSetDimensions", Signature("unitpio: HANDLE; width, height, depth: COORD")),
        Fn("unitSetup", Signature("unitpio: HANDLE")),
        Fn("unitGetResourcePath", Signature("", "STRING")),
        Fn("lwShellExecute", Signature("s: STRING")),
        Fn("unitResetUUID", Signature("unitpio: HANDLE")),
        Fn("unitGetStrgProperty", Signature("unitpio: HANDLE; propertyID: LONGINT; propertyValue: VAR STRING")),
        Fn("unitGetCoordProperty", Signature("unitpio: HANDLE; propertyID: LONGINT; propertyValue: VAR REAL")),
        Fn("unitGetBoolProperty", Signature("unitpio: HANDLE; propertyID: LONGINT; propertyValue: VAR BOOLEAN")),
        Fn("unitGetDimensions", Signature("unitpio: HANDLE; width, height, depth: VAR REAL")),
        Fn("unitSetIntProperty", Signature("unitpio: HANDLE; propertyID: LONGINT; propertyValue: INTEGER")),
        Fn("unitGetIntProperty", Signature("unitpio: HANDLE; propertyID: LONGINT; propertyValue: VAR INTEGER")),
        Fn("unitCharIntProperty", Signature("unitpio: HANDLE; propertyID: LONGINT; propertyValue: CHAR")),
        Fn("unitGetCharProperty", Signature("unitpio: HANDLE; propertyID: LONGINT; propertyValue: VAR CHAR")),
        Fn("unitInitResourcePath", Signature("", "BOOLEAN")),
        Fn("lwCleanDoc", Signature("")),
        Fn("unitGetDataPath", Signature("", "STRING")),
        Fn("unitIsUnit", Signature("unitpio: HANDLE", "BOOLEAN")),
        Fn("lwImportResources", Signature("importMode: INTEGER; importOneResource: BOOLEAN")),
        Fn("unitResPathAvailable", Signature("", "BOOLEAN")),
        Fn("unitGetResSubPath", Signature("folderID: LONGINT", "STRING")),
        Fn("unitGetDataSubPath", Signature("folderID: LONGINT", "STRING")),
        Fn("unitSetPolygon", Signature("unitpio: HANDLE; polygon: HANDLE; asViewedFrom: INTEGER")),
        Fn("unitSetPolyDetails", Signature("unitpio: HANDLE; kindSegment1, kindSegment2, kindSegment3, kindSegment4, "
                                           "kindSegment5, kindSegment6, kindSegment7, kindSegment8: INTEGER")),
        Fn("unitCosting", Signature("")),
        Fn("unitCuttingList", Signature("")),
        Fn("projImportXML", Signature("xmlFilePath: STRING")),
        Fn("lwGet8FileNames", Signature("path: STRING; index: INTEGER; fileName1, fileName2, fileName3, fileName4, "
                                        "fileName5, fileName6, fileName7, fileName8: VAR STRING"),
           "Get 8 file names from the directory."),
        Fn("lwImportOneResource", Signature("importMode: INTEGER; resourceName: STRING", "HANDLE")),
        Fn("unitBoardList", Signature("")),
        Fn("unitCoveringList", Signature("")),
        Fn("unitEdgingSingleList", Signature("")),
        Fn("unitEdgingTotalList", Signature("")),
        Fn("unitFuncHardwareList", Signature("")),
        Fn("unitList", Signature("")),
        Fn("unitMaterials", Signature("")),
        Fn("lwGetAppPath", Signature("", "STRING"),
           "Get the application path of Vectorworks\n(Similar to VSís GetFolderPath(1) but returns UNIX/POSIX paths on Mac)"),
        Fn("lwGetUserPath", Signature("", "STRING"),
           "Get the user path of Vectorworks\n(Similar to VSís GetFolderPath(12) but returns UNIX/POSIX paths on Mac)"),
        Fn("unitInstructions", Signature("")),
        Fn("lwDrillingPatterns", Signature("fileName, path, defaultComment: STRING", "BOOLEAN"),
           "Create the drilling pattern index file from a directory"),
        Fn("lwOpenOneFileDialog", Signature("title, defaultName, extension, filter: STRING", "STRING"),
           "Show the open file dialog to get one file name from the user"),
        Fn("lwSaveOneFileDialog", Signature("title, defaultName, extension, filter: STRING", "STRING"),
           "Show the save file dialog to get one file name from the user"),
        Fn("unitDocuments", Signature("name: VAR STRING; createQuote: VAR BOOLEAN; quoteTemplate: VAR STRING; "
                                      "overwriteWS, showWS, perUnitDocument: VAR BOOLEAN")),
        Fn("editCostCenters", Signature("")),
        Fn("preferencesShop", Signature("")),
        Fn("editBoards", Signature("")),
        Fn("editEdgings", Signature("")),
        Fn("editCoverings", Signature("")),
        Fn("editFinishings", Signature("")),
        Fn("importMaterials", Signature("")),
        Fn("unitGetAppResPath", Signature("", "STRING")),
        Fn("editHandles", Signature("")),
        Fn("unitCostingSilent", Signature("unitpio: HANDLE; name, constructionGroup, basisLabor: STRING; costingPrefs: LONGINT")),
        Fn("unitInstructionsSil", Signature("unitpio: HANDLE; name, constructionGroup, basisLabor: STRING; costingPrefs: LONGINT")),
        Fn("cliSetID", Signature("cli: HANDLE; id: STRING")),
        Fn("cliCreateEmpty", Signature("h: HANDLE; cli: VAR HANDLE")),
        Fn("cliSetConGroupIndex", Signature("h: HANDLE; cgindex: LONGINT")),
        Fn("plAdmin", Signature(""), "", kCatalogueCategory),
        Fn("plClean", Signature(""), "", kCatalogueCategory),
        Fn("plDoSQL", Signature("id: STRING"), "", kCatalogueCategory),
        Fn("tgSet3DRot", Signature("h: HANDLE; xAngle, yAngle, zAngle, xDistance, yDistance, zDistance: REAL")),
        Fn("tgAddDataObject", Signature("h: HANDLE; type: STRING; version: LONGINT; data: CHARS")),
        Fn("tgGetDataObject", Signature("h: HANDLE; type: STRING; version: VAR LONGINT; data: VAR CHARS")),
        Fn("tgRemoveDataObject", Signature("h: HANDLE; type: STRING")),
        Fn("tgHasDataObject", Signature("h: HANDLE; type: STRING; result: VAR BOOLEAN")),
        Fn("tgGetArcInfo", Signature("h: HANDLE; startAngle, sweepAngle, centerX, centerY, radiusX, radiusY: VAR REAL")),
        Fn("tgResetObject", Signature("h: HANDLE")),
        Fn("tgAddExtrudePathToGroup", Signature("nurbsCurve: HANDLE; profile: HANDLE")),
        Fn("tgSuspendRedraw", Signature("")),
        Fn("tgResumeRedraw", Signature("")),
        Fn("tgIsRotated", Signature("h: HANDLE; result: VAR BOOLEAN")),
        Fn("tgGetDataObjectVersion", Signature("h: HANDLE; type: STRING; version: VAR LONGINT")),
        Fn("tgSetDataObjectVersion", Signature("h: HANDLE; type: STRING; version: LONGINT")),
        Fn("tgSetBemassungAttribute", Signature("h: HANDLE")),
        Fn("tgSetEntityMatrix", Signature("h: HANDLE; x1, y1, z1, x2, y2, z2, x3, y3, z3: REAL")),
        Fn("tgGetIntlInfo", Signature("result, result2: VAR STRING")),
        Fn("tgPreProcessFile", Signature("result: VAR STRING")),
        Fn("tgArcPointRadius", Signature("polyLine: HANDLE; arcPointIndex: INTEGER; arcRadius: VAR REAL")),
        Fn("unitCacheParameters", Signature("unitpio: HANDLE")),
        Fn("unitWhichParmChanged", Signature("unitpio: HANDLE", "STRING")),
        Fn("tgAnsiToMacWinOnly", Signature("text: STRING", "STRING"), kTextConversionWindows),
        Fn("tgMacToAnsiWinOnly", Signature("text: STRING", "STRING"), kTextConversionMac),
        Fn("tgLocalToUTF8MacOnly", Signature("text: STRING", "STRING"),
           "The function converts a string from Mac encoding to UTF-8 encoding, on Mac only. (No conversion is done on Windows.)"),
        Fn("tgUTF8ToLocalMacOnly", Signature("text: STRING", "STRING"),
           "The function converts a string from UTF-8 encoding to Mac encoding, on Mac only. (No conversion is done on Windows.)"),
        Fn("tgGetCurrencyPostfix", Signature("", "STRING"), "Get currency postfix as defined by current system locale."),
        Fn("tgGetCurrencyPrefix", Signature("", "STRING"), "Get currency prefix as defined by current system locale."),
        Fn("editUnitGroups", Signature("")),
        Fn("readQuotingPrefs", Signature("cashDisount, discount, salesTax: VAR REAL")),
        Fn("lwRunCompanion", Signature("", "LONGINT"),
           "Starts the companion program, waits for it and shows the files it reports; answers its result code (1 no error)."),
        Fn("materialDialog", Signature("variant: LONGINT; folder: STRING", "STRING"),
           "Runs the material chooser of companion objects (0 every section, 1 board, 2 board and coverings) on the "
           "favourites folder; answers the values chosen, \"cancelled\" or \"no interface\"."),
        Fn("copyPartMaterials", Signature("part: STRING", "LONGINT"),
           "Copies the materials of the part (a row of the copy dialog, \"Left unit side\") of the one selected "
           "cabinet to the part kinds ticked in the copy dialog; answers 1 when the cabinet changed, else 0."),
        Fn("ChangeFronts", Signature(""),
           "Changes the chosen groups of front settings on every door, drawer and blind front of the selected "
           "cabinets, as the menu command of that name does."),
        Fn("ExchangeFrontDesign", Signature(""),
           "Gives every selected cabinet one stored front design, as the menu command of that name does."),
    };
    return table;
}
