/*
 * Draws the part from its parametric record and passes its values to the library through
 * interfaces queried from the host. Data also comes the other way: PartInterfaces answers calls
 * about textures, edging and size, and its ApplyBox writes into the same record. Both directions
 * append to the one list behind Calls(), which the script library joins into a string.
 * CustomPartModuleTable and RegisterCustomPartInterfaces are the two ways in from outside.
 */
#include "CustomPartModule.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "LWNCBoards/machinings/ObjectInfoWidgets.h"
#include "interfaces/CompanionInterfaces.h"
#include "interfaces/MaterialInterfaces.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"
#include "sdk/IPluginObjectEvents.h"
#include "sdk/VWCallbackContextGuard.h"

namespace {

const char* const kTypeName = "LW Custom Part";
// Record fields are numbered from 1 in the order of the table's rows, so kBoard is 5 and reads the
// fifth row, "Board".
enum : int16_t { kLength = 1, kWidth, kHeight, kMaterial, kBoard, kEdging, kBoardThickness, kCovering1Thickness,
                 kCovering2Thickness, kEdgeThickness };
constexpr int32_t kMaterialsButton = 30;
const char* const kFieldNames[] = {"Length", "Width", "Height", "Material", "Board", "Edging", "BoardThickness",
                                   "Covering1Thickness", "Covering2Thickness", "EdgeThickness"};

std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

// %g keeps six significant digits and drops trailing zeros: 600 gives "600", 19.5 gives "19.5",
// 1234567 gives "1.23457e+06".
std::string Number(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

MCObjectHandle Record(MCObjectHandle part) { return Host().Records().GetParametricRecord(part); }
double Real(MCObjectHandle part, int16_t field)
{
    double v = 0;
    Host().Records().GetRecordFieldReal(Record(part), field, v);
    return v;
}
TXString Text(MCObjectHandle part, int16_t field) { return Host().Records().GetRecordField(Record(part), field); }

// The part's own interfaces, as the companion module offers them: each call runs under the module's
// context (the caller is the library).
class PartInterfaces : public ICustomPartTextures, public ICustomPartEdging, public ICustomPartReshape {
public:
    explicit PartInterfaces(IHost* context) : fContext(context) {}
    // No reference count is kept here: lifetime belongs to the shared_ptr in
    // RegisterCustomPartInterfaces, and Release never deletes the object.
    int32_t AddRef() override { return 1; }
    int32_t Release() override { return 0; }
    int32_t WriteTextures(MCObjectHandle part, const TextureSettings& s) override
    {
        VWCallbackContextGuard guard(fContext);
        fTextures[part] = s;
        Calls().push_back("textures written: board " + s[kLayerBoard].texture.bytes());
        return 0;
    }
    int32_t ReadTextures(MCObjectHandle part, TextureSettings& s) override
    {
        VWCallbackContextGuard guard(fContext);
        // Tested with count because operator[] would add an entry. A part with no stored textures
        // leaves the caller's settings as they came, and the answer is still 0.
        if (fTextures.count(part))
            s = fTextures[part];
        Calls().push_back("textures read");
        return 0;
    }
    int32_t ReadExtraTexts(MCObjectHandle, PartExtraTexts& t) override
    {
        VWCallbackContextGuard guard(fContext);
        t = {"", "", "", ""};
        Calls().push_back("extra texts read");
        return 0;
    }
    int32_t TakeEdging(MCObjectHandle, const TXString& edging) override
    {
        VWCallbackContextGuard guard(fContext);
        Calls().push_back("edging " + edging.bytes());
        return 0;
    }
    int32_t ReadBox(MCObjectHandle part, CustomPartBox& box, uint8_t&) override
    {
        // The guard is a named local so that it lasts until the return and covers the Real calls,
        // which reach the record through Host().
        VWCallbackContextGuard guard(fContext);
        box = CustomPartBox();
        box.length = Real(part, kLength);
        box.width = Real(part, kWidth);
        box.height = Real(part, kHeight);
        Calls().push_back("box read: " + Number(box.length) + " x " + Number(box.width) + " x " + Number(box.height));
        return 0;
    }
    int32_t ApplyBox(MCObjectHandle part, const CustomPartBox& box, uint8_t& changed) override
    {
        VWCallbackContextGuard guard(fContext);
        // Compared before the two writes below, since afterwards both sides would be equal. With
        // the height unchanged, a length going from 600 to 700 gives 1 and sending 600 again gives
        // 0.
        changed = box.length != Real(part, kLength) || box.height != Real(part, kHeight);
        Host().Records().SetRecordFieldReal(Record(part), kLength, box.length);
        Host().Records().SetRecordFieldReal(Record(part), kHeight, box.height);
        Calls().push_back("box applied: " + Number(box.length) + " x " + Number(box.width) + " x " +
                          Number(box.height) + (changed ? " (changed)" : ""));
        return 0;
    }

private:
    IHost* fContext;
    std::map<MCObjectHandle, TextureSettings> fTextures;
};

std::shared_ptr<ICustomPartCuttingListInfo> LibraryRecords()
{
    return QueryHostInterface<ICustomPartCuttingListInfo>();
}

class CustomPartHandler : public PluginObjectHandler {
public:
    void OnRegenerate(MCObjectHandle part) override
    {
        const double length = Real(part, kLength), width = Real(part, kWidth);
        Host().Document().CreateRectangle(WorldRect(0, 0, length, -width));
        // Queried after the rectangle is drawn, so the part has its geometry even when no such
        // interface is found.
        const std::shared_ptr<ICustomPartCuttingListInfo> records = LibraryRecords();
        if (!records)
            return;
        // Only what the part's parameters say; the rest of the record stays.
        MaterialValues v;
        // "-" and, for thicknesses, -1 mark a value the part does not give. All are preset so that
        // only the fields filled below carry something: an empty Material leaves description at
        // "-", while a Board of "MDF" replaces the mark.
        for (TXString* t : {&v.description, &v.board, &v.covering1, &v.covering2, &v.laminate1, &v.laminate2,
                            &v.laminate3, &v.note, &v.edge})
            *t = "-";
        v.boardThickness = v.covering1Thickness = v.covering2Thickness = v.edgeThickness = -1;
        const auto text = [&](int16_t field, TXString& into) {
            if (const TXString t = Text(part, field); !t.IsEmpty())
                into = t;
        };
        text(kMaterial, v.description);
        text(kBoard, v.board);
        text(kEdging, v.edge);
        // 0 is the table's default and also what Real starts from, so only a positive thickness
        // replaces the -1.
        if (Real(part, kEdgeThickness) > 0)
            v.edgeThickness = Real(part, kEdgeThickness);
        if (Real(part, kBoardThickness) > 0)
            v.boardThickness = Real(part, kBoardThickness);
        records->SetPartDimensions(part, length, width, v);
        Calls().push_back("dimensions set: " + Number(length) + " x " + Number(width));
    }
    void OnWidgetSetUp(MCObjectHandle part, IWidgetProvider* widgets) override
    {
        if (!widgets)
            return;
        for (const char* name : kFieldNames)
            widgets->AddParameterWidget(-1, name);
        AppendObjectButton(part, kMaterialsButton, "Materials...");
    }
    // The material chooser through the library's pane: the values edited are written back into the
    // part (its record, thickness parameters and textures) at the pane's next update.
    void OnButton(MCObjectHandle part, int32_t id) override
    {
        if (id != kMaterialsButton)
            return;
        const auto pane = QueryHostInterface<IProviderMaterialShapePane>();
        if (!pane)
            return;
        // The order matters: the pane needs its part before the button runs the chooser, and the
        // update that writes the values back must come before Deactivate.
        pane->Activate(part, 0);
        pane->OnButton(0, 0);
        pane->UpdateWidgets(MaterialPaneUpdate(), nullptr);
        pane->Deactivate();
        Calls().push_back("materials edited");
    }
};

namespace A = ScriptArgType;

// A row's position is the index Execute receives: 0 for customPartRecord, 1 for customPartCalls.
// The row of null pointers ends the table, which is passed on without a length.
const ScriptFunctionDef kFunctions[] = {
    {"customPartRecord", "custom part", "", 2, 0, 1, {{"part", A::kHandle}, {"RETURN", A::kString}}},
    {"customPartCalls", "custom part", "", 2, 0, 1, {{"RETURN", A::kString}}},
    {nullptr, nullptr, nullptr, 0, 0, 0, {}},
};

class CustomPartLibrary : public ScriptLibraryHandler {
public:
    void Execute(int32_t index, ScriptArgTable& args) override
    {
        // Answered before the library is queried, so the list can be read even without the
        // cutting-list interface. Entries are joined with "; ", as in "textures read; extra texts
        // read".
        if (index == 1) {
            std::string all;
            for (const std::string& c : Calls())
                all += (all.empty() ? "" : "; ") + c;
            args.Result().SetString(all.c_str());
            return;
        }
        const std::shared_ptr<ICustomPartCuttingListInfo> records = LibraryRecords();
        if (!records)
            return;
        double length = 0, width = 0;
        MaterialValues v;
        records->GetPartDimensions(args.Arg(0).GetHandle(), length, width, v);
        const std::string answer = "length " + Number(length) + ", width " + Number(width) + ", material " +
                                   v.description.bytes() + ", board " + v.board.bytes() + ", edging " +
                                   v.edge.bytes() + " " + Number(v.edgeThickness);
        args.Result().SetString(answer.c_str());
    }
};

}  // namespace

const RegistrationTable& CustomPartModuleTable()
{
    // Static because the table keeps plain pointers to both handlers; being constructed before it,
    // they are also destroyed after it.
    static CustomPartHandler part;
    static CustomPartLibrary library;
    static const RegistrationTable table{
        {{kTypeName,
          {{"Length", RecordFieldType::kReal, "600"},
           {"Width", RecordFieldType::kReal, "400"},
           {"Height", RecordFieldType::kReal, "19"},
           {"Material", RecordFieldType::kText, ""},
           {"Board", RecordFieldType::kText, ""},
           {"Edging", RecordFieldType::kText, ""},
           {"BoardThickness", RecordFieldType::kReal, "0"},
           {"Covering1Thickness", RecordFieldType::kReal, "0"},
           {"Covering2Thickness", RecordFieldType::kReal, "0"},
           {"EdgeThickness", RecordFieldType::kReal, "0"}},
          &part}},
        {},
        {},
        {{"CustomPartModule", 1, kFunctions, &library}},
    };
    return table;
}

void RegisterCustomPartInterfaces(IHost* host, std::vector<PluginComponent>& components)
{
    if (!host)
        return;
    // One object serves every call and keeps the host of the first call as its context.
    static const std::shared_ptr<PartInterfaces> part = std::make_shared<PartInterfaces>(host);
    // Each pointer shares ownership with part but is taken through the interface its IID names, so
    // a query gets that interface's view of the one object.
    const struct {
        VWIID iid;
        std::shared_ptr<IVWUnknown> object;
    } offered[] = {{IID_CustomPartTextures, std::shared_ptr<ICustomPartTextures>(part, part.get())},
                   {IID_CustomPartEdging, std::shared_ptr<ICustomPartEdging>(part, part.get())},
                   {IID_CustomPartReshape, std::shared_ptr<ICustomPartReshape>(part, part.get())}};
    for (const auto& o : offered) {
        // The lambda captures this copy by value and so keeps the object alive; offered itself
        // ends with this function.
        std::shared_ptr<IVWUnknown> object = o.object;
        host->RegisterInterface(o.iid, [object]() { return object; });
        components.push_back({EComponentKind::Interface, std::string(o.iid), 0});
    }
}
