#pragma once
// Parameter access to one frame object by 1-based field index, and the frame code's small operations on
// frame objects (member shift, member part type).

#include <memory>
#include <vector>

#include "core/settings/RegisteredOperation.h"
#include "frame/FrameLibraries.h"
#include "frame/FrameParameters.h"
#include "hostobjects/pio/LWBasePIO.h"
#include "sdk/WorldGeometry.h"

class CuttingListInfo;
class MaterialTemplate;
struct MaterialDialogValues;

// The frame material file of a new frame.
constexpr const char* kFrameMaterialFile = "FrameMaterial.txt";

// Where a new frame's default material comes from: the loader's answer, 0 when the values were read.
// The registration layer fills it with the material chooser's loader; unfilled, the built-in default
// serves.
struct FrameMaterialServices {
    static RegisteredOperation<int32_t(MaterialDialogValues&, const TXString&)>& LoadDefaults();
};

class LWRahmenPIO : public LWBasePIO {
public:
    // Part types of the outer members.
    static constexpr int16_t kHorizontalFramePiece = 15;
    static constexpr int16_t kVerticalFramePiece = 33;

    explicit LWRahmenPIO(const VWObjectHandle& object);
    ~LWRahmenPIO() override;

    // Reads fields 1 to 20 in order; stops at the first missing one (false), leaving the rest as they were.
    static bool ReadParameters(const VWObjectHandle& object, FrameParameters& parameters);
    static bool GetWidth(const VWObjectHandle& object, double& width);
    static bool GetHeight(const VWObjectHandle& object, double& height);
    // Sizes are stored as absolute values.
    static bool SetWidth(const VWObjectHandle& object, double width);
    static bool SetHeight(const VWObjectHandle& object, double height);
    // Writes every field even after a failure; true when all seven were found.
    static bool WriteMainParameters(const VWObjectHandle& object, double width, double height,
                                    const TXString& patternKind, const TXString& stileProfile,
                                    const TXString& railProfile, const TXString& panel,
                                    const TXString& segmentPattern);
    static bool SetTextParameter(const VWObjectHandle& object, const TXString& text, int16_t index);
    static bool SetBoolParameter(const VWObjectHandle& object, bool value, int16_t index);
    static bool SetStileProfile(const VWObjectHandle& object, const TXString& name);
    static bool SetPanel(const VWObjectHandle& object, const TXString& name);
    static bool SetAlternativePanel(const VWObjectHandle& object, const TXString& name);
    static TXString GetTextParameter(const VWObjectHandle& object, int16_t index);
    static TXString GetStileProfileName(const VWObjectHandle& object);
    static TXString GetPanelName(const VWObjectHandle& object);
    static TXString GetAlternativePanelName(const VWObjectHandle& object);
    static bool GetSize(const VWObjectHandle& object, FrameSizeRecord& size);
    static bool SetSize(const VWObjectHandle& object, const FrameSizeRecord& size);
    // The host's localised name of the parameter at position index - 1 of the "LW Frame" format.
    static TXString GetParameterLabel(int16_t index);
    // The "LW Frame" plug-in object itself (a group holding one is not).
    static bool IsFrameObject(const VWObjectHandle& object);
    // 33 (vertical frame piece) for a direction of (0, 1) within 1e-9, else 15 (horizontal).
    static int16_t MemberPartType(const WorldPt& direction);
    // Moves every direct member that is not a group by (centre of its 3-D bounds - point).
    static void ShiftMembers(const VWObjectHandle& object, const WorldPt3& point);

    // The library resource of the kind whose name matches (case ignored), imported and filed into the
    // kind's symbol folder; null when the library lacks it. An empty name imports and files nothing.
    static MCObjectHandle ImportResource(FrameLibraryKind kind, const TXString& name);
    static MCObjectHandle ImportStileRailResource(const TXString& name);
    static MCObjectHandle ImportStandardPanelResource(const TXString& name);
    static MCObjectHandle ImportAlternativePanelResource(const TXString& name);
    static MCObjectHandle ImportBackBeadResource(const TXString& name);
    static MCObjectHandle ImportFrontBeadResource(const TXString& name);
    static MCObjectHandle ImportFriezeResource(const TXString& name);
    // Into the document's symbol folder of that name, made when missing; a name taken by another kind of
    // object leaves the resource where it is.
    static void FileIntoSymbolFolder(MCObjectHandle resource, const TXString& folderName);

    // Measurements from the symbols' primary insertion markers; 0 without the markers.
    // Stile width minus the x of its profile marker (1e100 when the marker's x is unset).
    static double GetStileProfileInset(const VWObjectHandle& frame);
    // Outer edge of the frame to the panel edge; a missing stile symbol is imported first.
    static double GetPanelInset(const VWObjectHandle& frame);
    // |y| of the panel marker minus |y| of the stile's frame marker.
    static double GetPanelDepthOffset(const VWObjectHandle& frame);
    // The 2-D height of the panel symbol; nothing is imported.
    static double GetPanelThickness(const VWObjectHandle& frame);

    // The parts of the frame in the frame part collector's order: the solids, extrudes and plug-in
    // objects lying directly in it.
    static std::vector<MCObjectHandle> CollectParts(const VWObjectHandle& frame);

    // Materials of the frame pieces (stiles and rails; panels and beads are left alone). A text "-" of
    // the values leaves a field as it is.
    // One record per frame piece, in part order; the thickness is the stile profile's height.
    static void GetPartMaterials(const VWObjectHandle& frame, std::vector<MaterialDialogValues>& out);
    // Into the material entry and, when given, the cutting-list record; true when a text was copied.
    static bool ApplyMaterialValues(MaterialTemplate& entry, const MaterialDialogValues& values,
                                    CuttingListInfo* record);
    // Every frame piece takes the values; the frame keeps one material record per piece.
    static void SetPartMaterials(const VWObjectHandle& frame, const MaterialDialogValues& values);
    // A new frame's material from the frame material file, else "Frame" on "Chipboard-22".
    static void ApplyDefaultMaterial(const VWObjectHandle& frame);
    // One material record per side of the frame's path, in place of those the frame had.
    static void WriteSideMaterialRecords(const VWObjectHandle& frame, const MaterialDialogValues& values);

    // The frame's rows in the data tracker under its UUID: its size, project position and the
    // cutting-list data of each of its parts. A frame without UUID is neither tracked nor untracked.
    static void TrackPartData(const VWObjectHandle& frame);
    // A copy carrying another object's UUID gets a new one before its rows are written.
    static void RenewUUIDAndTrack(const VWObjectHandle& frame);
    static void UntrackPartData(const VWObjectHandle& frame);

private:
    std::unique_ptr<MaterialTemplate> fMaterials[3];
};

// Lets the classes manager make the frame part classes the profile texts need (stile, rail, centre
// stile, panel, alternative panel, front bead, back bead); existing classes are left as they are.
void EnsureFrameClasses(const TXString& stile, const TXString& rail, const TXString& centerStile,
                        const TXString& panel, const TXString& altPanel, const TXString& frontBead,
                        const TXString& backBead);
