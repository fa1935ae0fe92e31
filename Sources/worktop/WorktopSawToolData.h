#pragma once
// What the worktop saw tool keeps between two host tool events, in the data block the host holds for the
// tool: the worktop being cut, the clicked points, the click frames, the mode, the connector settings of
// the joints the cuts create and the working plane to give back. Also the connector settings themselves,
// with their defaults and the catalogue row that completes them.

#include <cstdint>
#include <vector>

#include "hostobjects/objects/VWObjectHandle.h"
#include "hostobjects/pio/WorktopAccessoryEntry.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"
#include "worktop/WorktopObjectWalks.h"

class WorktopSawToolData;

using WorktopPointList = std::vector<WorldPt3>;
using WorktopPolygonList = std::vector<WorktopPointList>;

// The connector settings' defaults: the built-in connector, then what the catalogue row of its article
// says. The article number is also the connector symbol's name; supplier and type name the library file
// and folder that hold the symbol.
constexpr const char* kDefaultConnectorDistances = "80 0 -80";
constexpr int32_t kDefaultConnectorQuantity = 3;
void SetConnectorDefaults(WorktopConnectorSettings& settings);
void LoadConnectorSettings(WorktopConnectorSettings& settings, const WorktopSawToolData& data);
void StoreConnectorSettings(const WorktopConnectorSettings& settings, WorktopSawToolData& data);

class WorktopSawToolData {
public:
    // Saw modes.
    static constexpr int16_t kGuided = 0;
    static constexpr int16_t kExpert = 1;
    static constexpr int16_t kEdit = 2;
    static constexpr int16_t kDelete = 3;

    WorktopSawToolData() = default;
    virtual ~WorktopSawToolData() { ReleaseTexts(); }
    WorktopSawToolData(const WorktopSawToolData&) = delete;
    WorktopSawToolData& operator=(const WorktopSawToolData&) = delete;

    // ResetState, then ResetConnectorTexts.
    void Reset();
    // What the tool's state starts with; the points, thickness, matrix and working plane stay.
    void ResetState();
    // Releases the text buffers the block holds (each once), then the default distances and quantity.
    void ResetConnectorTexts();
    // At the tool's end: the buffers released and the state reset; a second call frees nothing.
    void Dispose() { Reset(); }

    // With a handle that worktop, else the first selected one; it regenerates when its sides are complete.
    void SetWorktop(const VWObjectHandle& worktop);
    VWObjectHandle GetWorktop() const { return fWorktop; }
    // Thickness, origin and matrix of the worktop, once per worktop unless forced.
    void TakeWorktopGeometry(const VWObjectHandle& worktop, bool force);
    bool IsGeometryTaken() const { return fGeometryTaken != 0; }

    // The connector texts, each in a host memory buffer of its own; without memory the field has no text.
    void SetArticleId(const TXString& text) { SetText(fArticleId, text); }
    void SetDistances(const TXString& text) { SetText(fDistances, text); }
    void SetSupplier(const TXString& text) { SetText(fSupplier, text); }
    void SetType(const TXString& text) { SetText(fType, text); }
    void SetDescription(const TXString& text) { SetText(fDescription, text); }
    TXString GetArticleId() const { return GetText(fArticleId); }
    TXString GetDistances() const { return GetText(fDistances); }
    TXString GetSupplier() const { return GetText(fSupplier); }
    TXString GetType() const { return GetText(fType); }
    TXString GetDescription() const { return GetText(fDescription); }
    int32_t GetQuantity() const { return fQuantity; }
    void SetQuantity(int32_t value) { fQuantity = value; }

    WorldPt3 firstPoint{0, 0, 0};
    WorldPt3 secondPoint{0, 0, 0};
    uint8_t firstPointSet = 0;
    uint8_t secondPointSet = 0;
    double cutAngle = 0;
    double GetThickness() const { return fThickness; }
    WorldPt3 GetOrigin() const { return fOrigin; }
    double GetOriginZ() const { return fOrigin.z; }
    const TransformMatrix& GetMatrix() const { return fMatrix; }
    void SetMatrix(const TransformMatrix& matrix) { fMatrix = matrix; }

    // The click frame handler's sides (front, back, left, right) and outline, its frames and counts.
    WorktopPointList frontSide, backSide, leftSide, rightSide, outline;
    WorktopPolygonList edgeFrames, cornerFrames, cornerPoints;
    int32_t frontEdges = 0, backEdges = 0, leftEdges = 0, rightEdges = 0;
    WorldPt3 sawLineStart{0, 0, 0};
    WorldPt3 sawLineEnd{0, 0, 0};
    MCObjectHandle previewObject = nullptr;

    int16_t modeButton = 1;
    int16_t sawMode = kGuided;
    int32_t firstCornerFrame = -1;
    WorldPt3 workingPlane[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    void SetSnapObjects(const std::vector<MCObjectHandle>& objects) { fSnapObjects = objects; }
    void GetSnapObjects(std::vector<MCObjectHandle>& objects) const { objects = fSnapObjects; }
    void SetConnectorEntries(const WorktopAccessoryEntries& entries) { fConnectors = entries; }
    const WorktopAccessoryEntries& GetConnectorEntries() const { return fConnectors; }

private:
    static void SetText(char*& buffer, const TXString& text);
    static TXString GetText(const char* buffer) { return buffer ? TXString(buffer) : TXString(); }
    static void Release(char*& buffer);
    void ReleaseTexts();

    VWObjectHandle fWorktop;
    uint8_t fGeometryTaken = 0;
    double fThickness = 40;
    WorldPt3 fOrigin{0, 0, 0};
    TransformMatrix fMatrix;
    std::vector<MCObjectHandle> fSnapObjects;
    char* fArticleId = nullptr;
    char* fDistances = nullptr;
    int32_t fQuantity = kDefaultConnectorQuantity;
    char* fSupplier = nullptr;
    char* fType = nullptr;
    char* fDescription = nullptr;
    WorktopAccessoryEntries fConnectors;
};
