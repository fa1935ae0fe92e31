// DYNALOG exchange files in the headless host: the point and cut-to-length values, the machinings'
// placement, the object's cache records, the part classes, the fittings' library rows, the reader, the
// object's regeneration and its palette.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "DialogsFixture.h"
#include "DialogLook.h"
#include "FileSizeLimit.h"
#include "exchange/dynalog/BXFCache.h"
#include "exchange/dynalog/BXFClassDictionary.h"
#include "exchange/dynalog/BXFReader.h"
#include "exchange/dynalog/DynalogImport.h"
#include "exchange/dynalog/DynalogPathsDialog.h"
#include "host/document/HostDrawing.h"
#include "host/xml/HostXMLFile.h"
#include "registration/DynalogObjectEvents.h"
#include "sdk/IHostPluginObjects.h"
#include "core/settings/HostInformation.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "ui/Driver.h"
#include "ui/ObjectInfoPalette.h"

namespace {

XMLElement Element(const std::string& xml)
{
    XMLElement root;
    EXPECT_TRUE(hostxml::Parse(xml, root)) << xml;
    return root;
}

std::string Text(const WorldPt3& p)
{
    auto n = [](double v) { return TXString::FromDouble(v + 0.0).bytes(); };  // no "-0"
    return "(" + n(p.x) + "," + n(p.y) + "," + n(p.z) + ")";
}

std::string Axis(const TransformMatrix& m, int i) { return Text(m.Axis(i)); }

class DynalogTest : public DialogsFixture {
protected:
    void SetUp() override
    {
        DialogsFixture::SetUp();
        const std::filesystem::path libraries = programDir() / "Libraries" / "lw" / "Blum DYNALOG";
        std::filesystem::create_directories(libraries);
        std::filesystem::copy(SourceDir() / "data" / "Libraries" / "lw" / "Blum DYNALOG", libraries,
                              std::filesystem::copy_options::recursive);
        std::vector<PluginComponent> components;
        RegisterTable(RegistrationTable{{DynalogObjectRow()}, {}, {}, {}}, components);
        // The registration ran as a command of its own, which let the folders go.
        ResetProgramFolders();
        SetUpProgramFolders();
    }

    hostdoc::HostDrawing& d() { return host().drawing(); }
    ui::ObjectInfoPalette& palette() { return userInterface().palette(); }

    // A file of the user folder, as a path text.
    TXString WriteBxf(const std::string& name, const std::string& xml)
    {
        WriteFileBytes(userDir() / name, xml);
        return NativePath::FromNative((userDir() / name).string());
    }
    MCObjectHandle Place(const TXString& path, const TXString& fileName = TXString())
    {
        MCObjectHandle h = d().CreatePluginObject(kDynalogObjectName, WorldPt(0, 0), 0);
        EXPECT_TRUE(h);
        d().SetRecordField(d().GetParametricRecord(h), kDynalogFieldFileName, fileName);
        d().SetRecordField(d().GetParametricRecord(h), kDynalogFieldPath, path);
        d().ResetObject(h);
        return h;
    }
    std::string Field(MCObjectHandle h, int16_t index) { return d().GetRecordField(d().GetParametricRecord(h), index).bytes(); }
    std::vector<std::string> PartNames(MCObjectHandle h)
    {
        BXFCache cache(h, kBXFPartNamesCache);
        cache.Load();
        std::vector<std::string> names;
        for (const TXString& name : cache.GetList())
            names.push_back(name.bytes());
        return names;
    }
    // The members of a container by type, one letter each: e extrude, s solid, g group, t text.
    std::string Kinds(MCObjectHandle container)
    {
        std::string kinds;
        for (MCObjectHandle m = d().FirstMember(container); m; m = d().NextObject(m)) {
            switch (d().GetObjectType(m)) {
            case ObjectType::kExtrude: kinds += 'e'; break;
            case ObjectType::kSolidResult: kinds += 's'; break;
            case ObjectType::kGroup: kinds += 'g'; break;
            case ObjectType::kText: kinds += 't'; break;
            default: kinds += '?'; break;
            }
        }
        return kinds;
    }
    // Run-log lines holding the text: those of the runs ended (a regeneration is a run of its own) and
    // those of the run log now.
    size_t LogLines(const std::string& text)
    {
        size_t n = 0;
        const std::string written = ReadFileBytes(userDir() / "LWLog.txt");
        for (size_t at = written.find(text); at != std::string::npos; at = written.find(text, at + 1))
            ++n;
        if (LWLogger::HasInstance()) {
            LWLogger& log = LWLogger::Instance();
            for (int32_t i = 0; i < log.CountEntries(); ++i)
                n += log.GetEntry(size_t(i)).GetText().bytes().find(text) != std::string::npos;
        }
        return n;
    }
    // The object's members: the bodies' group, then the articles' group.
    MCObjectHandle Bodies(MCObjectHandle h) { return d().FirstMember(h); }
    MCObjectHandle Plain(MCObjectHandle h) { return d().GetAttachedGroup(h); }
    size_t CacheRecords(MCObjectHandle h, const char* name)
    {
        size_t n = 0;
        for (MCObjectHandle a = d().FirstAuxObject(h); a; a = d().NextObject(a))
            if (d().GetDataObjectTag(a) == BXFCache::kTag) {
                BXFCache probe(nullptr, name);
                const uint8_t* bytes = d().GetDataObjectBytes(a);
                const uint32_t length = uint32_t(bytes[48]) << 24 | bytes[49] << 16 | bytes[50] << 8 | bytes[51];
                n += std::string(reinterpret_cast<const char*>(bytes + 52), length) == name;
            }
        return n;
    }
};

std::string Part(const std::string& part, const std::string& element, const std::string& body)
{
    return "<" + part + "><" + element + ">" + body + "</" + element + "></" + part + ">";
}

std::string Cuboid(const std::string& extra = std::string())
{
    return "<Quader><Position X='0' Y='0' Z='0'/><PunktC X='600' Y='400' Z='0'/><Hoehe>19</Hoehe>" + extra +
           "</Quader>";
}

std::string Document(const std::string& parts) { return "<DYNALOG>" + parts + "</DYNALOG>"; }

TEST_F(DynalogTest, PointsReadTheCConversionAndTheReferenceFlagIgnoringCase)
{
    struct Case {
        const char* xml;
        const char* point;
        uint32_t relative;
    } cases[] = {
        {"<P X='12.5' Y='-3' Bezug='a'/>", "(12.5,-3,0)", 0},
        {"<P X='1,5' Y=' 2e1' Z='abc' Bezug='A'/>", "(1,20,0)", 0},
        {"<P X='1e999' Y='nan' Z='7mm' Bezug='B'/>", "(0,0,7)", 1},
        {"<P/>", "(0,0,0)", 1},
    };
    for (const Case& c : cases) {
        BXFPoint p;
        p.Read(Element(c.xml));
        EXPECT_EQ(Text(p.ToWorld()), c.point) << c.xml;
        EXPECT_EQ(p.relative, c.relative) << c.xml;
    }
    BXFAblaengen cut;
    cut.Read(Element("<Ablaengen ReferenzX='10' ReferenzY='0' ReferenzZ='5' LaengeZ='700'/>"));
    EXPECT_EQ(cut.GetReference(), 15);
    EXPECT_EQ(Text(cut.GetLength().ToWorld()), "(0,0,700)");
}

TEST_F(DynalogTest, OrientationFramesAndTheirFallbackToTheIdentity)
{
    struct Case {
        BXFPoint direction;
        const char* u;
        const char* v;
        const char* w;
    } cases[] = {
        {{1, 0, 0}, "(0,-1,0)", "(0,0,-1)", "(1,0,0)"},    // reference (0, -1, 0): drills along x
        {{-1, 0, 0}, "(0,-1,0)", "(0,0,1)", "(-1,0,0)"},
        {{0, 0, 1}, "(1,0,0)", "(0,1,0)", "(0,0,1)"},
        {{0, 0, 0}, "(1,0,0)", "(0,1,0)", "(0,0,1)"},      // no frame: the identity, along +z
        {{0, 0, -2}, "(1,0,0)", "(0,-1,0)", "(0,0,-1)"},
    };
    for (const Case& c : cases) {
        const TransformMatrix m = MakeOrientationMatrix(c.direction, BXFPoint(5, 6, 7));
        EXPECT_EQ(Axis(m, 0) + Axis(m, 1) + Axis(m, 2), std::string(c.u) + c.v + c.w) << Text(c.direction.ToWorld());
        EXPECT_EQ(Text(m.Offset()), "(5,6,7)");
    }

    // A dado whose second point lies on its orientation line, or equals its position, stands unturned.
    for (const BXFPoint& second : {BXFPoint(10, 10, 5), BXFPoint(10, 10, 0)}) {
        BXFDado dado;
        dado.Set(BXFPoint(10, 10, 0), BXFPoint(0, 0, 1), second, 5, 4);
        const TransformMatrix m = dado.Placement(BXFPoint(1, 2, 3));
        EXPECT_EQ(Axis(m, 0) + Axis(m, 1) + Axis(m, 2) + Text(m.Offset()), "(1,0,0)(0,1,0)(0,0,1)(11,12,3)");
    }
    BXFDado groove;
    groove.Set(BXFPoint(0, 0, 0), BXFPoint(0, 0, -1), BXFPoint(0, 100, 0), 8, 4);
    const TransformMatrix m = groove.Placement(BXFPoint());
    EXPECT_EQ(Axis(m, 1) + Axis(m, 2), "(0,1,0)(0,0,-1)");  // runs along +y, cuts down
}

TEST_F(DynalogTest, FilletEdgesByLetterOnCuboidsAndPrisms)
{
    const BXFPoint c1(0, 0, 0), c2(600, 400, 0);
    EXPECT_EQ(Text(BXFFillet::GetCuboidCorner("A", c1, c2, 19)), "(0,400,0)");
    EXPECT_EQ(Text(BXFFillet::GetCuboidCorner("E", c1, c2, 19)), "(0,400,19)");
    EXPECT_EQ(Text(BXFFillet::GetCuboidCorner("a", c1, c2, 19)), "(0,400,0)");
    EXPECT_EQ(Text(BXFFillet::GetCuboidCorner("X", c1, c2, 19)), "(0,0,0)");
    EXPECT_EQ(Text(BXFFillet::GetCuboidSideDirection("A", c1, c2, 19)), "(0,-1,0)");

    struct Case {
        const char* edge;
        const char* from;
        const char* to;
        const char* side;
    } cases[] = {
        {"AE", "(0,400,0)", "(0,400,19)", "(0,-1,0)"},
        {"BC", "(0,0,0)", "(600,0,0)", "(0,1,0)"},     // the side runs along the edge; B is a lower letter
        {"EF", "(0,400,19)", "(0,0,19)", "(0,0,-1)"},  // ... E an upper one
        {"B", "(0,0,0)", "(0,0,0)", "(0,1,0)"},        // one letter names no edge
        {"BB", "(0,0,0)", "(0,0,0)", "(1,0,0)"},        // a letter twice names a point: the side keeps its way
        {"GG", "(600,0,19)", "(600,0,19)", "(0,1,0)"},
    };
    for (const Case& c : cases) {
        BXFFillet fillet;
        fillet.Read(Element(std::string("<Verrundung Kante='") + c.edge + "' Radius='3'/>"));
        WorldPt3 p1, p2, side;
        fillet.Edge(c1, c2, BXFPoints(), 19, p1, p2, side);
        EXPECT_EQ(Text(p1) + Text(p2) + Text(side), std::string(c.from) + c.to + c.side) << c.edge;
    }

    // A prism's letters run from its last outline point; lower-case letters are past its top.
    const BXFPoints outline = {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}};
    EXPECT_EQ(Text(BXFFillet::GetPolygonVertex("A", outline, 19)), "(100,50,0)");
    EXPECT_EQ(Text(BXFFillet::GetPolygonVertex("B", outline, 19)), "(0,0,0)");
    EXPECT_EQ(Text(BXFFillet::GetPolygonVertex("D", outline, 19)), "(100,50,19)");
    EXPECT_EQ(Text(BXFFillet::GetPolygonVertex("a", outline, 19)), "(100,0,19)");
    EXPECT_EQ(Text(BXFFillet::GetPolygonVertex("", outline, 19)), "(100,50,0)");
    EXPECT_EQ(Text(BXFFillet::GetPolygonVertex("A", BXFPoints(), 19)), "(0,0,0)");
}

TEST_F(DynalogTest, FilletOnAPrismLiesAlongEachOfItsEdges)
{
    // Three-sided prism: A, B, C are the foot of the last, first and second outline points; D, E, F above them.
    const BXFPoints outline = {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}};
    struct Case {
        const char* edge;
        const char* axes;  // u, v, w (w along the edge), then the origin
    } cases[] = {
        {"EB", "(0,1,0)(1,0,0)(0,0,-1)(0,0,19)"},
        {"FC", "(-1,0,0)(0,1,0)(0,0,-1)(100,0,19)"},  // the last top letter: its side closes the top ring
        {"BE", "(0,-1,0)(1,0,0)(0,0,1)(0,0,0)"},
        {"CF", "(1,0,0)(0,1,0)(0,0,1)(100,0,0)"},
        {"EF", "(0,-1,0)(0,0,-1)(1,0,0)(0,0,19)"},
        {"FD", "(1,0,0)(0,0,-1)(0,1,0)(100,0,19)"},  // top edges turn alike
    };
    for (const Case& c : cases) {
        BXFFillet fillet;
        fillet.Read(Element(std::string("<Verrundung Kante='") + c.edge + "' Radius='3'/>"));
        const TransformMatrix m = fillet.Placement(BXFPoint(), BXFPoint(), outline, 19);
        EXPECT_EQ(Axis(m, 0) + Axis(m, 1) + Axis(m, 2) + Text(m.Offset()), c.axes) << c.edge;
    }
    // The cut itself: the cutter hangs from F down the edge, its full height.
    BXFFillet fc;
    fc.Read(Element("<Verrundung Kante='FC' Radius='3'/>"));
    MCObjectHandle body = BXFExtrude(d().CreateRectangle(WorldRect(0, 50, 100, 0)), 0, 19);
    ASSERT_TRUE(fc.Apply(body, BXFPoint(), BXFPoint(), outline, 19));
    ASSERT_EQ(d().GetObjectType(body), ObjectType::kSolidResult);
    const MCObjectHandle cutter = d().NextObject(d().FirstMember(body));
    TransformMatrix m;
    double bottom = -1, top = -1;
    ASSERT_TRUE(d().GetMatrix(cutter, m));
    ASSERT_TRUE(d().GetExtrudeValues(d().FirstMember(cutter), bottom, top));
    EXPECT_EQ(Axis(m, 2) + Text(m.Offset()), "(0,0,-1)(100,0,19)");
    EXPECT_EQ(top - bottom, 19);

    // Past the top ring a letter names the last top vertex and turns like it.
    EXPECT_EQ(Text(BXFFillet::GetPolygonSideDirection("F", outline, 19)), "(0,1,0)");
    EXPECT_EQ(Text(BXFFillet::GetPolygonSideDirection("a", outline, 19)), "(0,1,0)");
    EXPECT_EQ(Text(BXFFillet::GetPolygonSideDirection("E", outline, 19)), "(1,0,0)");
    EXPECT_EQ(Text(BXFFillet::GetPolygonSideDirection("A", BXFPoints(), 19)), "(0,0,0)");
}

TEST_F(DynalogTest, MachiningsCutTheBodyInReadingOrder)
{
    BXFObjects objects;
    BXFFittings fittings;
    BXFSource source;
    source.SetText(Document(Part("Oberboden", "Korpus",
                                 Cuboid("<Nut><Position X='10' Y='0' Z='19'/><Orientierung X='0' Y='0' Z='-1'/>"
                                        "<PunktB X='10' Y='400' Z='19'/><Tiefe>8</Tiefe><Radius>4</Radius></Nut>"
                                        "<Bohrungen><Zylinder><Position X='300' Y='200' Z='19'/>"
                                        "<Orientierung X='0' Y='0' Z='-1'/><Hoehe>12</Hoehe><Radius>5</Radius>"
                                        "</Zylinder><Zylinder/></Bohrungen><Verrundung/>"))));
    BXFReader().Read(source, objects, fittings);
    ASSERT_EQ(objects.GetSize(), 1u);
    // The empty "Zylinder" adds no boring; the empty "Verrundung" a fillet of radius 0.
    EXPECT_EQ(objects.GetAt(0)->GetRoutingCount(), 3u);

    MCObjectHandle plain = d().CreateGroup();
    MCObjectHandle group = objects.CreateObjects(plain);
    // Fillet (last) around boring around groove around the plain extrude.
    MCObjectHandle h = d().FirstMember(group);
    std::string nesting;
    while (d().GetObjectType(h) == ObjectType::kSolidResult) {
        const MCObjectHandle cutter = d().NextObject(d().FirstMember(h));
        if (d().GetObjectType(cutter) == ObjectType::kSolidResult)
            nesting += "s/";
        else
            nesting += (d().GetObjectType(d().FirstMember(cutter)) == ObjectType::kOval ? "o/" : "r/");
        h = d().FirstMember(h);
    }
    EXPECT_EQ(nesting, "s/o/r/") << "fillet cutter (a solid), boring (an oval), groove (a rectangle)";
}

TEST_F(DynalogTest, CacheRecordsAreOnePerNameAndReadOnlyWithinTheirBytes)
{
    MCObjectHandle object = d().CreateGroup();
    BXFCache names(object, kBXFPartNamesCache);
    names.SetList(TXStringArray{"Oberboden", "", "Tuer"});
    names.SetList(TXStringArray{"Oberboden", "", "Tuer"});
    EXPECT_EQ(CacheRecords(object, kBXFPartNamesCache), 1u);

    BXFCache found(object, "bxfpartnames");
    ASSERT_TRUE(found.Exists());
    found.Load();
    EXPECT_EQ(found.GetList().GetSize(), 3u);
    EXPECT_TRUE(found.GetList().GetAt(1).IsEmpty());
    EXPECT_FALSE(BXFCache(object, TXString()).Exists());

    // name, empty text, count 3, then "Oberboden", a zero-length entry as four zero bytes, "Tuer".
    MCObjectHandle record = d().FindDataObject(object, BXFCache::kTag);
    const uint8_t* bytes = d().GetDataObjectBytes(record);
    const size_t size = d().GetDataObjectSize(record);
    const size_t entry = 52 + 12 + 4 + 4 + 4 + 9;
    ASSERT_EQ(size, entry + 4 + 4 + 4);
    EXPECT_EQ(std::memcmp(bytes + entry, "\0\0\0\0", 4), 0);

    // A count or a length past the record reads as nothing.
    for (const size_t at : {size_t(52 + 12 + 4), entry + 4}) {
        uint8_t* changed = d().GetDataObjectBytes(record);
        const uint8_t saved = changed[at];
        changed[at] = 0x7F;
        BXFCache lying(object, kBXFPartNamesCache);
        lying.Load();
        EXPECT_TRUE(lying.GetList().IsEmpty()) << at;
        changed[at] = saved;
    }
}

TEST_F(DynalogTest, ClassParametersTakeDefaultsOnlyWhereTheyNameNoClass)
{
    MCObjectHandle h = Place("\\nowhere\\Cabinet.bxf");
    for (int16_t field = 3; field <= 13; ++field)
        EXPECT_EQ(Field(h, field), TXString(kDynalogClassPrefix).bytes() + DynalogPartType(field - 3)) << field;

    d().SetRecordField(d().GetParametricRecord(h), 8, "Fronts");
    d().SetRecordField(d().GetParametricRecord(h), 3, "");
    host().Classes().CreateClass("Fronts");
    BXFClassDictionary dictionary;
    dictionary.ReadFromObject(h);
    EXPECT_TRUE(dictionary.HasMissingClass());
    dictionary.ReplaceMissingClasses();
    EXPECT_EQ(dictionary.GetValue("tuer").bytes(), "Fronts");
    EXPECT_EQ(dictionary.GetValue("Oberboden").bytes(), "Dynalog-Oberboden");

    for (int i = 0; i < kDynalogPartTypeCount; ++i)
        host().Classes().CreateClass(TXString(kDynalogClassPrefix) + DynalogPartType(i));
    d().SetRecordField(d().GetParametricRecord(h), 3, "Dynalog-Oberboden");
    BXFClassDictionary complete;
    complete.ReadFromObject(h);
    EXPECT_FALSE(complete.HasMissingClass()) << "the regeneration writes nothing back";
}

TEST_F(DynalogTest, ArticleNumbersGoToTheLibraryRowsOfTheirPrefixes)
{
    BXFFittings fittings;
    auto fitting = std::make_unique<BXFFitting>();
    for (const char* name : {"ZSI.550", "z10N450", "ZSI.550", "3x", "30", "T51.1700", "173L", "25", "ZR7", "ZR7"}) {
        auto article = std::make_unique<BXFArticle>();
        article->Read(Element(std::string("<Artikel Name='") + name + "'/>"));
        fitting->AddArticle(std::move(article));
    }
    fittings.Add(std::move(fitting));
    const auto lists = fittings.GetArticleSymbolLists();
    auto joined = [](const LWTXStringArray& names) {
        std::string text;
        for (const TXString& n : names)
            text += n.bytes() + " ";
        return text;
    };
    EXPECT_EQ(joined(lists[0]), "ZSI.550 z10N450 ZSI.550 ");  // repeated names kept
    EXPECT_EQ(joined(lists[1]), "3x 30 ZR7 ");
    EXPECT_EQ(joined(lists[2]), "ZSI.550 ");
    EXPECT_EQ(joined(lists[3]), "");
    EXPECT_EQ(joined(lists[4]), "T51.1700 ");
    EXPECT_EQ(joined(lists[5]), "173L ");
    EXPECT_EQ(BXFFittings::GetLibraryFolder(2).bytes(), "lw\\Blum DYNALOG\\Auszugssystem ZSI");
}

TEST_F(DynalogTest, TheReaderFollowsTheElementStructure)
{
    struct Case {
        std::string xml;
        const char* bodies;  // per body: part/element, outline or corner
        size_t fittings;
    } cases[] = {
        {"<DYNALOG/>", "", 0},
        {"<DYNALOG><Tuer><Quader><Position X='1'/></Quader></Tuer></DYNALOG>", "", 0},  // no element of a part
        {Document(Part("Unterboden", "Korpus", "<polygon><PunktB X='1'/><position X='2' Z='4'/><PunktC X='3'/>"
                                               "<Pun X='9'/><PunktXYZ X='5'/><Hoehe>7</Hoehe></polygon>")),
         "Unterboden/Korpus 1 2 3 5 z4 h7;", 0},
        {Document(Part("Tuer", "Front", "<Quader><Position X='1'/><PunktB X='9'/><PunktC X='2'/></Quader><Quader/>")),
         "Tuer/Front c2 h0;", 0},
        {Document(Part("Oberboden", "beschlaege", Cuboid()) + "<Tuer><Beschlaege/></Tuer>"),
         "Oberboden/beschlaege c600 h19;", 2},
        {"<!DOCTYPE DYNALOG [<!ENTITY x 'y'>]>" + Document(Part("Tuer", "Front", Cuboid())), "", 0},
        {"<DYNALOG><Tuer>", "", 0},  // not well-formed
    };
    for (const Case& c : cases) {
        BXFSource source;
        source.SetText(c.xml);
        BXFObjects objects;
        BXFFittings fittings;
        BXFReader().Read(source, objects, fittings);
        std::string bodies;
        for (size_t i = 0; i < objects.GetSize(); ++i) {
            const BXFObject* body = objects.GetAt(i);
            bodies += body->GetPartName().bytes() + "/" + body->GetElementName().bytes();
            if (auto* polygon = dynamic_cast<const BXFPolygon*>(body)) {
                for (const BXFPoint& p : polygon->GetOutline())
                    bodies += " " + TXString::FromDouble(p.x).bytes();
                bodies += " z" + TXString::FromDouble(polygon->GetPosition().z).bytes();
                bodies += " h" + TXString::FromDouble(polygon->GetHeight()).bytes();
            } else if (auto* cuboid = dynamic_cast<const BXFQuader*>(body)) {
                bodies += " c" + TXString::FromDouble(cuboid->GetOppositeCorner().x).bytes();
                bodies += " h" + TXString::FromDouble(cuboid->GetHeight()).bytes();
            }
            bodies += ";";
        }
        EXPECT_EQ(bodies, c.bodies) << c.xml;
        EXPECT_EQ(fittings.GetFittings().size(), c.fittings) << c.xml;
    }

    // Elements nested past the bound read as nothing.
    std::string deep = "<DYNALOG><Tuer><Front>" + Cuboid();
    for (int i = 0; i < kXMLMaxDepth; ++i)
        deep += "<x>";
    for (int i = 0; i < kXMLMaxDepth; ++i)
        deep += "</x>";
    BXFSource source;
    source.SetText(deep + "</Front></Tuer></DYNALOG>");
    BXFObjects objects;
    BXFFittings fittings;
    BXFReader().Read(source, objects, fittings);
    EXPECT_EQ(objects.GetSize(), 0u);
}

TEST_F(DynalogTest, ArticlesKeepTheirLastCutToLengthAndTheirSymbolsComeFromTheLibrary)
{
    BXFSource source;
    source.SetText(Document(
        "<Aussenschubkasten><Beschlaege Name='Runner' PositionX='19' PositionZ='40' Bezug='a'><Artikel>"
        "<Artikel Name='560H5000C' PositionX='5' WinkelZ='90'><Ablaengen ReferenzX='100'/>"
        "<Ablaengen ReferenzX='10' ReferenzZ='5' LaengeZ='450'/></Artikel>"
        "<Artikel Name='71T3550'/></Artikel><Artikel/></Beschlaege></Aussenschubkasten>"));
    BXFObjects objects;
    BXFFittings fittings;
    BXFReader().Read(source, objects, fittings);
    ASSERT_EQ(fittings.GetFittings().size(), 1u);
    const BXFFitting& fitting = *fittings.GetFittings()[0];
    EXPECT_EQ(fitting.GetName().bytes(), "Runner");
    EXPECT_EQ(Text(fitting.GetPosition().ToWorld()), "(19,0,40)");
    EXPECT_EQ(fitting.GetReference(), 0);
    ASSERT_EQ(fitting.GetArticles().size(), 2u);
    const BXFArticle& runner = *fitting.GetArticles()[0];
    EXPECT_EQ(runner.GetAngleZ(), 90);
    EXPECT_EQ(runner.GetReference(), 1);
    ASSERT_TRUE(runner.GetCutToLength());
    EXPECT_EQ(runner.GetCutToLength()->GetReference(), 15);
    EXPECT_FALSE(fitting.GetArticles()[1]->GetCutToLength());

    // The symbols come from their rows' folders into the folder "Blum", and the articles stand in the
    // group, the runner cut to length.
    MCObjectHandle group = fittings.CreateGeometry();
    ASSERT_TRUE(group);
    std::vector<std::string> placed;
    for (MCObjectHandle m = d().FirstMember(group); m; m = d().NextObject(m)) {
        const bool cut = d().GetObjectType(m) == ObjectType::kSolidResult;
        placed.push_back((cut ? "cut " : "") +
                         d().GetObjectName(d().GetSymbolDefinition(cut ? d().FirstMember(m) : m)).bytes());
    }
    EXPECT_EQ(placed, (std::vector<std::string>{"cut 560H5000C", "71T3550"}));
    for (const char* name : {"560H5000C", "71T3550"}) {
        MCObjectHandle definition = d().GetNamedObject(name);
        ASSERT_TRUE(definition) << name;
        EXPECT_EQ(d().GetObjectName(d().ParentObject(definition)).bytes(), "Blum");
    }
}

TEST_F(DynalogTest, ArticlesArePlacedAsSymbolsAQuarterTurnedAndTheLeftHandOnesMirrored)
{
    // The drawing holds the right-hand symbol "X" only.
    MCObjectHandle definition = d().CreateSymbolDefinition("X", nullptr);
    ASSERT_TRUE(definition);
    d().AddToContainer(d().CreateLocus3D(WorldPt3(0, 0, 0)), definition);

    struct Case {
        const char* article;
        const char* fitting;  // angles X, Y, Z and the position of the fitting
        bool placed;
        const char* axes;  // the placed symbol's three axes and its origin
    } cases[] = {
        {"<Artikel Name='X' PositionX='5' PositionY='6' PositionZ='7'/>", "0 0 0 0 0 0", true,
         "(0,1,0)(-1,0,0)(0,0,1)(5,6,7)"},
        {"<Artikel Name='X_L' PositionX='5'/>", "0 0 0 0 0 0", true, "(0,-1,0)(-1,0,0)(0,0,1)(5,0,0)"},
        // The article's own turn is about its point, the fitting's about the fitting's position.
        {"<Artikel Name='X' PositionX='5' PositionY='6' PositionZ='7' WinkelZ='90'/>", "0 0 0 100 0 0", true,
         "(-1,0,0)(0,-1,0)(0,0,1)(105,6,7)"},
        {"<Artikel Name='X' PositionX='10'/>", "0 0 90 100 0 0", true, "(-1,0,0)(0,-1,0)(0,0,1)(100,10,0)"},
        {"<Artikel Name='X' PositionZ='10'/>", "90 0 0 0 0 0", true, "(0,0,1)(-1,0,0)(0,-1,0)(0,-10,0)"},
        // Only the suffix as written is taken off; no symbol of either name places nothing and cuts nothing.
        {"<Artikel Name='X_l'><Ablaengen ReferenzX='10' LaengeZ='5'/></Artikel>", "0 0 0 0 0 0", false, ""},
        {"<Artikel Name='Y_L'><Ablaengen ReferenzX='10' LaengeZ='5'/></Artikel>", "0 0 0 0 0 0", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.article);
        BXFArticle article;
        const XMLElement element = Element(c.article);
        article.Read(element);
        for (const XMLElement& child : element.children) {
            auto cut = std::make_unique<BXFAblaengen>();
            cut->Read(child);
            article.SetCutToLength(std::move(cut));
        }
        double ax, ay, az, x, y, z;
        ASSERT_EQ(std::sscanf(c.fitting, "%lf %lf %lf %lf %lf %lf", &ax, &ay, &az, &x, &y, &z), 6);
        MCObjectHandle group = d().CreateGroup();
        MCObjectHandle h = article.Place(ax, ay, az, BXFPoint(x, y, z), group);
        EXPECT_EQ(bool(h), c.placed);
        if (!c.placed) {
            EXPECT_FALSE(d().FirstMember(group));
            EXPECT_EQ(d().NextObject(group), nullptr) << "no cutter left behind";
            LWLogger& log = LWLogger::Instance();
            ASSERT_GT(log.CountEntries(), 0);
            EXPECT_NE(log.GetEntry(size_t(log.CountEntries() - 1)).GetText().bytes().find(
                          "\"" + article.GetName().bytes() + "\" is not placed"),
                      std::string::npos);
            continue;
        }
        ASSERT_EQ(d().FirstMember(group), h);
        EXPECT_EQ(d().GetSymbolDefinition(h), definition);
        TransformMatrix m;
        ASSERT_TRUE(d().GetMatrix(h, m));
        EXPECT_EQ(Axis(m, 0) + Axis(m, 1) + Axis(m, 2) + Text(m.Offset()), c.axes);
    }
}

TEST_F(DynalogTest, ACutToLengthAlongYIsMadeFromTheOtherSide)
{
    // The box of edge 10 stands on the point 2 below the article's origin, its axis along -y.
    BXFAblaengen cut;
    cut.Read(Element("<Ablaengen ReferenzX='10' LaengeY='2'/>"));
    MCObjectHandle article = BXFExtrude(d().CreateRectangle(WorldRect(50, 90, -50, 110)), 0, 20);
    const MCObjectHandle before = article;
    cut.Draw(article, TransformMatrix::Translation(100, 0, 0), BXFPoint(), 0, 0, 0, 0, 0, 0);
    ASSERT_NE(article, before);
    ASSERT_EQ(d().GetObjectType(article), ObjectType::kSolidResult);
    TransformMatrix m;
    ASSERT_TRUE(d().GetMatrix(d().NextObject(d().FirstMember(article)), m));
    EXPECT_EQ(Axis(m, 2) + Text(m.Offset()), "(0,-1,0)(100,-2,0)");

    // Without an article the box goes again.
    MCObjectHandle none = nullptr;
    cut.Draw(none, TransformMatrix(), BXFPoint(), 0, 0, 0, 0, 0, 0);
    EXPECT_FALSE(none);
    EXPECT_EQ(d().NextObject(article), nullptr);

    // A length too short to give a direction leaves the box unturned, along +z.
    BXFAblaengen tiny;
    tiny.Read(Element("<Ablaengen ReferenzX='10' LaengeX='1e-200'/>"));
    MCObjectHandle other = BXFExtrude(d().CreateRectangle(WorldRect(50, 90, -50, 110)), 0, 20);
    tiny.Draw(other, TransformMatrix::Translation(100, 0, 0), BXFPoint(), 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(d().GetObjectType(other), ObjectType::kSolidResult);
    ASSERT_TRUE(d().GetMatrix(d().NextObject(d().FirstMember(other)), m));
    EXPECT_EQ(Axis(m, 0) + Axis(m, 1) + Axis(m, 2) + Text(m.Offset()), "(1,0,0)(0,1,0)(0,0,1)(100,0,0)");
}

TEST_F(DynalogTest, TheRegenerationBuildsBodiesPlainCopiesClassesAndKeepsTheFile)
{
    // No path: only the note.
    MCObjectHandle empty = Place(TXString());
    EXPECT_EQ(Kinds(empty), "t");
    EXPECT_EQ(d().GetText(d().FirstMember(empty)).bytes(), "Kein DYNALOG Korpus importiert.");

    host().Classes().CreateClass("Dynalog-Extra");
    const std::string xml = Document(Part("Tuer", "FRONT", Cuboid()) + Part("Tuer", "Korpus", Cuboid()) +
                                     Part("KorpusRueckwand", "Korpus", Cuboid()) + Part("Extra", "Korpus", Cuboid()) +
                                     Part("Oberboden", "Korpus", Cuboid()));
    const TXString path = WriteBxf("Cabinet.bxf", xml);
    MCObjectHandle h = Place(path, "Cabinet.bxf");
    EXPECT_EQ(Kinds(h), "gg") << "the bodies, then the articles";
    EXPECT_EQ(Kinds(Bodies(h)), "eeeee");
    EXPECT_EQ(Kinds(Plain(h)), "eee") << "the front, the back and the top, not the carcass door";
    const std::vector<std::string> names = {"Tuer", "Tuer", "KorpusRueckwand", "Extra", "Oberboden"};
    EXPECT_EQ(PartNames(h), names);
    const std::string dump = DumpDrawing(d());
    EXPECT_NE(dump.find("name=\"BXFPartNames\" text=0 list=[\"Tuer\",\"Tuer\",\"KorpusRueckwand\""),
              std::string::npos) << dump;
    std::vector<std::string> classes;
    for (MCObjectHandle m = d().FirstMember(Bodies(h)); m; m = d().NextObject(m))
        classes.push_back(host().Classes().GetClassName(d().GetClassIndex(m)).bytes());
    const std::vector<std::string> expected = {"Dynalog-Tuer", "Dynalog-Tuer", "Dynalog-KorpusRueckwand",
                                               "Dynalog-Extra", "Dynalog-Oberboden"};
    EXPECT_EQ(classes, expected);

    // Once the class exists, the parameter decides.
    host().Classes().CreateClass("Tops");
    d().SetRecordField(d().GetParametricRecord(h), 3, "Tops");
    d().ResetObject(h);
    EXPECT_EQ(host().Classes().GetClassName(d().GetClassIndex(d().LastMember(Bodies(h)))).bytes(), "Tops");
    // The drawing's first class, "None", is a class to choose as any other.
    d().SetRecordField(d().GetParametricRecord(h), 3, "None");
    d().ResetObject(h);
    EXPECT_EQ(host().Classes().GetClassName(d().GetClassIndex(d().LastMember(Bodies(h)))).bytes(), "None");

    // A bad file leaves the kept copy and the cabinet is built from it, as when the file is moved; the
    // run log says so, and the palette's refresh says so at once.
    WriteFileBytes(userDir() / "Cabinet.bxf", "<DYNALOG><Tuer>");
    d().ResetObject(h);
    EXPECT_EQ(Kinds(Bodies(h)), "eeeee");
    EXPECT_EQ(LogLines("Cabinet.bxf\" could not be read"), 1u);
    EXPECT_EQ(LogLines("built from the copy the object kept"), 1u);
    const size_t alertsBefore = alerts().Records().size();
    palette().SelectObjects({h});
    ASSERT_TRUE(palette().Click(DynalogWidget::kRefresh));
    ASSERT_EQ(alerts().Records().size(), alertsBefore + 1);
    EXPECT_NE(alerts().Records().back().text.bytes().find("Die DYNALOG-Datei konnte nicht gelesen werden"), std::string::npos);
    EXPECT_NE(alerts().Records().back().text.bytes().find("Cabinet.bxf"), std::string::npos);
    EXPECT_NE(alerts().Records().back().advice.bytes().find("Kopie"), std::string::npos);
    std::filesystem::remove(userDir() / "Cabinet.bxf");
    BXFCache(h, kBXFPartNamesCache).SetList(TXStringArray());
    d().ResetObject(h);
    EXPECT_EQ(PartNames(h), names);
    EXPECT_EQ(CacheRecords(h, ""), 1u);
    EXPECT_EQ(CacheRecords(h, kBXFPartNamesCache), 1u);

    // A file that declares a document type is refused the same way.
    WriteBxf("Cabinet.bxf", "<!DOCTYPE DYNALOG>" + Document(Part("Tuer", "Korpus", Cuboid())));
    d().ResetObject(h);
    EXPECT_EQ(PartNames(h), names);
    std::filesystem::remove(userDir() / "Cabinet.bxf");
    d().ResetObject(h);
    EXPECT_EQ(PartNames(h), names);

    // Grouping the members hands them to the object as its attached group, in place of the plain bodies.
    GroupObjectMembers(h);
    EXPECT_EQ(Kinds(h), "");
    EXPECT_EQ(Kinds(Plain(h)), "gg");
    EXPECT_EQ(Kinds(d().FirstMember(Plain(h))), "eeeee");
}

TEST_F(DynalogTest, ThePaletteShowsThePopupsOfTheFilesPartTypesAndStartsThePlanningProgram)
{
    const TXString path = WriteBxf("Cabinet.bxf", Document(Part("Oberboden", "Korpus", Cuboid()) +
                                                           Part("Tuer", "Front", Cuboid()) +
                                                           Part("Blindfront", "Front", Cuboid())));
    MCObjectHandle h = d().CreatePluginObject(kDynalogObjectName, WorldPt(0, 0), 0);
    driver().expectFile(path);
    palette().SelectObjects({h});
    ASSERT_TRUE(palette().Click(DynalogWidget::kChoose));
    EXPECT_EQ(Field(h, 1), "Cabinet.bxf");
    EXPECT_EQ(Field(h, 2), path.bytes());
    palette().SelectObjects({h});
    std::vector<int32_t> shown;
    for (int32_t id = 140; id <= 240; id += 10)
        if (palette().Widget(id)->visible)
            shown.push_back(id);
    EXPECT_EQ(shown, (std::vector<int32_t>{140, 190, 220}));
    // One parameter widget per field: the file, its path and a class field per part type (p3 to p13), no more.
    std::string fields;
    for (const WidgetDefinition* w : palette().Widgets())
        if (!w->parameter.IsEmpty())
            fields += std::to_string(w->id) + "=" + w->parameter.bytes() + " ";
    EXPECT_EQ(fields, "110=p1 120=p2 140=p3 150=p4 160=p5 170=p6 180=p7 190=p8 200=p9 210=p10 220=p11 230=p12 "
                      "240=p13 ");
    EXPECT_FALSE(palette().Widget(DynalogWidget::kFileName)->enabled);
    EXPECT_FALSE(palette().Widget(DynalogWidget::kPath)->visible);
    EXPECT_FALSE(palette().Widget(DynalogWidget::kConfigure)->visible);
    // The host draws the palette from the object's own widgets and resets it on a move, not on an undo.
    std::vector<std::string> properties;
    for (const auto& p : d().ObjectProperties())
        properties.push_back((p.slot == d().SlotOf(h) ? std::string("object") : p.type) + " " +
                             std::to_string(p.property) + "=" + std::to_string(p.value));
    EXPECT_EQ(properties, (std::vector<std::string>{"object 3=1", "object 21=0", "object 8=1", "object 12=1"}));

    // The order file of the configured folder, both paths quoted; nothing is run.
    const std::filesystem::path pool = userDir() / "Pool";
    WriteFileBytes(userDir() / "Dynaplan.exe", "");
    WriteFileBytes(pool / "Cabinet.bxf.bpf", "");
    const TXString program = NativePath::FromNative((userDir() / "Dynaplan.exe").string());
    const TXString folder = NativePath::FolderFromNative(pool.string());
    WritePreferenceFile(kDynalogConfigFile, "ProgramPath:" + program.bytes() + "\r\nBPFPath:" + folder.bytes() + "\r\n");
    ASSERT_TRUE(palette().Click(DynalogWidget::kEdit));
    ASSERT_EQ(env().shellLaunches.size(), 1u);
    EXPECT_EQ(env().shellLaunches[0], "open \"" + program.bytes() + "\" \"" + folder.bytes() + "Cabinet.bxf.bpf\"");
    // The program is there but not the order file: the paths dialog comes first.
    std::filesystem::remove(pool / "Cabinet.bxf.bpf");
    bool asked = false;
    driver().expect("DynalogPathsDialog", [&](ui::Session& s) {
        asked = true;
        s.cancel();
    });
    ASSERT_TRUE(palette().Click(DynalogWidget::kEdit));
    EXPECT_TRUE(asked) << "an order file that is not there";
    EXPECT_EQ(env().shellLaunches.size(), 1u) << "cancelled: not started";
    WriteFileBytes(pool / "Cabinet.bxf.bpf", "");
    env().shellLaunches.clear();

    // A quote in a path would split the arguments: refused.
    d().SetRecordField(d().GetParametricRecord(h), 1, "Cab\" inet");
    WriteFileBytes(pool / "Cab\" inet.bpf", "");
    ASSERT_TRUE(palette().Click(DynalogWidget::kEdit));
    EXPECT_EQ(env().shellLaunches.size(), 0u);
}

TEST_F(DynalogTest, ThePathsDialogComesBackUntilTheProgramExistsOrTheUserCancels)
{
    // No settings file: the defaults under the program files folder. A program that is not there brings
    // the dialog back with the warning; Cancel ends it. OK wrote the paths.
    const std::string missing = "\\nowhere\\Dynaplan.exe";
    std::string shownProgram, shownFolder;
    bool warned = true;
    driver().expect("DynalogPathsDialog", [&](ui::Session& s) {
        shownProgram = s.text(DynalogPathsDialog::kProgramEdit).bytes();
        shownFolder = s.text(DynalogPathsDialog::kFolderEdit).bytes();
        warned = s.control(DynalogPathsDialog::kMissingText) != nullptr;
        s.set(DynalogPathsDialog::kProgramEdit, missing).ok();
    });
    bool warnedAgain = false;
    driver().expect("DynalogPathsDialog", [&](ui::Session& s) {
        warnedAgain = s.control(DynalogPathsDialog::kMissingText) != nullptr;
        s.cancel();
    });
    DynalogObjectPanel::RunPathsDialog(false);
    EXPECT_EQ(shownProgram, (GetProgramFilesFolder() + "\\DYNALOG\\Dynaplan\\Dynaplan.exe").bytes());
    EXPECT_EQ(shownFolder, (GetProgramFilesFolder() + "\\DYNALOG\\Dynaplan\\Kommissionen\\Pool\\").bytes());
    EXPECT_FALSE(warned);
    EXPECT_TRUE(warnedAgain);
    EXPECT_EQ(ReadDynalogPaths().program.bytes(), missing);
}

// "Bearbeiten..." with the program not there: the paths dialog decides. A cancel, at once or after an OK on
// a program still missing, starts nothing and leaves the settings file as the last OK left it; an OK on a
// program that is there starts it with the paths just confirmed.
TEST_F(DynalogTest, EditingWithTheProgramMissingStartsOnlyWhatThePathsDialogConfirmed)
{
    const std::filesystem::path plan = userDir() / "Plan";
    WriteFileBytes(plan / "Dynaplan.exe", "");
    WriteFileBytes(plan / "Pool" / "Cabinet.bxf.bpf", "");
    const std::string program = NativePath::FromNative((plan / "Dynaplan.exe").string()).bytes();
    const std::string pool = NativePath::FolderFromNative((plan / "Pool").string()).bytes();
    const std::string missing = "\\nowhere\\Dynaplan.exe";
    struct Case {
        const char* name;
        std::vector<std::string> answers;  // per round: a program path to confirm, or "" to cancel
        std::string launch;                // "" when nothing may start
        std::string configProgram;         // "" when no settings file may be written
    };
    const Case cases[] = {
        {"cancel at once", {""}, "", ""},
        {"cancel after an OK on a missing program", {missing, ""}, "", missing},
        {"OK on the program that is there", {program}, "open \"" + program + "\" \"" + pool + "Cabinet.bxf.bpf\"",
         program},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(DialogsDir() / kDynalogConfigFile);
        env().shellLaunches.clear();
        for (const std::string& answer : c.answers)
            driver().expect("DynalogPathsDialog", [&, answer](ui::Session& s) {
                if (answer.empty()) {
                    s.cancel();
                    return;
                }
                s.set(DynalogPathsDialog::kProgramEdit, answer);
                s.set(DynalogPathsDialog::kFolderEdit, pool).ok();
            });
        MCObjectHandle h = d().CreatePluginObject(kDynalogObjectName, WorldPt(0, 0), 0);
        d().SetRecordField(d().GetParametricRecord(h), kDynalogFieldFileName, "Cabinet.bxf");
        palette().SelectObjects({h});
        ASSERT_TRUE(palette().Click(DynalogWidget::kEdit));
        EXPECT_EQ(env().shellLaunches, c.launch.empty() ? std::vector<std::string>{}
                                                        : std::vector<std::string>{c.launch});
        const std::filesystem::path config = DialogsDir() / kDynalogConfigFile;
        if (c.configProgram.empty())
            EXPECT_FALSE(std::filesystem::exists(config));
        else
            EXPECT_EQ(ReadFileBytes(config), "ProgramPath:" + c.configProgram + "\r\nBPFPath:" + pool + "\r\n");
    }
}

// Paths with umlauts as a user types them: OK keeps them in the file in the system set, the dialog opened
// again shows them as typed, and the planning program starts with the folder's order file.
TEST_F(DynalogTest, PathsWithUmlautsComeBackAsTypedAndStartTheProgram)
{
    const std::filesystem::path folder = userDir() / "M\xC3\xBCller \xC3\x84\xC3\x9F";  // "Müller Äß" on disk
    WriteFileBytes(folder / "Dynaplan.exe", "");
    WriteFileBytes(folder / "Pool" / "Cabinet.bxf.bpf", "");
    const std::string program = NativePath::FromNative((folder / "Dynaplan.exe").string()).bytes();
    const std::string pool = NativePath::FolderFromNative((folder / "Pool").string()).bytes();
    ASSERT_NE(program.find("M\xFCller \xC4\xDF"), std::string::npos) << program;  // the system set, as typed
    int shown = 0;
    driver().expect("DynalogPathsDialog", [&](ui::Session& s) {
        ++shown;
        s.set(DynalogPathsDialog::kProgramEdit, program);
        s.set(DynalogPathsDialog::kFolderEdit, pool).ok();
    });
    DynalogObjectPanel::RunPathsDialog(false);
    EXPECT_EQ(shown, 1) << "the program typed is there: the dialog does not come back";
    EXPECT_EQ(ReadFileBytes(DialogsDir() / kDynalogConfigFile),
              "ProgramPath:" + program + "\r\nBPFPath:" + pool + "\r\n");

    std::string shownProgram, shownFolder;
    driver().expect("DynalogPathsDialog", [&](ui::Session& s) {
        shownProgram = s.text(DynalogPathsDialog::kProgramEdit).bytes();
        shownFolder = s.text(DynalogPathsDialog::kFolderEdit).bytes();
        s.cancel();
    });
    DynalogObjectPanel::RunPathsDialog(false);
    EXPECT_EQ(shownProgram, program);
    EXPECT_EQ(shownFolder, pool);

    MCObjectHandle h = d().CreatePluginObject(kDynalogObjectName, WorldPt(0, 0), 0);
    d().SetRecordField(d().GetParametricRecord(h), kDynalogFieldFileName, "Cabinet.bxf");
    palette().SelectObjects({h});
    ASSERT_TRUE(palette().Click(DynalogWidget::kEdit));
    ASSERT_EQ(env().shellLaunches.size(), 1u);
    EXPECT_EQ(env().shellLaunches[0], "open \"" + program + "\" \"" + pool + "Cabinet.bxf.bpf\"");
}

// Brought back after OK on a program that is not there: the paths as typed, each label beside its field
// and button, the warning above the buttons.
TEST_F(DynalogTest, ThePathsDialogAsAUserSeesItWhenTheProgramIsMissing)
{
    driver().expect("DynalogPathsDialog", [&](ui::Session& s) {
        s.set(DynalogPathsDialog::kProgramEdit, "C:\\Plan\\Dynaplan.exe");
        s.set(DynalogPathsDialog::kFolderEdit, "C:\\Plan\\Pool\\").ok();
    });
    DialogLook look;
    ExpectLook(driver(), "DynalogPathsDialog", look);
    DynalogObjectPanel::RunPathsDialog(false);
    EXPECT_EQ(R"(
1 button 458,78,528,100 "OK"
2 button 534,78,604,100 "Cancel"
10 picture 8,8,56,56
11 static 58,8,378,24 "Dynaplan.exe kann nicht gefunden werden!"
12 static 58,25,130,41 "Programm:"
13 edit 132,25,532,45 "C:\Plan\Dynaplan.exe"
14 button 534,25,604,47 "..."
15 static 58,48,90,64 "BPF:"
16 edit 132,48,532,68 "C:\Plan\Pool\"
17 button 534,48,604,70 "..."
)", "\n" + look.layout) << look.layout;
    EXPECT_EQ("", look.overlaps);
}

TEST_F(DynalogTest, AFileThatDoesNotReadAndNoKeptCopyGiveANoteNamingTheFile)
{
    std::string deep = "<DYNALOG><Tuer><Front>" + Cuboid();
    for (int i = 0; i < kXMLMaxDepth; ++i)
        deep += "<x>";
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"truncated", Document(Part("Tuer", "Front", Cuboid())).substr(0, 60)},
        {"not well-formed", "<DYNALOG><Tuer></DYNALOG>"},
        {"too deep", deep},
        {"NUL", std::string("<DYNALOG>\0</DYNALOG>", 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TXString path = WriteBxf("Bad.bxf", c.bytes);
        const size_t before = LogLines("Bad.bxf\" could not be read");
        MCObjectHandle h = Place(path, "Bad.bxf");
        EXPECT_EQ(Kinds(h), "t") << "the note in place of a cabinet";
        const std::string note = d().GetText(d().FirstMember(h)).bytes();
        EXPECT_NE(note.find("Die DYNALOG-Datei konnte nicht gelesen werden"), std::string::npos) << note;
        EXPECT_NE(note.find("Bad.bxf"), std::string::npos) << note;
        EXPECT_EQ(LogLines("Bad.bxf\" could not be read"), before + 1);
        EXPECT_EQ(CacheRecords(h, ""), 0u);
        EXPECT_TRUE(PartNames(h).empty());
    }
    // A file that is gone with no copy kept is an object without a cabinet, as one without a file.
    MCObjectHandle gone = Place(NativePath::FromNative((userDir() / "Gone.bxf").string()), "Gone.bxf");
    EXPECT_EQ(Kinds(gone), "t");
    EXPECT_EQ(d().GetText(d().FirstMember(gone)).bytes(), "Kein DYNALOG Korpus importiert.");
}

// The import writes no file of its own: on a full disk the object is built whole, the user's folder keeps
// every file as it was (the saved drawing too, when saving it fails), and a log line that cannot be
// written is said once.
TEST_F(DynalogTest, AFullDiskLeavesTheSavedDrawingAndTheUserFilesAsTheyWereWithOneMessage)
{
    const TXString path = WriteBxf("Cabinet.bxf", Document(Part("Tuer", "Front", Cuboid()) + Part("Oberboden", "Korpus", Cuboid())));
    MCObjectHandle kept = Place(path, "Cabinet.bxf");
    ASSERT_EQ(Kinds(Bodies(kept)), "ee");
    const std::string drawingFile = (userDir() / "Kitchen.lwd").string();
    std::string error;
    ASSERT_TRUE(SaveDrawing(d(), drawingFile, error)) << error;
    LWLogger::Instance().AddMessage("an earlier run");
    LWLogger::DestroyInstance();
    const auto before = FolderSnapshot(userDir());
    ASSERT_TRUE(before.count("LWLog.txt"));

    const int placed = RunWithFileSizeLimit(0, [&] {
        alerts().ClearRecords();
        MCObjectHandle h = Place(path, "Cabinet.bxf");
        std::string saveError;
        const bool saved = SaveDrawing(d(), drawingFile, saveError);
        return Kinds(Bodies(h)) == "ee" && PartNames(h).size() == 2 && alerts().Records().empty() && !saved &&
               !saveError.empty();
    });
    EXPECT_EQ(1, placed);
    EXPECT_EQ(before, FolderSnapshot(userDir()));

    // The file gone bad: the cabinet comes from the kept copy, and the run log's line cannot be written.
    WriteBxf("Cabinet.bxf", "<DYNALOG><Tuer>");
    const auto bad = FolderSnapshot(userDir());
    const int fromCopy = RunWithFileSizeLimit(0, [&] {
        alerts().ClearRecords();
        d().ResetObject(kept);
        const auto& records = alerts().Records();
        return Kinds(Bodies(kept)) == "ee" && records.size() == 1 &&
               records[0].text == "The run log could not be written.";
    });
    EXPECT_EQ(1, fromCopy);
    EXPECT_EQ(bad, FolderSnapshot(userDir()));
}

TEST_F(DynalogTest, SumsThatOverflowLeaveTheBodyOrArticleOutWithALogLine)
{
    MCObjectHandle definition = d().CreateSymbolDefinition("X", nullptr);
    ASSERT_TRUE(definition);
    d().AddToContainer(d().CreateLocus3D(WorldPt3(0, 0, 0)), definition);
    const std::string big = "1e308";
    const std::string bodies =
        // The top of the body.
        Part("Tuer", "Front", "<Quader><Position X='0' Y='0' Z='" + big + "'/><PunktC X='600' Y='400' Z='0'/>"
                              "<Hoehe>" + big + "</Hoehe></Quader>") +
        Part("Unterboden", "Korpus", "<Polygon><Position X='0' Y='0' Z='" + big + "'/><Punkt X='0' Y='0'/>"
                                     "<Punkt X='9' Y='0'/><Punkt X='9' Y='9'/><Hoehe>" + big + "</Hoehe></Polygon>") +
        // A groove's place on a body far out, and its length.
        Part("Oberboden", "Korpus", "<Quader><Position X='" + big + "' Y='0' Z='0'/><PunktC X='600' Y='400' Z='0'/>"
                                    "<Hoehe>19</Hoehe><Nut><Position X='" + big + "' Y='0' Z='19'/><Orientierung Z='-1'/>"
                                    "<PunktB X='0' Y='400' Z='19'/><Tiefe>8</Tiefe><Radius>4</Radius></Nut></Quader>") +
        Part("Seitenwand", "Korpus", Cuboid("<Nut><Position X='-" + big + "' Y='0' Z='19'/><Orientierung Z='-1'/>"
                                            "<PunktB X='" + big + "' Y='0' Z='19'/><Tiefe>8</Tiefe><Radius>4</Radius></Nut>")) +
        // A drilling's place, and a rounded edge's width.
        Part("Seitenwand", "Korpus", "<Quader><Position X='" + big + "' Y='0' Z='0'/><PunktC X='600' Y='400' Z='0'/>"
                                     "<Hoehe>19</Hoehe><Bohrungen><Zylinder><Position X='" + big + "'/>"
                                     "<Orientierung Z='-1'/><Hoehe>12</Hoehe><Radius>4</Radius></Zylinder></Bohrungen></Quader>") +
        Part("KorpusRueckwand", "Korpus", Cuboid("<Verrundung Kante='AE' Radius='" + big + "'/>")) +
        Part("Blindfront", "Front", Cuboid("<Nut><Position X='20' Y='0' Z='19'/><Orientierung Z='-1'/>"
                                           "<PunktB X='20' Y='400' Z='19'/><Tiefe>8</Tiefe><Radius>4</Radius></Nut>"));
    const std::string articles =
        "<Tuer><Beschlaege Name='Far' PositionX='" + big + "'><Artikel><Artikel Name='X' PositionX='" + big +
        "'/></Artikel></Beschlaege></Tuer>"
        "<Tuer><Beschlaege Name='Cut'><Artikel><Artikel Name='X'><Ablaengen ReferenzX='" + big + "' ReferenzY='" + big +
        "' LaengeZ='5'/></Artikel></Artikel></Beschlaege></Tuer>"
        "<Tuer><Beschlaege Name='Turned' PositionX='-" + big + "' WinkelZ='180'><Artikel><Artikel Name='X' PositionX='" + big +
        "'/></Artikel></Beschlaege></Tuer>"
        "<Tuer><Beschlaege Name='Hinge' PositionX='19'><Artikel><Artikel Name='X' PositionX='5'/></Artikel></Beschlaege></Tuer>";
    BXFSource source;
    source.SetText(Document(bodies + articles));
    BXFObjects objects;
    BXFFittings fittings;
    ASSERT_TRUE(BXFReader().Read(source, objects, fittings));
    ASSERT_EQ(objects.GetSize(), 7u);
    MCObjectHandle plain = d().CreateGroup();
    MCObjectHandle group = objects.CreateObjects(plain);
    EXPECT_EQ(Kinds(group), "s") << "only the sound front, its groove cut";
    EXPECT_EQ(objects.GetLeftOutCount(), 6u);
    EXPECT_EQ(objects.GetPartNames().GetSize(), 1u);
    EXPECT_EQ(Kinds(plain), "e") << "no plain copy of a body left out";
    EXPECT_EQ(LogLines("is left out: a sum or length of its numbers overflows"), 6u);

    MCObjectHandle placed = fittings.CreateGeometry();
    ASSERT_TRUE(placed);
    size_t count = 0;
    for (MCObjectHandle m = d().FirstMember(placed); m; m = d().NextObject(m), ++count) {
        TransformMatrix matrix;
        ASSERT_TRUE(d().GetMatrix(m, matrix));
        EXPECT_EQ(Text(matrix.Offset()), "(24,0,0)") << "the hinge only";
    }
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(LogLines("\"X\" is not placed: its position, turn or cut to length overflows"), 3u);
    EXPECT_EQ(d().NextObject(placed), nullptr) << "no cutter left behind";
}

// A first start in a user folder whose LWResourcePath.txt names a data folder of its own: the object's
// buttons read that file first, so no default data folder is made beside it.
TEST_F(DynalogTest, OnAFirstStartItsButtonsReadTheConfiguredDataFolder)
{
    const TXString path = WriteBxf("Cabinet.bxf", Document(Part("Tuer", "Front", Cuboid())));
    MCObjectHandle h = d().CreatePluginObject(kDynalogObjectName, WorldPt(0, 0), 0);
    d().SetRecordField(d().GetParametricRecord(h), 1, "Cabinet.bxf");
    d().SetRecordField(d().GetParametricRecord(h), 2, path);
    env().programFolder = (SourceDir() / "data").string() + "/";
    ResetProgramFolders();
    ASSERT_TRUE(CheckProgramFolders());
    const std::filesystem::path lw = userDir() / "lw";
    MoveDataFolderAside(userDir());
    ResetProgramFolders();
    palette().SelectObjects({h});
    ASSERT_TRUE(palette().Click(DynalogWidget::kRefresh));
    EXPECT_FALSE(std::filesystem::exists(lw / "LW Resources")) << "the default data folder was made";
}

}  // namespace
