#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "HostFixture.h"
#include "core/files/LWFileWriter.h"
#include "hostobjects/objects/CADObject.h"
#include "host/document/HostDrawing.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostResources.h"
#include "tools/MaintenanceCommands.h"
#include "tools/ObjectTreeDump.h"

namespace {

class ObjectTreeDumpTest : public HostFixture {
protected:
    IHostDocument& doc() { return Host().Document(); }
    std::filesystem::path DumpFile() { return std::filesystem::path(env().tempFolder) / "ObjTree1.txt"; }
    static std::string Hex(MCObjectHandle h) { return TXString::Formatted("%lx", (unsigned long)(uintptr_t)h).bytes(); }
    std::string Dump()
    {
        doc().SetSelected(nullptr, false);
        EXPECT_EQ(DumpObjectTreeCommand(), 0);
        return ReadFileBytes(DumpFile());
    }
};

TEST_F(ObjectTreeDumpTest, WritesTheTreeOfTheSelectionIndentedAndOpensIt)
{
    const int32_t doors = Host().Classes().CreateClass("Doors");
    MCObjectHandle definition = Host().Resources().CreateSymbolDefinition("Knob");
    MCObjectHandle inside = doc().CreateLine(WorldPt(0, 0), WorldPt(1, 0));
    doc().AddToContainer(inside, definition);
    MCObjectHandle group = doc().CreateGroup();
    MCObjectHandle symbol = doc().CreateSymbol(definition, WorldPt3(0, 0, 0), 0);
    doc().AddToContainer(symbol, group);
    MCObjectHandle line = doc().CreateLine(WorldPt(0, 0), WorldPt(0, 5));
    doc().SetObjectName(line, "Edge");
    doc().SetClassIndex(line, doors);
    doc().AddToContainer(line, group);
    CuttingListInfo record;
    record.SetArticleNo("A-1");
    CNCInfo nc;
    WriteCuttingListInfo(CADObject(line), record, nc);
    Host().Records().NewDataObject(line, MakeTag('T', 'E', 'S', 'T'), 60);
    doc().SetSelected(group, true);
    MCObjectHandle other = doc().CreateLine(WorldPt(0, 0), WorldPt(2, 0));
    doc().SetSelected(other, true);

    EXPECT_EQ(DumpObjectTreeCommand(), 0);
    const std::string edge = "\tlineNode " + Hex(line) + " [Edge]  <" + std::to_string(doors) + " Doors>";
    const std::string text = ReadFileBytes(DumpFile());
    // The data objects in the order of the object's list: the test tag was attached last, at the head.
    EXPECT_EQ(text, "groupNode " + Hex(group) + "\r\n" +                                      //
                        "\tsymNode " + Hex(symbol) + "\r\n" +                                  //
                        "\t\tsymDefNode " + Hex(definition) + " [Knob]\r\n" +                  //
                        "\t\t\tlineNode " + Hex(inside) + "\r\n" +                             //
                        edge + " DO<TEST> CLI:\"Doors / A-1\"\r\n" +                           //
                        "\r\n" + "lineNode " + Hex(other) + "\r\n\r\n");
    ASSERT_FALSE(env().shellRequests.empty());
    EXPECT_EQ(env().shellRequests.back(), DumpFile().string());
}

TEST_F(ObjectTreeDumpTest, NamesAndRecordsOfTheLine)
{
    host().drawing().RegisterPluginType("LW Frame", {}, nullptr);
    MCObjectHandle frame = Host().PluginObjects().CreatePluginObject("LW Frame", WorldPt(0, 0), 0);
    EXPECT_EQ(ObjectTreeLine(frame, 0), "kParametricNode " + Hex(frame) + " [LW Frame]");
    doc().SetObjectName(frame, "Mine");
    EXPECT_EQ(ObjectTreeLine(frame, 1), "\tkParametricNode " + Hex(frame) + " [Mine]");
    // An "FRCL" object with another record shows the record's tag.
    MCObjectHandle group = doc().CreateGroup();
    MCObjectHandle data = Host().Records().NewDataObject(group, CuttingListInfo::kObjectTag, 44 + 8);
    uint8_t* bytes = Host().Records().GetDataObjectBytes(data);
    std::copy_n("UNIT", 4, bytes + 44);
    EXPECT_EQ(ObjectTreeLine(group, 30), std::string(24, '\t') + "groupNode " + Hex(group) + " FO<UNIT>");
}

TEST_F(ObjectTreeDumpTest, NoSelectionGivesAnEmptyFileAndDeepTreesEndWhole)
{
    WriteFileBytes(DumpFile(), "old");
    EXPECT_EQ(Dump(), "");
    EXPECT_EQ(env().shellRequests.size(), 1u);

    // Thousands of nested groups: no depth ends the walk early; deeper lines keep 24 tabs.
    MCObjectHandle outer = doc().CreateGroup();
    MCObjectHandle at = outer;
    for (int i = 0; i < 3000; ++i) {
        MCObjectHandle inner = doc().CreateGroup();
        doc().AddToContainer(inner, at);
        at = inner;
    }
    MCObjectHandle leaf = doc().CreateLine(WorldPt(0, 0), WorldPt(1, 1));
    doc().AddToContainer(leaf, at);
    doc().SetSelected(outer, true);
    const std::string text = Dump();
    EXPECT_NE(text.find(std::string(24, '\t') + "lineNode " + Hex(leaf) + "\r\n\r\n"), std::string::npos);
    EXPECT_EQ(text.find(std::string(25, '\t')), std::string::npos);
}

}  // namespace
