/*
 * Answers small questions about the host document and wraps host objects, going back to the host
 * on each call. The diagnostic texts come from a fixed table and from plain byte shifts. The
 * symbol count walks the library from its root and descends into folders, while the wrappers
 * choose a class from the host's type code. The rendering and zoom queries combine several host
 * values into one answer.
 */
#include "exchange/services/HostDocumentServices.h"

#include <cstdio>

#include "core/text/LocaleTexts.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/VWSelection.h"
#include "hostobjects/records/ZURuraveVivazazu.h"
#include "model/records/UnitObjectRecords.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"
#include "sdk/RenderingSupport.h"

namespace {

struct TypeName {
    int16_t type;
    const char* name;
};

// The codes have gaps, so an entry's index is not its type: code 8 stands at index 6. Entries can
// therefore be added anywhere, but the table has to be searched, not indexed.
constexpr TypeName kTypeNames[] = {
    {0, "termNode"},          {2, "lineNode"},          {3, "boxNode"},
    {4, "ovalNode"},          {5, "polyNode"},          {6, "arcNode"},
    {8, "curveNode"},         {9, "loc3DNode"},         {10, "textNode"},
    {11, "groupNode"},        {12, "qArcNode"},         {13, "rBoxNode"},
    {14, "paintNode"},        {15, "symNode"},          {16, "symDefNode"},
    {17, "locNode"},          {18, "worksheetNode"},    {21, "polylineNode"},
    {22, "picTDNode"},        {24, "xtrdNode"},         {25, "qPolyNode"},
    {29, "layerRefNode"},     {31, "layerNode"},        {34, "sweepNode"},
    {38, "mxtrdNode"},        {40, "meshNode"},         {47, "formatNode"},
    {48, "recordNode"},       {56, "worksheetDummyNode"}, {57, "dataNode"},
    {63, "dimHeaderNode"},    {65, "hatchContainerNode"}, {66, "hatchDefNode"},
    {68, "wallNode"},         {69, "cavityNode"},       {71, "slabNode"},
    {76, "userDataNode"},     {81, "kLightNode"},       {84, "kCSGTreeNode"},
    {86, "kParametricNode"},  {89, "kRoundWallNode"},   {90, "kUndoPlaceholderNode"},
    {92, "kFolderNode"},      {95, "kSolidNode"},       {97, "kMaterialNode"},
};

}  // namespace

TXString GetObjectTypeName(int16_t type)
{
    for (const TypeName& entry : kTypeNames)
        if (entry.type == type)
            return TXString(entry.name);
    char text[16];
    std::snprintf(text, sizeof text, "?? %d", int(type));
    return TXString(text);
}

TXString FourCharCodeToText(uint32_t code)
{
    std::string text;
    // The shift runs 24, 16, 8, 0. For 0x41420043 it yields "A" and "B", then meets the zero byte
    // and stops, so the 0x43 after it is dropped and the text is "AB".
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = char((code >> shift) & 0xFF);
        if (c == '\0')
            break;
        text += c;
    }
    return TXString(std::move(text));
}

// The counter is added to and never reset, which lets the recursion share one total; a caller
// starting a new count must set it to 0 first.
void CountUnitSymbolDefinitionsIn(MCObjectHandle container, int32_t& counter)
{
    IHostDocument& document = Host().Document();
    for (MCObjectHandle member = document.FirstMember(container); member; member = document.NextObject(member)) {
        const int16_t type = document.GetObjectType(member);
        if (type == ObjectType::kSymbolFolder) {
            CountUnitSymbolDefinitionsIn(member, counter);
        } else if (type == ObjectType::kSymbolDefinition) {
            const CADObject definition(member);
            // The two tests are joined by "or", so a definition that passes both still counts
            // once.
            if (ReadUnitRecordsFromObject(definition, nullptr, nullptr, nullptr) || SymbolHoldsUnit(definition))
                ++counter;
        }
    }
}

int32_t CountUnitSymbolDefinitions()
{
    int32_t counter = 0;
    CountUnitSymbolDefinitionsIn(Host().Resources().SymbolLibraryRoot(), counter);
    return counter;
}

// The caller owns the wrapper. Although the pointer is to CADObject, a polygon or group has its
// own derived class behind it, so a type needing such a class gets its own case here.
std::unique_ptr<CADObject> WrapFirstSelectedObject()
{
    const MCObjectHandle first = VWSelection::GetFirstSelected().GetHandle();
    if (!first)
        return nullptr;
    switch (Host().Document().GetObjectType(first)) {
    case ObjectType::kPolygon:
        return std::make_unique<TwoDPoly>(first);
    case ObjectType::kGroup:
        return std::make_unique<CADObjectGroup>(first);
    default:
        return std::make_unique<CADObject>(first);
    }
}

CADSymbol MakeSymbolOfObject(const CADObject* object)
{
    if (!object || !object->GetHandle())
        return CADSymbol(MCObjectHandle(nullptr));
    return CADSymbol(Host().Document().GetSymbolDefinition(object->GetHandle()));
}

void SetObjectClass(const CADObject& object, int32_t classIndex)
{
    Host().Document().SetClassIndex(object.GetHandle(), classIndex);
}

LocaleDecimalPoint::LocaleDecimalPoint() : fPoint(DecimalSeparator()) {}

ZURuraveVivazazu* GetClosetTextures() { return ZURuraveVivazazu::GetInstance(); }

bool DocumentUsesMaterials()
{
    int32_t setting = 0;
    const bool on = Host().Application().GetProgramVariable(ProgramVariable::kRenderingSupport, setting) && setting != 0;
    // Asked in a statement of its own, because placed directly behind the && it would be skipped
    // whenever the setting is off.
    const bool textures = ZURuraveVivazazu::DocumentHasTextures();
    return on && textures;
}

bool IsEmptyCString(const char* text) { return !text || *text == '\0'; }

// Divides the window's pixel width by the pixels its length would take at true size. With 960
// pixels, a resolution of 96 and a length of 5, that is 960 / 480 = 2, a view at twice its size.
double GetViewZoomFactor()
{
    IHostApplication& application = Host().Application();
    const int32_t width = application.GetDrawingWindowPixelWidth();
    if (width <= 0)
        return 0;
    // A screen without a resolution is taken like a window without a length: no zoom to tell.
    const double shown = application.GetScreenResolution() * application.PixelsToLength(width);
    // A zero resolution or a zero length ends here, ahead of the division.
    if (shown == 0)
        return 1;
    return width / shown;
}
