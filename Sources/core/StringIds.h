/*
 * Gives names to the numbers under which texts, file names and keys are looked up in numbered
 * string lists. A number alone does not tell its list: 20126 belongs to 11525 and 20127 to 11529,
 * so a lookup has to pair the constant with the list given in its block heading or trailing
 * comment. Constants of one list are spread over several blocks, so search the whole header before
 * giving out a number. Some constants are the first of a run whose later members are reached by
 * adding an index, and such runs must stay unbroken.
 */
#pragma once
// String numbers of the string table (Resources/strings/<list>.tsv) that code names.
// Prefix by list: kTitle 11525, kCtl 11529, kName 12000, kCommon 12020, kHandle 12022, kText 12027,
// kList 12029, kMsg 12030, kUnit 12032, kUpdate 12037, kCmdTitle 11061.
// Numbers above 32767 are written as static_cast<int16_t>(n): the loader reads them back unsigned.
// Append new numbers to the block of their list, keeping it sorted.

#include <cstdint>

// 11061 tool and command titles
constexpr int16_t kCmdTitleEditUnit = 23107;

// 11525 dialog and progress titles
constexpr int16_t kTitleChooseSymbol = 20164;
// This title is 20169 in list 11525, while kCtlPreviewsWillBeCreated has the next number, 20170,
// in list 11529. Stepping from one to the other would need a change of list as well as adding 1.
constexpr int16_t kTitleCreatingPreviewCache = 20169;
constexpr int16_t kTitleSymbolRollerPreferences = 20179;
constexpr int16_t kTitleCopyingFiles = 20206;
// First of the run 23465 to 23476, which crosses three lists: this title in 11525, the control
// texts 23466 to 23472 in 11529 and the kUpdate numbers 23473 to 23476 in 12037.
constexpr int16_t kTitlePreferences = 23465;  // fallback text only

// 11529 dialog control texts
constexpr int16_t kCtlCancel = 19304;
constexpr int16_t kCtlSelectProfile = 19343;
constexpr int16_t kCtlProfiles = 19344;
// Close in name and number to kCtlAllSupplierChoice, 19326, whose text is just "All". The two are
// separate strings, so check which one a control uses before changing the table.
constexpr int16_t kCtlAllSuppliers = 19329;
constexpr int16_t kCtlDescriptionTitle = 19421;
constexpr int16_t kCtlSupplierTitle = 19761;
constexpr int16_t kCtlFavoriteTip = 31660;
constexpr int16_t kCtlFavoriteTipText = 31661;
constexpr int16_t kCtlEdit = 19406;
constexpr int16_t kCtlDeriveParts = 19412;
constexpr int16_t kCtlFittings = 19419;
constexpr int16_t kCtlScribes = 19429;
constexpr int16_t kCtlFinishedTop = 19516;
// Entry and button texts are neighbours, but not in a fixed direction: duplicating is 19544 here
// and 19545 for kCtlDuplicateButton, while a new entry is 19944 and kCtlNewButton is 19943.
constexpr int16_t kCtlDuplicateEntry = 19544;
constexpr int16_t kCtlEditEntry = 19547;
constexpr int16_t kCtlErrorLog = 19581;
constexpr int16_t kCtlFrontDesign = 19628;
constexpr int16_t kCtlCase = 19710;
constexpr int16_t kCtlConstruction = 19801;
constexpr int16_t kCtlNewEntry = 19944;
constexpr int16_t kCtlOK = 19954;
constexpr int16_t kCtlShape = 19985;
// Not interchangeable with kCommonBack: that is 21504 in list 12020, this is 20044 in list 11529,
// and a number used with the wrong list does not name the intended text.
constexpr int16_t kCtlBack = 20044;
constexpr int16_t kCtlPlinth = 20139;
constexpr int16_t kCtlSaveAsSymbol = 20157;
constexpr int16_t kCtlSymbol1 = 20159;
constexpr int16_t kCtlPreviewsWillBeCreated = 20170;
constexpr int16_t kCtlCheckForUpdates = 23466;     // fallback text only
constexpr int16_t kCtlCheckNow = 23467;            // fallback text only
// The choices go from startup through daily, weekly and every two weeks to monthly without a gap,
// so choice n counted from 0 is 23468 + n. Every two weeks is n = 3 and gives 23471.
constexpr int16_t kCtlOnStartup = 23468;           // fallback text only
constexpr int16_t kCtlDaily = 23469;               // fallback text only
constexpr int16_t kCtlWeekly = 23470;              // fallback text only
constexpr int16_t kCtlEveryTwoWeeks = 23471;       // fallback text only
constexpr int16_t kCtlMonthly = 23472;             // fallback text only
constexpr int16_t kCtlNoDynalogUnitImported = 31969;

// 12000 names of folders, files, tables and objects
constexpr int16_t kNameDrillingPatterns = 20662;
constexpr int16_t kNameConfigurations = 20671;
constexpr int16_t kNameDialogs = 20678;
constexpr int16_t kNameExportDefinitions = 20687;
constexpr int16_t kNameFavorites = 20690;
constexpr int16_t kNameFittings = 20693;
constexpr int16_t kNameFrontDesigns = 20698;
constexpr int16_t kNameHandleDefaultsFile = 20702;
constexpr int16_t kNameMaterials = 20731;
constexpr int16_t kNameImportResources = 20735;
constexpr int16_t kNameGenericDialogFile = 20736;
constexpr int16_t kNameRoutingOutputFile = 20738;
// The dot is part of the text, so it is joined straight to a base name: "Kitchen" becomes
// "Kitchen.tmpl". Adding a dot in code would double it.
constexpr int16_t kNameTemplateExtension = 20744;  // ".tmpl"
constexpr int16_t kNameVariables = 20745;
// A whole file name with its ending, unlike kNameTemplateExtension, which holds the ending alone.
// Nothing is to be appended.
constexpr int16_t kNamePartLayoutSettings = 20747;  // "PartLayoutSettings.txt"
constexpr int16_t kNameSalesFileSuffix = 20758;
constexpr int16_t kNameSettings = 20763;
constexpr int16_t kNameTechFileSuffix = 20770;
constexpr int16_t kNameLindwerk = 20771;
constexpr int16_t kNameComponentFilters = 20776;
constexpr int16_t kNameCamlinker = 20777;
constexpr int16_t kNameFramePartitions = 20787;
constexpr int16_t kNameProductName = 31429;
constexpr int16_t kNameDownloads = 31512;
constexpr int16_t kNameLWResources = 31891;
constexpr int16_t kNameLogs = 31917;
constexpr int16_t kNameCatalogueProduct = 31962;  // fallback text only
// 32056 is the highest number in this header, 711 below the int16_t limit of 32767. Above the
// limit the cast wraps: 40000 becomes 40000 - 65536 = -25536, and reading that back as an unsigned
// 16-bit value gives 40000 again.
constexpr int16_t kNameExports = 32056;

// 12020 common user-interface texts
constexpr int16_t kCommonBack = 21504;
constexpr int16_t kCommonBottom = 21545;
constexpr int16_t kCommonEditFavorites = 21547;
constexpr int16_t kCommonCopy = 21585;
constexpr int16_t kCommonDefaultFavorite = 21587;
constexpr int16_t kCommonFront = 21606;
constexpr int16_t kCommonLanguageCode = 21626;  // "EN"
constexpr int16_t kCommonLeft = 21628;
constexpr int16_t kCommonPrefixLW = 21673;
// Three constants of list 12020 differ little in name and number: kCommonNone2 is 21678,
// kCommonNone is 21688 and kCommonNoneResource is 21588. All have the same type, so the compiler
// cannot notice a mix-up.
constexpr int16_t kCommonNone2 = 21678;
constexpr int16_t kCommonNone = 21688;
constexpr int16_t kCommonRight = 21698;
constexpr int16_t kCommonSeparator = 21704;
// There is no fixed distance from the plain side texts to the Cap pair: kCommonLeft, 21628, is 84
// below its partner, and kCommonRight, 21698, is 15 below.
constexpr int16_t kCommonLeftCap = 21712;
constexpr int16_t kCommonRightCap = 21713;
constexpr int16_t kCommonTop = 21718;
constexpr int16_t kCommonDashes = 21727;
constexpr int16_t kCommonInclAddition = 23156;
constexpr int16_t kCommonDecompose = 23583;
// The hyphen belongs to the text, so it is appended to a name as it stands: "Panel" becomes
// "Panel-Back".
constexpr int16_t kCommonBackSideSuffix = 21672;  // "-Back"
constexpr int16_t kCommonPart = 24077;

// 12022 handle texts and keys
constexpr int16_t kHandleFolderKey = 20809;

// 12027 general list and filter texts
constexpr int16_t kTextParts = 18568;
// 18574 lies inside the number range of the kBasis constants below, as 18568 does, and in the same
// list, 12027. Code that took 18551 to 18582 as basis texts throughout would also pick up these
// two.
constexpr int16_t kTextPartsWithOuterCoverings = 18574;
constexpr int16_t kTextPerUnit = 31415;

// 12027 cost centre basis texts
constexpr int16_t kBasisAllChamfers = 18551;
constexpr int16_t kBasisAllCoverings = 18552;
constexpr int16_t kBasisAllDados = 18553;
constexpr int16_t kBasisAllEdgings = 18554;
// 18555 belongs to kTextAllExcept, declared with the parts lists further down. The run that starts
// at kBasisAllChamfers therefore ends at 18554 and cannot be indexed across this point.
constexpr int16_t kBasisAllFinishedSurfaces = 18556;
constexpr int16_t kBasisAllFinishings = 18557;
constexpr int16_t kBasisAllFunctionalHardware = 18559;
constexpr int16_t kBasisAllInnerCoverings = 18560;
constexpr int16_t kBasisAllOuterCoverings = 18561;
constexpr int16_t kBasisAllRabbets = 18562;
constexpr int16_t kBasisAngledParts = 18563;
// Angled parts 1 to 4 are 18563 + n, so n = 3 gives 18566. One past the end, n = 5, is 18568,
// which is kTextParts.
constexpr int16_t kBasisAngledParts1 = 18564;
constexpr int16_t kBasisAngledParts2 = 18565;
constexpr int16_t kBasisAngledParts3 = 18566;
constexpr int16_t kBasisAngledParts4 = 18567;
constexpr int16_t kBasisPartsWithChamfers = 18569;
constexpr int16_t kBasisPartsWithCoverings = 18570;
constexpr int16_t kBasisPartsWithDado = 18571;
constexpr int16_t kBasisPartsWithEdging = 18572;
constexpr int16_t kBasisPartsWithInnerCoverings = 18573;
constexpr int16_t kBasisPartsWithRabbet = 18575;
// For chamfers, coverings, edging, inner coverings and outer coverings, the text without the
// feature is 7 above the text with it: 18569 and 18576 for chamfers. The rule does not go further.
// 18578 joins rabbet and dado in one text, and kBasisPartsWithRabbet plus 7 is 18582, which is
// kBasisRectangularParts.
constexpr int16_t kBasisPartsWithoutChamfers = 18576;
constexpr int16_t kBasisPartsWithoutCoverings = 18577;
constexpr int16_t kBasisPartsWithoutRabbetDado = 18578;
constexpr int16_t kBasisPartsWithoutEdging = 18579;
constexpr int16_t kBasisPartsWithoutInnerCoverings = 18580;
constexpr int16_t kBasisPartsWithoutOuterCoverings = 18581;
constexpr int16_t kBasisRectangularParts = 18582;

// 12029 list and worksheet texts
constexpr int16_t kListAmount = 22101;
// With the prefix kList the value is normally a string number in list 12029, as here.
// kListCuttingListKeys is different: its value, 12010, is the number of a list.
constexpr int16_t kListCostCenter = 22102;

// 12030 messages
constexpr int16_t kMsgDataFolderMissing = 18127;
constexpr int16_t kMsgCheckResourcePathFile = 18128;
constexpr int16_t kMsgFileAlreadyOpen = 18159;
constexpr int16_t kMsgErrorAccessing = 18165;
constexpr int16_t kMsgResourceFolderNotFound = 18168;
constexpr int16_t kMsgMultipleObjects = 18176;
constexpr int16_t kMsgSelectOneObject = 18177;
constexpr int16_t kMsgPolygonTooManyVertices = 18192;
constexpr int16_t kMsgPolygonTooFewVertices = 18197;
constexpr int16_t kMsgSelectPolygonFirst = 18210;
constexpr int16_t kMsgPolylineNotUsable = 18242;
constexpr int16_t kMsgPolylineStraightOnly = 18243;
constexpr int16_t kMsgZeroSizeSegments = 18259;
// From here to 18300 a message is followed by its advice, 18288 by 18289, 18290 by 18291 and so
// on, with the three button texts 18294 to 18296 in between. Each half has its own constant, so
// renumbering one does not move the other.
constexpr int16_t kMsgResourcePathFileNotAccessible = 18288;
constexpr int16_t kMsgResourcePathFileAdvice = 18289;
constexpr int16_t kMsgWrongLanguage = 18290;
constexpr int16_t kMsgWrongLanguageAdvice = 18291;
constexpr int16_t kMsgDataFolderNotAccessible = 18292;
constexpr int16_t kMsgDataFolderAdvice = 18293;
constexpr int16_t kMsgButtonCancel = 18294;
constexpr int16_t kMsgButtonImperial = 18295;
constexpr int16_t kMsgButtonMetric = 18296;
constexpr int16_t kMsgMetricOrImperial = 18297;
constexpr int16_t kMsgMetricOrImperialAdvice = 18298;
constexpr int16_t kMsgCreatingDefaults = 18299;
constexpr int16_t kMsgCreatingDefaultsAdvice = 18300;
constexpr int16_t kMsgCopyFailed = 19500;
constexpr int16_t kMsgCopyFailedAdvice = 19501;
constexpr int16_t kMsgUnitNumberingConflict = 23375;
constexpr int16_t kMsgUnitNumberingConflictAdvice = 23376;
constexpr int16_t kMsgUnitNumberingReorder = 23377;
constexpr int16_t kMsgUnitNumberingAbort = 23378;
// Advice is not always one above its message. 23393 comes after both failure messages, 23391 and
// 23392. In the success group the advice 23395 follows kMsgCuttingListExportedTo, 23394, but
// precedes the other two messages, 23396 and 23397.
constexpr int16_t kMsgCuttingListExportFailed = 23391;
constexpr int16_t kMsgCuttingListExportToFailed = 23392;
constexpr int16_t kMsgCuttingListExportFailedAdvice = 23393;
constexpr int16_t kMsgCuttingListExportedTo = 23394;
constexpr int16_t kMsgCuttingListExportedAdvice = 23395;
constexpr int16_t kMsgCuttingListExportedToClipboard = 23396;
constexpr int16_t kMsgCuttingListExported = 23397;

// 12032 unit texts
constexpr int16_t kUnitMetre = 31587;
// The feet texts have no fixed distance from the metre texts: 31591 is 4 above kUnitMetre, 31587,
// but square feet, 31592, is 3 above square metre, 31589, and the cubic pair is 3 apart too.
// Choose the constant by name when switching between the systems.
constexpr int16_t kUnitFeet = 31591;
constexpr int16_t kUnitPiece = 31594;

// 12037 update check (fallback texts only)
constexpr int16_t kUpdateAddress = 23473;
// Year, major and minor are numbers of texts. 23475 tells where a text is found and is not a
// version part that could be compared.
constexpr int16_t kUpdateYear = 23474;
constexpr int16_t kUpdateMajor = 23475;
constexpr int16_t kUpdateMinor = 23476;

// 12000 data files of the catalogue table classes
constexpr int16_t kNameSlidersFile = 20652;
constexpr int16_t kNameCapsFile = 20650;
constexpr int16_t kNameHingesFile = 20651;
constexpr int16_t kNameMountingPlatesFile = 20653;
constexpr int16_t kNameHingesPlatesDimsFile = 20654;
constexpr int16_t kNameDowelsFile = 20663;
constexpr int16_t kNameDowelSocketsFile = 20664;
constexpr int16_t kNameSocketsFile = 20737;
constexpr int16_t kNameSliderDrawerProfilesFile = 20657;
constexpr int16_t kNameSliderAddonsFile = 20658;
constexpr int16_t kNameDrawerProfilesFile = 20684;
constexpr int16_t kNameEdgeBandingsFile = 20686;
constexpr int16_t kNameFrontFixtureDrillingsFile = 20695;
constexpr int16_t kNameFrontFixturesFile = 20696;
constexpr int16_t kNameHandleProfilesFile = 20700;
constexpr int16_t kNameHandlesFile = 20701;
constexpr int16_t kNameFoldingGuidesFile = 20774;
constexpr int16_t kNameFoldingTracksFile = 20775;
constexpr int16_t kNameConnectorDowelsFile = 20780;
constexpr int16_t kNameConnectorsFile = 20781;
constexpr int16_t kNameBoughtInPartsFile = 20784;
constexpr int16_t kNameFrontInsertablesFile = 31556;
constexpr int16_t kNameTypesFile = 31688;
constexpr int16_t kNameSuppliersFile = 31689;
constexpr int16_t kNameClassesManagerFile = 32009;
constexpr int16_t kNameBottomProfilesFile = 20660;
constexpr int16_t kNameShelfStudsFile = 20661;
constexpr int16_t kNameFoldingHingesFile = 20733;
constexpr int16_t kNameBacksFile = 20757;
constexpr int16_t kNameClipBaseFile = 23184;
constexpr int16_t kNameClipFrontFile = 23185;
constexpr int16_t kNameClipCapsFile = 23186;

// 12022 handle keys of presets and preference files
constexpr int16_t kHandleDistanceX2 = 20803;
constexpr int16_t kHandleDistanceY2 = 20805;
// The key 20809 between kHandleGriffAngle2 and kHandleGriffName is already taken by
// kHandleFolderKey, which stands in an earlier block of the same list.
constexpr int16_t kHandleGriff2 = 20806;
constexpr int16_t kHandleGriffAngle = 20807;
constexpr int16_t kHandleGriffAngle2 = 20808;
constexpr int16_t kHandleGriffName = 20810;
constexpr int16_t kHandlePlacement = 20811;
// For placement and angle the second key is one above the first: 20811 and 20812 here, 20807 and
// 20808 for the angle.
constexpr int16_t kHandlePlacement2 = 20812;

// 11058 names of object and symbol kinds
constexpr int16_t kKindInsertionPointPanel = 21957;
constexpr int16_t kKindInsertionPointBackBead = 21958;
constexpr int16_t kKindInsertionPointFrontBead = 21959;
constexpr int16_t kKindInsertionPointProfile = 21960;
constexpr int16_t kKindInsertionPointFrame = 21961;
// The insertion points before this line fill 21957 to 21961 without a gap. The kinds from here on
// are spaced unevenly, so their numbers cannot be had by counting.
constexpr int16_t kKindLattice = 21969;
constexpr int16_t kKindLouver = 21978;
constexpr int16_t kKindPerforatedMetal = 21985;
constexpr int16_t kKindTambour = 21993;

// 12028 names of object kinds in object lists
constexpr int16_t kObjectCircleOrArc = 21750;
constexpr int16_t kObjectExtrudePolygon = 21751;
constexpr int16_t kObjectExtrudeRectangle = 21752;
constexpr int16_t kObjectGroup = 21753;
constexpr int16_t kObjectLine = 21755;
constexpr int16_t kObjectLocus2D = 21756;
constexpr int16_t kObjectLocus3D = 21757;
constexpr int16_t kObjectMesh = 21758;
constexpr int16_t kObjectExtrude = 21759;
constexpr int16_t kObjectOther = 21760;
constexpr int16_t kObjectOval = 21761;
constexpr int16_t kObjectPolygon = 21762;
constexpr int16_t kObjectPolygon3D = 21763;
constexpr int16_t kObjectPolyline = 21764;
constexpr int16_t kObjectRectangle = 21765;
constexpr int16_t kObjectRoundedRectangle = 21766;
constexpr int16_t kObjectSolid = 21767;
constexpr int16_t kObjectUnknownPlugin = 21768;
constexpr int16_t kObjectUnknownSymbol = 21769;
constexpr int16_t kObjectWall = 21770;
// The one object kind outside 21750 to 21770. A range check over those numbers would leave out the
// work top.
constexpr int16_t kObjectWorkTop = 23410;

// The drop-tables dialog (the texts have no number of their own; these are ours)
constexpr int16_t kTitleDropTables = 23641;  // 11525
// The dialog's title, 23641, is in another list than its two control texts, 23642 and 23643. Each
// text has to be entered in the table file of its own list.
constexpr int16_t kCtlDropTables = 23642;    // 11529
constexpr int16_t kCtlTable = 23643;         // 11529
// Favourites (presets) and their dialogs
constexpr int16_t kTitleSaveAsFavorite = 20230;         // 11525
constexpr int16_t kTitleEditFavorites = 20247;          // 11525
// The help texts 1400 and 4500 to 4502 have far lower numbers than their neighbours, but they are
// ordinary string numbers of list 11529 and not offsets.
constexpr int16_t kCtlDefaultHelp = 1400;               // 11529
constexpr int16_t kCtlHelpNameCombo = 4500;             // 11529
constexpr int16_t kCtlHelpSaveNamed = 4501;             // 11529
constexpr int16_t kCtlHelpSaveAsDefault = 4502;         // 11529
constexpr int16_t kCtlAsDefault = 19350;                // 11529
constexpr int16_t kCtlDelete = 19518;                   // 11529
constexpr int16_t kCtlDocumentPrefAllUnits = 19537;     // 11529
constexpr int16_t kCtlDocumentPrefExists = 19538;       // 11529
constexpr int16_t kCtlName = 19942;                     // 11529
constexpr int16_t kCtlNoFittingAssigned = 19946;        // 11529
constexpr int16_t kCtlSave = 20148;                     // 11529
constexpr int16_t kCtlRename = 20269;                   // 11529
constexpr int16_t kCommonDocumentPreset = 21589;        // 12020
constexpr int16_t kMsgDeleteObjectsNoUndo = 18129;      // 12030
// 12030 messages of the NC export log
constexpr int16_t kMsgNCExportErrors = 18205;
constexpr int16_t kMsgNCExportSuccessful = 18208;
// The title sits in the middle of the version dialog's control texts: 20288 to 20290 and 20292 to
// 20294 are in list 11529, 20291 is in 11525. Filling the dialog by counting up would ask the
// wrong list at this number.
constexpr int16_t kTitleVersionInfo = 20291;            // 11525
// The material selection dialog (11525, 11529).
constexpr int16_t kTitleShowMaterials = 20126;          // 11525
constexpr int16_t kCtlIgnore = 20127;                   // 11529
constexpr int16_t kCtlObjectCountOne = 20128;           // 11529
// One and many are separate texts, since a plural cannot be formed in every language by adding an
// ending. There is no third text for zero, so the caller has to pick one of the two.
constexpr int16_t kCtlObjectCountMany = 20129;          // 11529
constexpr int16_t kCtlSelect = 20132;                   // 11529
constexpr int16_t kCtlObjectsWithMaterial = 20135;      // 11529
constexpr int16_t kCtlObjectsWithoutMaterial = 20136;   // 11529
// The NC accuracy rows "1" to "0.000000001" follow one another (11529).
constexpr int16_t kCtlAccuracy1 = 19875;
// The tools page of the NC export dialog (11529).
constexpr int16_t kCtlNoToolsAvailable = 19904;
constexpr int16_t kCtlNoToolFileNamed = 19905;
constexpr int16_t kCtlToolsPage = 19922;
constexpr int16_t kCtlNewButton = 19943;
constexpr int16_t kCtlEditButton = 19320;
constexpr int16_t kCtlDuplicateButton = 19545;
constexpr int16_t kCtlVersionData = 20288;              // 11529
constexpr int16_t kCtlVersionPath = 20289;              // 11529
constexpr int16_t kCtlVersionPlugIns = 20290;           // 11529
constexpr int16_t kCtlVersionLabel = 20292;             // 11529
constexpr int16_t kCtlVersionResources = 20293;         // 11529
constexpr int16_t kCtlVersionUserSettings = 20294;      // 11529
constexpr int16_t kCtlShowContent = 23227;              // 11529
constexpr int16_t kCtlVersionNotFound = 31417;          // 11529
constexpr int16_t kMsgContoursNeedTopPlan = 23283;      // 12030
constexpr int16_t kMsgContoursSwitchToTopPlan = 23284;  // 12030
// The contour texts are split over two lists: the messages 23283 and 23284 are in 12030, this one
// is in 11529.
constexpr int16_t kCtlContinueContours = 23287;         // 11529
constexpr int16_t kCommonNoneResource = 21588;          // 12020
constexpr int16_t kCommonShopPage = 31511;              // 12020
constexpr int16_t kNameCountertopInsertablesFile = 31651;  // 12000
constexpr int16_t kNameCountertopConnectorsFile = 31990;   // 12000
// Favourites and configuration files of the unit model (12000)
constexpr int16_t kNameMaterialFile = 20677;
constexpr int16_t kNameCaseFolder = 20708;
// Folder and file are two strings and need two lookups. For the case the folder comes first, 20708
// before 20709; for the finished shelves the file, 20772, comes before the folder, 20773.
constexpr int16_t kNameCaseFile = 20709;
constexpr int16_t kNameMainFile = 20715;
constexpr int16_t kNamePlinthFile = 20753;
constexpr int16_t kNameFinishedShelfFile = 20772;
constexpr int16_t kNameFinishedShelvesFolder = 20773;

// The catalogue administration dialog (the texts have no number of their own; these are ours)
constexpr int16_t kTitlePlankettAdmin = 23700;  // 11525
// This block takes up every number from 23700 to 23726, so a further text for the dialog needs a
// number from 23727 on, even if it is shown between two existing ones.
constexpr int16_t kCtlPlankettCopy = 23701;  // 11529
constexpr int16_t kCtlPlankettPaste = 23702;  // 11529
constexpr int16_t kCtlPlankettRename = 23703;  // 11529
constexpr int16_t kCtlPlankettTypes = 23704;  // 11529
constexpr int16_t kCtlPlankettSuppliers = 23705;  // 11529
constexpr int16_t kCtlPlankettFlavour = 23706;  // 11529
constexpr int16_t kCtlPlankettSales = 23707;  // 11529
constexpr int16_t kCtlPlankettDescription = 23708;  // 11529
constexpr int16_t kCtlPlankettCost = 23709;  // 11529
constexpr int16_t kCtlPlankettMarkup = 23710;  // 11529
constexpr int16_t kCtlPlankettWaste = 23711;  // 11529
constexpr int16_t kCtlPlankettUnit = 23712;  // 11529
constexpr int16_t kCtlPlankettAmount = 23713;  // 11529
constexpr int16_t kCtlPlankettSupplier = 23714;  // 11529
constexpr int16_t kCtlPlankettSupplierID = 23715;  // 11529
constexpr int16_t kCtlPlankettFront = 23716;  // 11529
constexpr int16_t kCtlPlankettMinWidth = 23717;  // 11529
constexpr int16_t kCtlPlankettMinHeight = 23718;  // 11529
constexpr int16_t kCtlPlankettMinDepth = 23719;  // 11529
constexpr int16_t kCtlPlankettUpperInset = 23720;  // 11529
constexpr int16_t kCtlPlankettLowerInset = 23721;  // 11529
constexpr int16_t kCtlPlankettHasBack = 23722;  // 11529
constexpr int16_t kCtlPlankettAttributes = 23723;  // 11529
constexpr int16_t kCtlPlankettCreateArchive = 23724;  // 11529
// The list changes for this one number: 23725 is a title in 11525, while 23724 before it and 23726
// after it are control texts in 11529.
constexpr int16_t kTitleRenameSymbol = 23725;  // 11525
constexpr int16_t kCtlNameAlreadyTaken = 23726;  // 11529
constexpr int16_t kCommonSymbolRollerFolder = 21711;     // 12020
constexpr int16_t kMsgUnitFromNewerVersion = 18278;        // 12030
constexpr int16_t kMsgUnitFromNewerVersionAdvice = 18279;  // 12030
constexpr int16_t kCommonInvisibleClass = 21621;      // 12020
constexpr int16_t kTitleImportResources = 19839;       // 11525
constexpr int16_t kCtlBrowserSearchFor = 19776;        // 11529
constexpr int16_t kCtlBrowserObject = 19778;           // 11529
constexpr int16_t kCtlBrowserResources = 19772;        // 11529
constexpr int16_t kCtlBrowserPrevious = 19774;         // 11529
// Next is 19773 and previous is 19774, so moving forward in the browser is the lower number of the
// two.
constexpr int16_t kCtlBrowserNext = 19773;             // 11529
constexpr int16_t kCtlCurrentDocument = 19322;         // 11529
constexpr int16_t kCtlBrowserAll = 19779;              // 11529
constexpr int16_t kCtlBrowserHandles = 19777;          // 11529
constexpr int16_t kCtlBrowserSymbols = 19783;          // 11529
constexpr int16_t kCtlBrowserTextures = 19784;         // 11529
constexpr int16_t kCtlBrowserHatches = 19782;          // 11529
constexpr int16_t kCtlBrowserGradients = 19775;        // 11529
constexpr int16_t kCtlBrowserImages = 19770;           // 11529
constexpr int16_t kCtlShowPreview = 31541;             // 11529
constexpr int16_t kCtlOpenGL = 19728;                  // 11529
constexpr int16_t kCtlFastRenderworks = 19724;         // 11529
constexpr int16_t kCtlFinalQualityRenderworks = 19727; // 11529
constexpr int16_t kCtlWireframe = 19736;               // 11529
// kCtlTop and kCtlFront are strings of their own beside kCommonTop, 21718, and kCommonFront,
// 21606, in list 12020. New wording for one does not reach its namesake.
constexpr int16_t kCtlTop = 19751;                     // 11529
constexpr int16_t kCtlRightIsometric = 19749;          // 11529
constexpr int16_t kCtlFront = 19744;                   // 11529
constexpr int16_t kMsgHandleAccessFailed = 18184;      // 12030
constexpr int16_t kMsgNoHatchLibraries = 18185;        // 12030
// The advice stands between the messages: 18185 comes before it, 18187 and 18188 after it. Adding
// 1 to kMsgNoLibraries does not find it but gives kMsgNoTextureLibraries.
constexpr int16_t kMsgInstallLibrariesAdvice = 18186;  // 12030
constexpr int16_t kMsgNoLibraries = 18187;             // 12030
constexpr int16_t kMsgNoTextureLibraries = 18188;      // 12030
// The prefix differs from kCmdTitle, but the list is the same one.
constexpr int16_t kToolSymbolRoller = 23118;             // 11061
// 20162 is a title in 11525, while its neighbours 20160 and 20163 are control texts in 11529. The
// titles 20164, 20169 and 20179 interrupt the control texts in the same way, so 20160 to 20182
// must not be treated as a range within a single list.
constexpr int16_t kTitleChooseLibraryFolder = 20162;     // 11525
constexpr int16_t kCtlAllSymbolFolders = 20160;          // 11529
constexpr int16_t kCtlLibraryFolderMustBeSub = 20163;    // 11529
constexpr int16_t kCtlConstrainAlongFirst = 20165;       // 11529
constexpr int16_t kCtlCycleWithModeBar = 20166;          // 11529
constexpr int16_t kCtlRollerIdleHelp = 20167;            // 11529
constexpr int16_t kCtlActiveDocument = 20168;            // 11529
constexpr int16_t kCtlContinue = 20171;                  // 11529
constexpr int16_t kCtlDone = 20172;                      // 11529
constexpr int16_t kCtlLibraryFolder = 20173;             // 11529
constexpr int16_t kCtlRollerHelpCycling = 20174;         // 11529
constexpr int16_t kCtlRollerHelpChoice = 20175;          // 11529
constexpr int16_t kCtlSelectionMethod = 20176;           // 11529
constexpr int16_t kCtlRollerHelpSingle = 20177;          // 11529
constexpr int16_t kCtlUsePIOsOnly = 20178;               // 11529
constexpr int16_t kCtlRoot = 20180;                      // 11529
constexpr int16_t kCtlDialog = 20181;                    // 11529
constexpr int16_t kCtlSymbolSource = 20182;              // 11529
constexpr int16_t kMsgFolderHasNoSymbolLibraries = 18268;    // 12030
constexpr int16_t kMsgChooseAnotherLibraryFolder = 18269;    // 12030
constexpr int16_t kMsgFolderCannotBeUsed = 18270;            // 12030
constexpr int16_t kMsgFolderMustBeLibrarySubfolder = 18271;  // 12030

// 12009 field keys of material entries in material, preset and unit-group files
constexpr int16_t kKeyArticleNo = 22201;
constexpr int16_t kKeyAllowance = 22202;
constexpr int16_t kKeyCovering1 = 22250;
// Each covering takes two numbers, the value and then its description: 22250 and 22251 for the
// first, 22252 and 22253 for the second. Covering 2 is therefore 2 above covering 1. The kCutKey
// coverings keep the same pattern from 18866.
constexpr int16_t kKeyCovering1Description = 22251;
constexpr int16_t kKeyCovering2 = 22252;
constexpr int16_t kKeyCovering2Description = 22253;
constexpr int16_t kKeyRemark = 22254;
constexpr int16_t kKeyMaterialName = 22255;  // also the description of a material set
// The CNC fields are numbered width, thickness, length, program here, but length, program,
// thickness, width among the kCutKey constants, 18857 to 18860. Copying between the two families
// needs a mapping field by field; a fixed offset would put sizes in the wrong fields.
constexpr int16_t kKeyCNCWidth = 22300;
constexpr int16_t kKeyCNCThickness = 22301;
constexpr int16_t kKeyCNCLength = 22302;
constexpr int16_t kKeyCNCProgram = 22304;
constexpr int16_t kKeyVeneer = 22409;
constexpr int16_t kKeyGrain = 22453;
constexpr int16_t kKeyHatch = 22500;
// Edge n has the key 22550 + 2 * (n - 1), so edge 3 is 22554 and edge 4 is 22556. One step more
// gives 22558, which is kKeyEdge1, so n has to stay within 1 to 4.
constexpr int16_t kKeyEdgeThickness1 = 22550;  // edges 2 to 4 follow at steps of 2
// The step is 1 here, unlike the thicknesses: edge n is 22558 + (n - 1), which makes edge 4 22561.
constexpr int16_t kKeyEdge1 = 22558;           // edges 2 to 4 follow
// Laminate n is 22600 + (n - 1), so laminate 6 is 22605. With n = 7 the result would be
// kKeyLockedValue, a format and not a laminate key.
constexpr int16_t kKeyLaminate1 = 22600;       // laminates 2 to 6 follow
// The text is not a finished key: the flag number has to be put into it first. An edit of the
// table must keep the place for that number.
constexpr int16_t kKeyLockedValue = 22606;     // a format with the flag number
constexpr int16_t kKeyMaterialGroup = 22656;

// 12010 edge code keys of material entries (list kListCuttingListKeys)
constexpr int16_t kKeyFixingEdge1 = 18878;       // edges 2 to 4 follow
// One number for each edge: the order edge covers take 18919 to 18922 and the fixing edges 18878
// to 18881. The fixing run ends directly before kCutKeyGrain, 18882, so a fifth index would fetch
// the grain key. Both runs are in 12010, not in 12009 like the kKey constants above.
constexpr int16_t kKeyOrderEdgeCover1 = 18919;   // edges 2 to 4 follow
// 12010 cutting-list keys (part-material presets, export templates, job fields)
constexpr int16_t kListCuttingListKeys = 12010;
// Texts such as "STIArtikelNr" are keys and not wording for the user. A changed spelling would no
// longer match an entry stored under the old one, so they are not to be translated or tidied.
constexpr int16_t kCutKeyArticleNo = 18852;       // "STIArtikelNr"
constexpr int16_t kCutKeyAutoUpdate = 18854;      // "AutoUpdate"
constexpr int16_t kCutKeyCNCLength = 18857;       // "STICNCLaenge"
constexpr int16_t kCutKeyCNCProgram = 18858;      // "STICNCProgramm"
constexpr int16_t kCutKeyCNCThickness = 18859;    // "STICNCDicke"
constexpr int16_t kCutKeyCNCWidth = 18860;        // "STICNCBreite"
constexpr int16_t kCutKeyRemark = 18865;          // "STIBemerkung"
constexpr int16_t kCutKeyCovering1 = 18866;       // "STIBelag1"
constexpr int16_t kCutKeyCovering1Desc = 18867;   // "STIBelag1Bez"
constexpr int16_t kCutKeyCovering2 = 18868;       // "STIBelag2"
constexpr int16_t kCutKeyCovering2Desc = 18869;   // "STIBelag2Bez"
constexpr int16_t kCutKeyEdge1 = 18870;           // "STIKante1" .. 18873 "STIKante4"
// The step is 1, where kKeyEdgeThickness1 steps by 2: the thickness of edge 3 is 18876 here and
// 22554 there. One index formula cannot serve both key families.
constexpr int16_t kCutKeyEdgeThickness1 = 18874;  // "STIKantendicke1" .. 18877
constexpr int16_t kCutKeyGrain = 18882;           // "Grain"
constexpr int16_t kCutKeyLaminate1 = 18901;       // "STILaminate1" .. 18906 "STILaminate6"
constexpr int16_t kCutKeyMaterialGroup = 18909;   // "MaterialGroup"
constexpr int16_t kCutKeyName = 18910;            // "STIName"
// A different field from kCutKeyGrain, whose text is "Grain"; one key must not be used to find the
// other.
constexpr int16_t kCutKeyGrainAcross = 18928;     // "STIFurnierquer"
// This text carries no ending, while the three file names after it include ".txt". Code that
// builds paths must not treat the four alike.
constexpr int16_t kNameMiscPartMaterials = 20674;  // 12000 "MiscPartMaterials"
constexpr int16_t kNameBoardsFile = 20659;      // 12000 "Boards.txt"
constexpr int16_t kNameFinishingsFile = 20712;  // 12000 "Finishings.txt"
constexpr int16_t kNameCoveringsFile = 20778;   // 12000 "Coverings.txt"

// Parts lists: unit-group selections, category texts of material rows, unit words of amounts
constexpr int16_t kCtlAllUnitParts = 19325;     // 11529 "All Unit parts"
constexpr int16_t kTextAllExcept = 18555;       // 12027 "All except"
constexpr int16_t kListBoughtIn = 22120;        // 12029 "Bought-in"
constexpr int16_t kListCovering = 22121;        // 12029 "Covering"
constexpr int16_t kListFinishing = 22124;       // 12029 "Finishing"
constexpr int16_t kUnitSquareMetre = 31589;     // 12032 "m2"
constexpr int16_t kUnitCubicMetre = 31590;      // 12032 "m3"
constexpr int16_t kUnitSquareFeet = 31592;      // 12032 "sq. ft."
constexpr int16_t kUnitCubicFeet = 31593;       // 12032 "cu. ft."

// 12040 class names of the program's tools
constexpr int16_t kClassListId = 12040;
// The class names are complete, with "LW-" already in front, so no prefix is to be added. The
// worktop classes are 32008 and 32010 to 32012; 32009 between them is kNameClassesManagerFile in
// list 12000, which breaks the run.
constexpr int16_t kClassWorktopConnectors = 32008;   // "LW-Fittings-Worktop Connectors"
constexpr int16_t kClassWorktopBoard = 32010;        // "LW-Worktop-Board"
constexpr int16_t kClassWorktopProfile = 32011;      // "LW-Worktop-Profile"
constexpr int16_t kClassWorktop2DPart = 32012;       // "LW-Worktop-2D part"
constexpr int16_t kClassOpeningTriangles = 23999;    // "LW-Opening Triangles"
// Belongs to list 12020, so looking it up with kClassListId like the names above would be wrong.
constexpr int16_t kCommonTextureViaClass = 21715;    // 12020

// Material cost lines and the missing materials dialog
constexpr int16_t kTitleMissingMaterials = 31421;   // 11525 "Missing materials"
constexpr int16_t kCtlMissingItem = 31422;          // 11529 "Item"
constexpr int16_t kCtlMissingUnitGroup = 31423;     // 11529 "Unit group"
constexpr int16_t kCtlMissingArea = 31424;          // 11529 "Area"
// A separate string from kUnitPiece, which is 31594 in list 12032. Wording that should agree in
// both places has to be changed twice.
constexpr int16_t kListPiece = 31427;               // 12029 "piece"
// Material cost sheets and the production lists (12029)
constexpr int16_t kListMaterialAmount = 22116;
constexpr int16_t kListAmountIncl = 22117;
constexpr int16_t kListWaste = 22118;
constexpr int16_t kListBoardMaterials = 22119;
// Together with kListBoughtIn, 22120, kListCovering, 22121, and kListFinishing, 22124, this block
// fills 22116 to 22134, so no number in that run is free.
constexpr int16_t kListDescription = 22122;
constexpr int16_t kListEdging = 22123;
constexpr int16_t kListFunctionalHardware = 22125;
constexpr int16_t kListItemHeading = 22126;
constexpr int16_t kListMarkup = 22127;
constexpr int16_t kListPricePerUnit = 22128;
constexpr int16_t kListSumTotal = 22129;
constexpr int16_t kListMaterial = 22130;
constexpr int16_t kListTotalPerAmount = 22131;
constexpr int16_t kListTotalPrice = 22132;
constexpr int16_t kListCostingMaterialTitle = 22133;
constexpr int16_t kListWastePercent = 22134;
constexpr int16_t kListMaterialsRequiredTitle = 23121;
constexpr int16_t kListProjectNotAvailable = 20071;
constexpr int16_t kListConstructionNotAvailable = 20072;
constexpr int16_t kListProjectIdNotAvailable = 20073;
// Two messages follow, each with its advice one above: 23438 with 23439, and 31543 with 31544.
// They are in 12029 and not in the message list 12030.
constexpr int16_t kListNoCutlistData = 23438;
constexpr int16_t kListNoCutlistDataAdvice = 23439;
constexpr int16_t kListNoCuttingListObjects = 31543;
constexpr int16_t kListNoCuttingListObjectsAdvice = 31544;
// The prefix kPartKind stands for list 12021, here and for the fitting labels further down.
constexpr int16_t kPartKindBackBead = 18758;        // 12021 "Back Bead"
constexpr int16_t kPartKindFrontBead = 18759;       // 12021 "Front Bead"

// The export output's save dialog, file-in-use advice and worksheet name.
constexpr int16_t kCtlSaveAs = 19586;                 // 11529 "Save as..."
constexpr int16_t kMsgFileInUseAdvice = 18160;        // 12030
// The text ends in a space, so a name is joined on directly: "Cut List - " and "Kitchen" give "Cut
// List - Kitchen". An editor that trims line ends in the table file would run the two together.
constexpr int16_t kCommonCutListPrefix = 21714;       // 12020 "Cut List - "

// The package installer, its progress and its download report.
constexpr int16_t kTitleDownload = 31515;             // 11525 "Download..."
constexpr int16_t kTitleDownloadStatus = 31694;       // 11525 "Status"
constexpr int16_t kTitleSelectArchive = 31857;        // 11525 "Select archive..."
constexpr int16_t kCtlRedownloadNote = 31695;         // 11529
// Installed and failed items have their own "Name" and "Description" texts, 31696 and 31697
// against 31698 and 31699. The wording is the same, but each can be changed alone.
constexpr int16_t kCtlInstalledName = 31696;          // 11529 "Name"
constexpr int16_t kCtlInstalledDescription = 31697;   // 11529 "Description"
constexpr int16_t kCtlFailedName = 31698;             // 11529 "Name"
constexpr int16_t kCtlFailedDescription = 31699;      // 11529 "Description"
constexpr int16_t kCtlFailedProblem = 31700;          // 11529 "Problem"
// The problem texts are not one run: connection, rights and commands are 31701 to 31703, the
// archive problem is 31706 and the cancelled one 31721. Counting on from 31703 gives
// kCtlDownloadSuccess, so a failure code cannot simply be added to 31701.
constexpr int16_t kCtlProblemConnection = 31701;      // 11529
constexpr int16_t kCtlProblemRights = 31702;          // 11529
constexpr int16_t kCtlProblemCommands = 31703;        // 11529
constexpr int16_t kCtlDownloadSuccess = 31704;        // 11529
constexpr int16_t kCtlDownloadSuccessAdvice = 31705;  // 11529
constexpr int16_t kCtlProblemArchive = 31706;         // 11529
constexpr int16_t kCtlNoNewDownloads = 31707;         // 11529
constexpr int16_t kCtlNoNewDownloadsAdvice = 31708;   // 11529
constexpr int16_t kCtlDownloadAndInstall = 31855;     // 11529
constexpr int16_t kCtlProblemCancelled = 31721;       // 11529
constexpr int16_t kCtlInstalledProducts = 31843;      // 11529
// The bar separates the description shown to the user from the file pattern. A translation may
// change the part before it, but the bar and "*.zip" after it have to stay.
constexpr int16_t kCtlArchiveFilter = 31858;          // 11529 "ZIP-Archives (*.zip)|*.zip"
constexpr int16_t kCtlDownloadFailed = 31916;         // 11529
constexpr int16_t kCtlInstalling = 31983;             // 11529 "Installing..."
constexpr int16_t kCtlUnzipping = 31984;              // 11529 "Unzipping"
// A printf format that takes two int arguments: 512 and 2048 give "512 / 2048 KBytes". A
// translation has to keep both %d, in the same order.
constexpr int16_t kCtlDownloadKBytes = 31516;         // 11529 "%d / %d KBytes"

// The shop login and the shop's terms.
constexpr int16_t kTitleShopLogin = 31691;            // 11525 "Plankett download..."
constexpr int16_t kTitleShopLicense = 31821;          // 11525 "License..."
constexpr int16_t kCtlShopEmail = 31692;              // 11529 "E-Mail:"
constexpr int16_t kCtlShopPassword = 31693;           // 11529 "Password:"
constexpr int16_t kCtlShopForgotPassword = 31914;     // 11529 "Forgot Password?"
constexpr int16_t kCtlShopRememberPassword = 31709;   // 11529 "Remember password"
constexpr int16_t kCtlShopRedownload = 31909;         // 11529 "Re-download products already purchased from shop"
constexpr int16_t kCtlShopAccept = 31924;             // 11529 "Accept"
constexpr int16_t kCtlShopDontAccept = 31925;         // 11529 "Don't accept"
// Three lists meet here within three numbers: 31819 is a message in 12030, 31820 is this control
// text in 11529 and 31821 is kTitleShopLicense in 11525.
constexpr int16_t kCtlShopAcceptTerms = 31820;        // 11529 "I accept the terms of the license agreement"
constexpr int16_t kMsgShopConnection = 31814;         // 12030
// Each shop message has its advice one above it: 31814 with 31815, 31816 with 31817 and 31818 with
// 31819. Take both from the same pair, or the advice will not fit the problem.
constexpr int16_t kMsgShopConnectionAdvice = 31815;   // 12030
constexpr int16_t kMsgShopPassword = 31816;           // 12030
constexpr int16_t kMsgShopPasswordAdvice = 31817;     // 12030
constexpr int16_t kMsgShopCommands = 31818;           // 12030
constexpr int16_t kMsgShopCommandsAdvice = 31819;     // 12030

// Thickness fields, the material popup and the material exchange
constexpr int16_t kNameCustomComponents = 20672;      // 12000
constexpr int16_t kNameSwapMaterialFile = 20717;      // 12000 "SwapMaterial.txt"
constexpr int16_t kNameMaterialFavorites = 20720;     // 12000, in Favorites
constexpr int16_t kTitleChangeConstruction = 20231;   // 11525
constexpr int16_t kCtlCoveringLabel = 19410;          // 11529 "CO"
constexpr int16_t kCtlEdgeLabel = 19690;              // 11529 "ED"
constexpr int16_t kCtlTexture = 19802;                // 11529
constexpr int16_t kCtlConstructionGroup = 20144;      // 11529
constexpr int16_t kCtlCovering = 20145;               // 11529
constexpr int16_t kCtlEdges = 20146;                  // 11529
constexpr int16_t kCtlBoard = 20147;                  // 11529
constexpr int16_t kCtlChange = 20184;                 // 11529
// The one-letter labels "O", "I" and "E" are table texts like the others, so a letter can change
// with the language. Code has to go by the constant and not by the letter.
constexpr int16_t kCtlOuterLabel = 20188;             // 11529 "O"
constexpr int16_t kCtlInnerLabel = 20191;             // 11529 "I"
constexpr int16_t kCtlEdgeTextureLabel = 20193;       // 11529 "E"
constexpr int16_t kCtlUnknownBoard = 20270;           // 11529 "Unknown"
constexpr int16_t kCtlFavorite = 20300;               // 11529 "Favorite:"

// List sheets: the job header labels (12029), the template keys (12010) and the alert of a worksheet the
// host did not make (12029).
constexpr int16_t kListCustomer = 23160;              // "Customer:"
// The colon is part of these labels, so a value follows without another one being added.
// kCtlMissingItem, "Item", has no colon and is in list 11529, so it does not replace kListItem,
// "Item:".
constexpr int16_t kListProject = 23161;               // "Project:"
constexpr int16_t kListItem = 23162;                  // "Item:"
constexpr int16_t kListProjectNo = 23164;             // "Project-No.:"
constexpr int16_t kListWorksheetNotCreated = 31430;   // "The worksheet could not be created:"
constexpr int16_t kKeyTemplateConstruction = 21222;   // "[Construction]"
constexpr int16_t kKeyTemplateDate = 21275;           // "[Date]"
constexpr int16_t kKeyTemplateUnitGroupFilter = 21292;
constexpr int16_t kKeyTemplateSupplierFilter = 21293;
// The square brackets belong to the key and keep similar keys apart: "[Project]" does not occur in
// "[ProjectID]", while a search for "Project" alone would hit both.
constexpr int16_t kKeyTemplateProject = 21342;        // "[Project]"
constexpr int16_t kKeyTemplateListEnd = 21343;        // "[ListEnd]"
// The start key, 21344, is one above the end key, 21343, so numeric order does not follow the
// order of the two in a template.
constexpr int16_t kKeyTemplateListStart = 21344;      // "[ListStart]"
// The four size keys are 3 apart: size n is 21347 + 3 * (n - 1), so size 3 is 21353 and size 4 is
// 21356. Adding 1 does not lead to the next size.
constexpr int16_t kKeyTemplateSize1 = 21347;          // "[FinishedSizeDescription]"
constexpr int16_t kKeyTemplateSize2 = 21350;          // "[FinishedSizeMinusEdgeBandingDescription]"
constexpr int16_t kKeyTemplateSize3 = 21353;          // "[FinishedSizeMinusEdgeBandingPlusAdditionDescription]"
constexpr int16_t kKeyTemplateSize4 = 21356;          // "[FinishedSizePlusAdditionDescription]"
constexpr int16_t kKeyTemplateItems = 21401;          // "[Items]"
constexpr int16_t kKeyTemplateProjectID = 21402;      // "[ProjectID]"

// Stored fitting articles brought up to the catalogue: labels of unresolved ids (12021) and the alerts (12030).
constexpr int16_t kPartKindSlide = 18701;                 // 12021 "Slide"
// Slide parts are 18701 to 18704, hinge and mounting plate 18708 and 18709, connector parts 18812
// to 18815. The beads, 18758 and 18759, lie in between, so a range over all fittings would take in
// other part kinds.
constexpr int16_t kPartKindSlideBottomFixture = 18702;    // 12021 "Slide bottom fixture"
constexpr int16_t kPartKindSlideFrontFixture = 18703;     // 12021 "Slide front fixture"
constexpr int16_t kPartKindSlideMetalBack = 18704;        // 12021 "Slide metal back"
constexpr int16_t kPartKindHinge = 18708;                 // 12021 "Hinge"
constexpr int16_t kPartKindMountingPlate = 18709;         // 12021 "Mounting plate"
constexpr int16_t kPartKindConnector = 18812;             // 12021 "Connector"
constexpr int16_t kPartKindConnectorCap = 18813;          // 12021 "Connector cap"
constexpr int16_t kPartKindConnectorDowel = 18814;        // 12021 "Connector dowel"
constexpr int16_t kPartKindConnectorSocket = 18815;       // 12021 "Connector socket"
constexpr int16_t kMsgFittingsDiscontinued = 18302;       // 12030
constexpr int16_t kMsgFittingsDiscontinuedAdvice = 18303; // 12030
constexpr int16_t kMsgFittingSupplierUnknown = 31723;     // 12030
constexpr int16_t kMsgFittingSupplierUnknownAdvice = 31724; // 12030

// The settings dialogs of the production lists: titles (11525), item texts, the sort keys and the
// supplier choice "All" (11529).
constexpr int16_t kTitleCuttingList = 31478;              // 11525 "Cutting List"
// The list titles run from 31478 to 31485 in the order of these lines, so an index added to 31478
// may be 0 to 7; 7 gives "Unit". kTitleInstructions, 31517, stands apart and needs its own case.
constexpr int16_t kTitleBoardsList = 31479;               // 11525 "Boards"
constexpr int16_t kTitleMaterialsRequired = 31480;        // 11525 "Materials Required"
constexpr int16_t kTitleEdgeTotalList = 31481;            // 11525 "Edging (Total) List"
constexpr int16_t kTitleEdgeSingleList = 31482;           // 11525 "Edging (Single) List"
constexpr int16_t kTitleCoveringsList = 31483;            // 11525 "Coverings"
constexpr int16_t kTitleFittingsList = 31484;             // 11525 "Functional Hardware"
constexpr int16_t kTitleUnitList = 31485;                 // 11525 "Unit"
constexpr int16_t kTitleInstructions = 31517;             // 11525 "Instructions"
constexpr int16_t kCtlAllSupplierChoice = 19326;          // 11529 "All"
// The sort keys are numbered in the alphabetical order of their English texts, 20116 to 20122.
// "None" is therefore 20116 + 2 = 20118 and not the first, so an index of 0 means "Description".
constexpr int16_t kCtlSortDescription = 20116;            // 11529 "Description"
constexpr int16_t kCtlSortItemNo = 20117;                 // 11529 "Item No."
constexpr int16_t kCtlSortNone = 20118;                   // 11529 "None"
constexpr int16_t kCtlSortOrderNo = 20119;                // 11529 "Order-No."
constexpr int16_t kCtlSortSupplier = 20120;               // 11529 "Supplier"
// Thickness comes first in both of these; they differ in whether length or width decides next
// between parts of equal thickness.
constexpr int16_t kCtlSortThicknessLengthWidth = 20121;   // 11529 "Thickness/Length/Width"
constexpr int16_t kCtlSortThicknessWidthLength = 20122;   // 11529 "Thickness/Width/Length"
constexpr int16_t kCtlCostingBasisLabor = 31460;          // 11529 "Costing basis (labor):"
constexpr int16_t kCtlHideLaborTime = 31473;              // 11529 "Hide labor time = 0"
// The settings texts from here to the end fill 31487 to 31497 without a gap, so a new one has to
// be numbered elsewhere. Field labels such as "Name:" carry their colon in the text, while "Show
// worksheets" and "Others..." have none.
constexpr int16_t kCtlListName = 31487;                   // 11529 "Name:"
constexpr int16_t kCtlListUnitGroup = 31488;              // 11529 "Unit group:"
constexpr int16_t kCtlListSupplier = 31489;               // 11529 "Supplier:"
constexpr int16_t kCtlListOthers = 31490;                 // 11529 "Others..."
constexpr int16_t kCtlOverwriteWorksheets = 31491;        // 11529 "Overwrite worksheets"
constexpr int16_t kCtlShowWorksheets = 31492;             // 11529 "Show worksheets"
constexpr int16_t kCtlOneListPerCabinet = 31493;          // 11529 "One list for each cabinet"
constexpr int16_t kCtlListTemplate = 31494;               // 11529 "Template:"
constexpr int16_t kCtlSortBy = 31495;                     // 11529 "Sort by:"
constexpr int16_t kCtlAndBy = 31496;                      // 11529 "And by:"
constexpr int16_t kCtlWorksheetGroup = 31497;             // 11529 "Worksheet"
