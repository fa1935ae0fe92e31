#pragma once
// "LW NC Drilling Pattern": a pattern file placed on a workpiece. Each line of the file becomes a child
// "LW NC Drilling" or "LW NC Center Punch" inside the pattern object; chain or baseline dimensions run
// along x and y over the drillings. The pattern can be mirrored at either axis.

#include <cstdint>
#include <vector>

#include "fittings/lists/DrillingPatternFile.h"
#include "sdk/IPluginObjectEvents.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class NCPatternPoint {
public:
    NCPatternPoint(const WorldPt& point, double diameter) : fPoint(point), fDiameter(diameter) {}
    const WorldPt& GetPoint() const { return fPoint; }
    double GetDiameter() const { return fDiameter; }
    double GetRadius() const { return fDiameter / 2; }
    void SetPoint(const WorldPt& point) { fPoint = point; }
    void SetDiameter(double diameter) { fDiameter = diameter; }

private:
    WorldPt fPoint;
    double fDiameter;
};

class NCObjectDrillingPatternDrawer {
public:
    NCObjectDrillingPatternDrawer() = default;
    NCObjectDrillingPatternDrawer(const TXString& patternName, bool mirrorX, bool mirrorY, bool third,
                                  const TXString& lineGroup, bool hide3D, bool ignore3D);
    virtual ~NCObjectDrillingPatternDrawer() = default;

    void SetDimensions(int32_t kind, double distance, bool showX, bool mirrorX, bool showY, bool mirrorY,
                       const TXString& className);
    void Draw();

    // Receives the pattern lines and makes one child object per drilling in the object being drawn.
    class Listener : public NCDrillingPatternFileListener {
    public:
        Listener(const TXString& patternName, bool mirrorX, bool mirrorY, bool third, const TXString& lineGroup,
                 bool hide3D, bool ignore3D);
        bool OnDrilling(double x, double y, double diameter, double depth, bool centrePunch) override;
        void OnFileNotOpened() override;
        void OnBadLine() override;
        // The drillings as read, unmirrored.
        WorldPt GetPoint(size_t index) const { return fReceived[index].GetPoint(); }
        double GetDiameter(size_t index) const { return fReceived[index].GetDiameter(); }
        size_t GetCount() const { return fReceived.size(); }

    private:
        TXString fPatternName;
        bool fMirrorX;
        bool fMirrorY;
        [[maybe_unused]] bool fThird;  // kept as the pattern hands it over; nothing reads it
        TXString fLineGroup;
        bool fHide3D;
        bool fIgnore3D;
        std::vector<NCPatternPoint> fReceived;
    };

    // The label drawn for an empty or missing pattern.
    static void DrawLabel(const TXString& text);

private:
    WorldPt Mirrored(const WorldPt& p) const;
    void DrawDimensions(const Listener& listener);
    // One run: axis 1 dimensions the x distances, axis 2 the y distances.
    void DrawRun(int axis, bool xAscending, bool yAscending);

    TXString fPatternName;
    bool fMirrorX = false;
    bool fMirrorY = false;
    bool fThird = false;
    TXString fLineGroup = "0,7";
    bool fHide3D = false;
    bool fIgnore3D = false;
    int32_t fDimensionKind = 0;
    double fDimensionDistance = 0;
    bool fShowX = false;
    bool fMirrorXDimensions = false;
    bool fShowY = false;
    bool fMirrorYDimensions = false;
    TXString fDimensionClass;
    std::vector<NCPatternPoint> fPatternPoints;
};

namespace NCDrillingPatternObject {
void Reset(MCObjectHandle object);
int32_t InitWidgets(MCObjectHandle object, IWidgetProvider* widgets);
int32_t PrepareWidgets(MCObjectHandle object, IWidgetProvider* widgets, const char* typeName);
}  // namespace NCDrillingPatternObject
