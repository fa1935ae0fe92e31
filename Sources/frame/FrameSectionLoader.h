#pragma once
// The frame section of a frame object: the XML text that divides the opening into fields by middle
// stiles and rails and names each field's panel and beads. The text comes from the copy stored on the
// object while it belongs to the object's section name, else from the section file
// Configurations\FramePartitions\<name>.txt of the data folder. The sections "Standard" and "Standaard"
// divide nothing: the builder fills the opening with one field itself.

#include <memory>
#include <vector>

#include "core/files/LWFileReader.h"
#include "geometry/VWPolyLine.h"
#include "hostobjects/objects/VWObjectProcessor.h"

class InitialFrameSegment;
class LWPolyRahmen;
class RahmenSegment;
struct XMLElement;

// One section file, read as it is; a file that cannot be read shows "Error accessing <...>".
class FrameSectionXMLFileReader : public LWFileReader {
public:
    // Opens the file at once unless the name is exactly "Standard" or is no plain file name.
    explicit FrameSectionXMLFileReader(const TXString& sectionName);
    ~FrameSectionXMLFileReader() override = default;

    static TXString GetSectionFilePath(const TXString& sectionName);
    // A name a file can be read by: no separators, drive, "..", or control characters.
    static bool IsPlainFileName(const TXString& sectionName);
    // The whole file in place of the text when it was read; else the text stays.
    void GetText(TXString& text) const;
};

class FrameSectionLoader {
public:
    // What a section may hold; beyond it Load answers false and the stored copy stays as it was.
    static constexpr size_t kMaxTextBytes = 1024 * 1024;
    static constexpr int kMaxSegmentDepth = 100;
    static constexpr size_t kMaxStiles = 1000;

    FrameSectionLoader(LWPolyRahmen* builder, const VWPolyLine& opening);
    ~FrameSectionLoader();

    // True when the section built a segment tree over the opening; false when it defines nothing to
    // build (then the builder fills the opening itself).
    bool Load();
    // The tree of a section text, not built; null when the text defines none (no root, no root
    // "segment", XML the reader refuses, or past the limits).
    std::unique_ptr<InitialFrameSegment> Parse(const TXString& text);

private:
    void ParseDocument(const XMLElement& root);
    bool ParseSegment(const XMLElement& element, RahmenSegment& parent, int depth);
    void ReadSegmentAttributes(const XMLElement& element);
    void ReadStileAttributes(const XMLElement& element);
    std::unique_ptr<RahmenSegment> CreateSegment() const;
    std::unique_ptr<InitialFrameSegment> CreateInitialSegment() const;
    void ApplyObjectStileProfile();
    void SetInitialSegment(std::unique_ptr<InitialFrameSegment> segment);

    LWPolyRahmen* fBuilder;
    const VWPolyLine& fOpening;
    std::unique_ptr<InitialFrameSegment> fInitialSegment;
    TXString fSectionName;
    int fSectionKind = 0;
    TXString fPanel, fAltPanel, fFrontBead, fBackBead;
    TXString fStileProfile;
    size_t fStiles = 0;
    bool fOverLimit = false;
};

// Collects the 3-D parts lying directly in a frame object: solids, extrudes and plug-in objects.
class FramePartProcessor : public VWObjectProcessor {
public:
    explicit FramePartProcessor(std::vector<MCObjectHandle>& parts) : fParts(parts) {}
    bool Process(const VWObjectHandle& object, int32_t userValue) override;

private:
    std::vector<MCObjectHandle>& fParts;
};
