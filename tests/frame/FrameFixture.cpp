/*
 * Gives each frame test a fresh program environment on top of the host fixture, and builds the
 * frames, profile symbols and record reads the tests share. A frame is a plug-in object with a
 * path attached, and its profiles are symbols that its record fields refer to by name.
 */
#include "FrameFixture.h"

#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "registration/FrameObjectEvents.h"
#include "sdk/NativePath.h"

namespace fs = std::filesystem;

void FrameFixture::SetUp()
{
    HostFixture::SetUp();
    ResetSingletonRegistry();
    ResetProgramFolders();
    for (const TXString& name : SQLAllTablesList::TableNames())
        RegisterSQLTableClass(name, nullptr);
    const fs::path data = userDir() / "data";
    fs::create_directories(data);
    StoreProgramFolders(NativePath::FromNative(data.string()), NativePath::FolderFromNative(data.string()), false, true);
}

// Singletons go first, while the table classes, program folders and host they may use still stand;
// the host goes last.
void FrameFixture::TearDown()
{
    DestroyAllSingletons();
    ResetSQLTableClasses();
    ReleaseProgramFolders();
    HostFixture::TearDown();
}

void FrameFixture::RegisterFrameType(int fieldCount)
{
    std::vector<PluginFieldSpec> fields = FrameParameterFields();
    // Cuts the list from its end, so 7 keeps the first seven fields at their usual indexes. With
    // no callback registered, tests build a frame by calling the builder themselves.
    fields.resize(size_t(fieldCount));
    d().RegisterPluginType("LW Frame", fields, nullptr);
}

MCObjectHandle FrameFixture::MakeFrame(const std::vector<WorldPt>& points, bool closed)
{
    MCObjectHandle frame = d().CreatePluginObject("LW Frame", WorldPt(0, 0), 0);
    MCObjectHandle path = closed ? d().CreatePolygon() : d().CreatePolyline();
    for (const WorldPt& p : points)
        d().AddVertex(path, p, 0, 0, true);
    d().SetClosed(path, closed);
    d().SetPluginPath(frame, path);
    return frame;
}

// Runs from the origin along the width first, so for 600 x 800 the first edge is the 600 long
// bottom one. Only the path gets the size; the record's fields are left alone.
MCObjectHandle FrameFixture::MakeRectFrame(double width, double height)
{
    return MakeFrame({WorldPt(0, 0), WorldPt(width, 0), WorldPt(width, height), WorldPt(0, height)});
}

MCObjectHandle FrameFixture::MakeProfileSymbol(const TXString& name, double width, double height)
{
    MCObjectHandle symbol = d().CreateSymbolDefinition(name, nullptr);
    // Sections lie behind the frame plane: depth runs to negative y, as the saw bodies take it.
    MCObjectHandle shape = d().CreateRectangle(WorldRect(0, 0, -height, width));
    d().AddToContainer(shape, symbol);
    return symbol;
}

void FrameFixture::SetUpFrameWithPanel()
{
    RegisterFrameType();
    MakeProfileSymbol("Eckig 60x20", 60, 20);
    MakeProfileSymbol("Panel 30", 30, 16);
}

TXString FrameFixture::Field(MCObjectHandle object, int16_t index)
{
    // An object without a record reads as empty text, just like an empty field.
    MCObjectHandle record = d().GetParametricRecord(object);
    return record ? d().GetRecordField(record, index) : TXString();
}

std::vector<std::string> FrameFixture::Texts(MCObjectHandle object)
{
    std::vector<std::string> out;
    // Looks at direct members only; texts inside a group are not found.
    for (MCObjectHandle m = d().FirstMember(object); m; m = d().NextObject(m))
        if (d().GetObjectType(m) == ObjectType::kText)
            out.push_back(d().GetText(m).bytes());
    return out;
}
