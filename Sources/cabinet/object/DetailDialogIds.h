#pragma once
// String ids and shared codes of the unit's detail dialogs (finished top, document presets, side
// assignment, unit picker, part layout settings).

#include <cstdint>

#include "core/text/StringIds.h"

// 11525 titles
constexpr int16_t kTitleDocumentPresets = 20209;  // "Document Presets..."
constexpr int16_t kTitleEditUnit = 20234;         // "Edit Unit..."
constexpr int16_t kTitleAssignSides = 20220;      // "Assign Sides..."
constexpr int16_t kTitleDeriveParts = 20200;      // "Derive Parts..."
// 11529 control texts
constexpr int16_t kCtlUseDocumentPreset = 20273;  // "Use document preset"
constexpr int16_t kCtlFavoriteLabel = 20300;      // "Favorite:"
constexpr int16_t kCtlEditRow = 19320;            // "Edit"
constexpr int16_t kCtlEditDots = 19321;           // "Edit..."
constexpr int16_t kCtlViewedFrom = 19340;         // "Polygon as viewed from:"
constexpr int16_t kCtlAlignPolygon = 19323;       // "Align Polygon"
constexpr int16_t kCtlExportPolygon = 19584;      // "Export polygon"
constexpr int16_t kCtlAssign = 20320;             // "Assign"
constexpr int16_t kCtlViewNames[5] = {19956, 20305, 20028, 19764, 19667};  // top, front, right, left, back
// 12030 messages
constexpr int16_t kMsgMaxThreeSegments = 18273;
constexpr int16_t kMsgSegmentsNotSplit = 18260;
constexpr int16_t kMsgFourSides = 18245;
constexpr int16_t kMsgAssignmentUnusable = 23292;
constexpr int16_t kMsgAssignmentAdvice = 23293;
constexpr int16_t kMsgSideNotOneRun = 18276;  // "The %s edges do not meet. ..."
// 12000 names
constexpr int16_t kNamePolygonsFolder = 20755;        // "Polygons"
constexpr int16_t kNameDocumentPresetsFile = 20675;   // "DocumentPresets.txt"
constexpr int16_t kNameDocumentPresetsFolder = 20676; // "DocumentPresets"
// 12020 common texts
constexpr int16_t kCommonAllCategories = 21502;  // "'All'"
constexpr int16_t kCommonSideLabels[7] = {21727, 21718, 21545, 21628, 21698, 21606, 21504};

// The favourite label of preset popups.
constexpr int kControlFavoriteLabel = 10080;

// Which areas of a unit a change of the document defaults touched (the preset base marks its own).
enum DocumentChangeIndex : int {
    kDocumentChangeBlindFronts = 0, kDocumentChangeTop, kDocumentChangeFillings, kDocumentChangePlinths,
    kDocumentChangeBacks, kDocumentChangeInterior, kDocumentChangeFrontEditor, kDocumentChangeMaterials,
    kDocumentChangeDoors, kDocumentChangeDrawers, kDocumentChangeEvery,
};
