// Frame section texts of any bytes, read by the loader as the section file and as the copy stored on the
// frame object, on the rectangular opening of a 1000 x 600 frame: whatever the text, every object the
// build leaves in the frame has finite coordinates and extents, and a text the limits refuse leaves the
// stored copy as it was.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "../support/FuzzCheck.h"
#include "../support/ScratchFile.h"
#include "core/files/ProgramFolders.h"
#include "frame/FrameSectionLoader.h"
#include "frame/FrameSectionRecords.h"
#include "frame/LWPolyRahmen.h"
#include "frame/LWRahmenPIO.h"
#include "frame/RahmenSegment.h"
#include "host/HeadlessHost.h"
#include "host/document/HostDrawing.h"
#include "registration/FrameObjectEvents.h"
#include "sdk/NativePath.h"

namespace fs = std::filesystem;

namespace {

struct Setup {
    HeadlessHost* host;
    fs::path sections;
};

// A host with a data folder of its own; installed once for the process.
const Setup& Installed()
{
    static const Setup setup = [] {
        const fs::path root = lwfuzz::ScratchFolder("lw-framesection-fuzz");
        auto* host = new HeadlessHost;
        host->Environment().userFolder = root.string() + "/";
        host->Environment().currentFolder = root.string() + "/";
        InstallHost(host);
        const fs::path data = root / "data";
        const fs::path sections = data / "Configurations" / "FramePartitions";
        fs::create_directories(sections);
        StoreProgramFolders(NativePath::FromNative(data.string()), NativePath::FolderFromNative(data.string()), false,
                            true);
        return Setup{host, sections};
    }();
    return setup;
}

void Profile(hostdoc::HostDrawing& d, const char* name, double width, double depth)
{
    MCObjectHandle symbol = d.CreateSymbolDefinition(name, nullptr);
    d.AddToContainer(d.CreateRectangle(WorldRect(0, 0, -depth, width)), symbol);
}

bool Finite(double v) { return std::isfinite(v); }

// Every object below the container, with its vertices and extent.
void CheckFinite(hostdoc::HostDrawing& d, MCObjectHandle container, int depth)
{
    LW_FUZZ_CHECK(depth < 200);
    for (MCObjectHandle m = d.FirstMember(container); m; m = d.NextObject(m)) {
        WorldCube c;
        if (d.Get3DBounds(m, c))
            LW_FUZZ_CHECK(Finite(c.minX) && Finite(c.maxX) && Finite(c.minY) && Finite(c.maxY) && Finite(c.minZ) &&
                          Finite(c.maxZ));
        const int16_t type = d.GetObjectType(m);
        if (type == ObjectType::kPolygon || type == ObjectType::kPolyline)
            for (int16_t i = 1; i <= d.GetVertexCount(m); ++i) {
                WorldPt p;
                int16_t kind = 0;
                double radius = 0;
                if (d.GetVertex(m, i, p, kind, radius))
                    LW_FUZZ_CHECK(Finite(p.x) && Finite(p.y));
            }
        CheckFinite(d, m, depth + 1);
    }
}

MCObjectHandle MakeFrame(hostdoc::HostDrawing& d)
{
    MCObjectHandle frame = d.CreatePluginObject("LW Frame", WorldPt(0, 0), 0);
    MCObjectHandle path = d.CreatePolygon();
    for (const WorldPt& p : {WorldPt(0, 0), WorldPt(0, 600), WorldPt(1000, 600), WorldPt(1000, 0)})
        d.AddVertex(path, p, 0, 0, true);
    d.SetClosed(path, true);
    d.SetPluginPath(frame, path);
    MCObjectHandle record = d.GetParametricRecord(frame);
    d.SetRecordField(record, 1, "1000");
    d.SetRecordField(record, 2, "600");
    d.SetRecordField(record, 7, "");
    d.SetRecordField(record, 19, "Fuzz");
    return frame;
}

void Build(hostdoc::HostDrawing& d, MCObjectHandle frame)
{
    LWPolyRahmen builder;
    builder.SetFrameObject(VWObjectHandle(frame));
    FrameParameters p;
    LWRahmenPIO::ReadParameters(VWObjectHandle(frame), p);
    p.sectionWidth = 60;
    p.sectionDepth = 20;
    builder.Configure(p);
    builder.BuildFrame(VWPolyLine(d.GetPluginPath(frame)));
    CheckFinite(d, frame, 0);
}

std::string StoredName(MCObjectHandle frame)
{
    LWFrameSectionCache cache;
    cache.Load(VWObjectHandle(frame));
    TXString name;
    cache.GetSectionName(name);
    return name.bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Setup& setup = Installed();
    hostdoc::HostDrawing& d = setup.host->drawing();
    d.Clear();
    if (!d.IsPluginTypeRegistered("LW Frame"))
        d.RegisterPluginType("LW Frame", FrameParameterFields(), nullptr);
    Profile(d, "Eckig 60x20", 60, 20);
    Profile(d, "M", 60, 20);
    Profile(d, "Fuellung", 30, 16);
    Profile(d, "FB", 12, 10);
    Profile(d, "BB", 12, 10);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const fs::path file = setup.sections / "Fuzz.txt";
    if (!lwfuzz::WriteInput(file, data, size))
        return 0;

    // As the section file: a text that is read replaces an older copy unless the limits refuse it.
    MCObjectHandle fromFile = MakeFrame(d);
    LWFrameSectionCache old;
    old.SetSectionText("<section/>");
    old.SetSectionName("Old");
    old.Save(VWObjectHandle(fromFile));
    Build(d, fromFile);
    const std::string name = StoredName(fromFile);
    LW_FUZZ_CHECK(name == "Old" || name == "Fuzz");
    if (size > FrameSectionLoader::kMaxTextBytes)
        LW_FUZZ_CHECK(name == "Old");

    // As the stored copy, without the file.
    std::error_code ec;
    fs::remove(file, ec);
    MCObjectHandle fromCopy = MakeFrame(d);
    LWFrameSectionCache copy;
    copy.SetSectionText(TXString(text));
    copy.SetSectionName("Fuzz");
    copy.Save(VWObjectHandle(fromCopy));
    Build(d, fromCopy);
    LW_FUZZ_CHECK(StoredName(fromCopy) == "Fuzz");
    return 0;
}
