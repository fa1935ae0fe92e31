/*
 * Turns the section name of a frame into a tree of segments over the opening and builds it. Load
 * picks the text, from the copy on the object or from the file, and Parse has the host read it as
 * XML and walks the elements. The attribute readers leave their values in member fields, from
 * which the Create methods make the next segment, so each read has to come right before its
 * creation. Passing a limit on size, depth or stiles drops the whole tree. At the end a separate
 * processor collects part handles from an object.
 */
#include "frame/FrameSectionLoader.h"

#include <cctype>
#include <utility>

#include "core/text/CStringXMLData.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "frame/FrameSectionRecords.h"
#include "frame/LWPolyRahmen.h"
#include "frame/RahmenSegment.h"
#include "sdk/IHost.h"
#include "sdk/IXMLFile.h"

namespace {

constexpr const char* kStandardSection = "Standard";
constexpr const char* kStandardSectionDutch = "Standaard";
constexpr const char* kFileExtension = ".txt";

bool IsStandard(const TXString& name) { return name.EqualExact(kStandardSection) || name.EqualExact(kStandardSectionDutch); }

bool NamedLike(const XMLElement& element, const char* name) { return element.name.EqualNoCase(name); }

}  // namespace

// ------------------------------------------------------------------------------------------------
// FrameSectionXMLFileReader

FrameSectionXMLFileReader::FrameSectionXMLFileReader(const TXString& sectionName)
{
    // Set before Open, so that it already holds when the constructor opens the file.
    SetAlertOnFailure(true);
    // Only "Standard" is turned away here; Load keeps both standard names from reaching the
    // reader.
    if (sectionName.EqualExact(kStandardSection) || !IsPlainFileName(sectionName))
        return;
    Open(GetSectionFilePath(sectionName));
}

TXString FrameSectionXMLFileReader::GetSectionFilePath(const TXString& sectionName)
{
    return GetFramePartitionsFilePath(sectionName + kFileExtension);
}

bool FrameSectionXMLFileReader::IsPlainFileName(const TXString& sectionName)
{
    const std::string& name = sectionName.bytes();
    // Two dots are refused anywhere in the name, so "A..B" fails while "A.B" passes.
    if (name.empty() || name == "." || name == ".." || name.find("..") != std::string::npos)
        return false;
    // The bytes are taken as unsigned because a signed char above 0x7F would be negative and count
    // as a control character.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || c == '\\' || c == '/' || c == ':')
            return false;
    return true;
}

void FrameSectionXMLFileReader::GetText(TXString& text) const
{
    if (IsLoaded())
        text = TXString(BasicParser::GetText());
}

// ------------------------------------------------------------------------------------------------
// FrameSectionLoader

FrameSectionLoader::FrameSectionLoader(LWPolyRahmen* builder, const VWPolyLine& opening)
    : fBuilder(builder), fOpening(opening)
{
}

// Defined here because the header only declares InitialFrameSegment, and the unique_ptr member
// needs the complete type to delete it.
FrameSectionLoader::~FrameSectionLoader() = default;

bool FrameSectionLoader::Load()
{
    if (!fBuilder)
        return false;
    const TXString name = fBuilder->GetFrameSection();
    TXString text;
    std::unique_ptr<InitialFrameSegment> root;
    bool parsed = false;
    if (!IsStandard(name)) {
        const VWObjectHandle object = fBuilder->GetFrameObject();
        LWFrameSectionCache cache;
        if (object.IsSet())
            cache.Load(object);
        TXString storedText, storedName;
        cache.GetSectionText(storedText);
        cache.GetSectionName(storedName);
        // While the stored name matches exactly, the file is not opened, so a later change to the
        // file does not show in this object.
        if (!storedText.IsEmpty() && storedName.EqualExact(name.view())) {
            text = storedText;
        } else if (!FrameSectionXMLFileReader::IsPlainFileName(name)) {
            // The name comes from the drawing: nothing outside the section folder is read.
            LWLogger::Instance().AddMessage("Frame section \"" + name + "\" is no file name; the frame is filled without it");
        } else {
            FrameSectionXMLFileReader reader(name);
            reader.GetText(text);
            // Parsed before it is stored, since the depth and the number of stiles are known only
            // afterwards. The size is tested separately because Parse refuses an oversized text
            // without setting fOverLimit.
            root = Parse(text);
            parsed = true;
            // A text past the limits leaves the stored copy as it was.
            if (fOverLimit || text.bytes().size() > kMaxTextBytes)
                return false;
            // An empty text, as after a failed read, does not replace the stored copy.
            if (!text.IsEmpty() && object.IsSet()) {
                cache.SetSectionText(text);
                cache.SetSectionName(name);
                cache.RemoveFrom(object);
                cache.Save(object);
            }
        }
    }
    // Reached with the stored text, or with an empty one for a standard or refused name; Parse
    // answers null for the empty text, and Load then answers false.
    if (!parsed)
        root = Parse(text);
    if (!root)
        return false;
    root->Build();
    return true;
}

std::unique_ptr<InitialFrameSegment> FrameSectionLoader::Parse(const TXString& text)
{
    // Parse starts from a clean state, so one loader can parse several texts without carrying over
    // a count or a limit.
    fInitialSegment.reset();
    fStiles = 0;
    fOverLimit = false;
    if (text.IsEmpty() || text.bytes().size() > kMaxTextBytes)
        return nullptr;
    const auto xml = QueryHostInterface<IXMLFile>();
    if (!xml)
        return nullptr;
    CStringXMLData buffer(text);
    XMLElement root;
    if (xml->ReadBuffer(buffer, root) != 0 || root.asRead.declaresType)
        return nullptr;
    ParseDocument(root);
    // A tree cut short by a limit is discarded, so no partly divided opening gets built.
    if (fOverLimit)
        fInitialSegment.reset();
    // The explicit move is needed because a member is not moved on return by itself; it leaves
    // fInitialSegment null.
    return std::move(fInitialSegment);
}

void FrameSectionLoader::ParseDocument(const XMLElement& root)
{
    if (root.name.IsEmpty())
        return;
    (void)root.GetAttribute("version");
    // Each root "segment" replaces the tree of the one before, so the last one counts, while
    // fStiles runs on over all of them.
    for (const XMLElement& child : root.children) {
        if (!NamedLike(child, "segment"))
            continue;
        ReadSegmentAttributes(child);
        std::unique_ptr<InitialFrameSegment> segment = CreateInitialSegment();
        // The plain pointer is taken before ownership moves into fInitialSegment, and stays valid
        // while the children are added.
        InitialFrameSegment* kept = segment.get();
        SetInitialSegment(std::move(segment));
        if (kept && !ParseSegment(child, *kept, 1)) {
            fOverLimit = true;
            return;
        }
    }
}

// Adds the stiles and nested segments to the parent in document order, calling itself for each
// nested segment. False means a limit was passed and ends the whole walk.
bool FrameSectionLoader::ParseSegment(const XMLElement& element, RahmenSegment& parent, int depth)
{
    // The root segment has depth 1, so 100 nested levels are accepted and the 101st is refused.
    if (depth > kMaxSegmentDepth)
        return false;
    for (const XMLElement& child : element.children) {
        if (NamedLike(child, "stile")) {
            // Counted over the whole document, not per segment: the 1000th stile is accepted and
            // the 1001st ends the parse.
            if (++fStiles > kMaxStiles)
                return false;
            ReadStileAttributes(child);
            // Has to follow the attribute read, which would otherwise overwrite the profile set on
            // the object.
            ApplyObjectStileProfile();
            parent.AddStile(std::make_unique<SegmentStile>(&parent, fStileProfile));
        } else if (NamedLike(child, "segment")) {
            ReadSegmentAttributes(child);
            // Created before descending, because the nested segments overwrite the same attribute
            // fields.
            std::unique_ptr<RahmenSegment> segment = CreateSegment();
            RahmenSegment* kept = segment.get();
            parent.AddChild(std::move(segment));
            if (kept && !ParseSegment(child, *kept, depth + 1))
                return false;
        }
    }
    return true;
}

void FrameSectionLoader::ReadSegmentAttributes(const XMLElement& element)
{
    // The host's reader gives the texts in the system character set already.
    fSectionName = element.GetAttribute("section");
    fPanel = element.GetAttribute("panel");
    fAltPanel = element.GetAttribute("altpanel");
    fFrontBead = element.GetAttribute("frontbead");
    fBackBead = element.GetAttribute("backbead");
    const TXString kind = element.GetAttribute("sectionkind");
    // The value is compared with case, unlike the element names: only "horizontal" counts, and
    // "Horizontal" or a missing kind gives vertical.
    fSectionKind = kind.EqualExact("horizontal") ? RahmenSegment::kHorizontal : RahmenSegment::kVertical;
}

void FrameSectionLoader::ReadStileAttributes(const XMLElement& element) { fStileProfile = element.GetAttribute("profile"); }

std::unique_ptr<RahmenSegment> FrameSectionLoader::CreateSegment() const
{
    if (!fBuilder)
        return nullptr;
    // A section name takes precedence: the panel and beads read with it are then not used.
    if (!fSectionName.IsEmpty())
        return std::make_unique<RahmenSegment>(fBuilder, fSectionName, fSectionKind);
    auto segment = std::make_unique<RahmenSegment>(fBuilder, fPanel);
    segment->SetAlternativePanelName(fAltPanel);
    segment->SetFrontBeadName(fFrontBead);
    segment->SetBackBeadName(fBackBead);
    return segment;
}

std::unique_ptr<InitialFrameSegment> FrameSectionLoader::CreateInitialSegment() const
{
    if (!fBuilder)
        return nullptr;
    // A filled root field takes only its panel: its alternative panel and beads are not passed on.
    if (!fSectionName.IsEmpty())
        return std::make_unique<InitialFrameSegment>(fBuilder, fSectionName, fSectionKind);
    return std::make_unique<InitialFrameSegment>(fBuilder, fPanel);
}

void FrameSectionLoader::ApplyObjectStileProfile()
{
    // A central stile profile on the object replaces the profile of every stile in the text; when
    // it is empty, each stile keeps its own.
    if (fBuilder && !fBuilder->GetCentralStileProfile().IsEmpty())
        fStileProfile = fBuilder->GetCentralStileProfile();
}

void FrameSectionLoader::SetInitialSegment(std::unique_ptr<InitialFrameSegment> segment)
{
    fInitialSegment = std::move(segment);
    // The loader holds fOpening by reference, so the caller's polyline must live as long as the
    // loader is used.
    if (fInitialSegment)
        fInitialSegment->SetOutline(fOpening);
}

// ------------------------------------------------------------------------------------------------
// FramePartProcessor

bool FramePartProcessor::Process(const VWObjectHandle& object, int32_t /*userValue*/)
{
    // Handles are appended to the caller's list, which is not cleared first; other types are
    // passed over without ending the walk.
    const int16_t type = object.GetType();
    if (type == ObjectType::kSolidResult || type == ObjectType::kExtrude || type == ObjectType::kPluginObject)
        fParts.push_back(object.GetHandle());
    return fKeepGoing;
}
