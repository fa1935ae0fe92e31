// File-local helpers of CuttingListAssignment.cpp shared by its parts.
#pragma once

#include "lists/cutting/CuttingListAssignment.h"
#include <algorithm>
#include <cstdlib>
#include <utility>
#include "core/settings/DialogPreferences.h"
#include "core/text/LWTXString.h"
#include "core/text/LWTXStringArray.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/VWSelection.h"
#include "lists/cutting/AssignmentPickers.h"
#include "lists/cutting/DrawnPartTracking.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/CarcassRecord.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/ConstructionGroups.h"
#include "database/tables/Kanten.h"
#include "core/settings/SalesInfoInterface.h"
#include "lists/production/ArticleTables.h"
#include "database/views/ListBrowserColumn.h"
#include "database/views/ListBrowserView.h"
#include "dialogs/VWProgressDialog.h"
#include "geometry/Extended2DPoly.h"
#include "fittings/lists/AllgemeinerBeschlaegeDialog.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/FittingList.h"
#include "model/records/RecordTag.h"
#include "materials/MatSaveDialog.h"
#include "materials/MaterialAuswahlDialog.h"
#include "materials/MaterialPopup.h"
#include "core/files/ProgramFolders.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "model/records/DediroVedodir.h"
#include "model/jobdata/JobData.h"
#include "model/jobdata/JobPositionen.h"
#include "model/materials/Platten.h"
#include "model/records/UnitObjectRecords.h"
#include "sdk/HostEnvironment.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/IHostTraversal.h"

// Gives the source files of the assignment dialog one set of accessors, text ids and small
// helpers. Doc and Layouts ask Host() anew at each call, so no reference to a host service is
// stored here. Ctl turns a control id into its text, and AxisIndex turns an axis letter into a
// popup position. For favourites, FavoritePath builds the path a file is saved under, and
// AlertFavoriteFile reports the same path when a file operation fails. The functions are inline
// and the constants local to each source file, so the header can be included in several of them.
inline IHostDocument& Doc() { return Host().Document(); }

inline IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

// Ids for GetDialogMessageString. None of them is 0, which SetObjectMessage relies on to mean that
// there is no message.
constexpr int16_t kMsgRotatedPlan = 18214, kMsgResetRotation = 18215, kMsgMixedSelection = 18227,
                  kMsgUnsupportedSkipped = 18228, kMsgNotAssignable = 18236, kMsgSelectValidTypes = 18237,
                  kMsgSizeUnknown = 20058, kMsgSymbolHoldsInformation = 20083, kMsgGroupSizeUnknown = 19564,
                  kMsgGroupHoldsInformationLine = 19565, kMsgGroupHoldsInformation = 20082, kMsgOneMemberInformed = 18240, kMsgMoveFromMember = 18241,
                  kMsgFirstMemberInformed = 18244, kMsgMayMoveFromFirst = 18251, kMsgShelfDoesNotFit = 18254,
                  kMsgShelfAdvice = 18255;

// kCtlAxisX is the first of three consecutive ids: the code adds 0, 1 or 2 to it for x, y and z.
// 28118 and 28119 are therefore in use although no constant names them.
constexpr int16_t kCtlQuantity = 19341, kCtlArticle = 19349, kCtlDescription = 19426, kCtlLength = 19357,
                  kCtlWidth = 19367, kCtlThickness = 19354, kCtlAutoDimensions = 19394, kCtlObjectList = 28110,
                  kCtlObjectData = 28111, kCtlComment = 28112, kCtlApplyToAll = 28113, kCtlRemove = 28114,
                  kCtlObjects = 28115, kCtlType = 28116, kCtlAxisX = 28117, kCtlObjectPage = 28121;

// The fittings list shows its columns in the order article, description, supplier, amount, which
// is not the order of these numbers, so they cannot be run through by counting.
constexpr int16_t kCtlFinishPage = 19568, kCtlFittingsPage = 20066, kCtlFittingArticle = 20064,
                  kCtlFittingDescription = 20063, kCtlFittingSupplier = 20065, kCtlFittingAmount = 20062,
                  kCtlEditFittings = 20059;

// Linked, number, unit name, identifier and dimensions are the column titles of the unit list.
constexpr int16_t kCtlLinkingPage = 20049, kCtlProjectPage = 19366, kCtlLinked = 20054, kCtlNumber = 19358,
                  kCtlUnitName = 20056, kCtlIdentifier = 20057, kCtlDimensions = 20055, kCtlPreviewLinked = 19351,
                  kCtlProjectId = 20001, kCtlProject = 19704, kCtlConstructionLabel = 19404, kCtlInCharge = 20084,
                  kCtlDeliveryDate = 19623, kCtlWeekYear = 19760, kCtlCustomerId = 19719, kCtlCompany = 19619,
                  kCtlSalutation = 19338, kCtlFirstName = 20302, kCtlLastName = 19940, kCtlAddress = 20156,
                  kCtlZipCity = 19975, kCtlItem = 19996, kCtlProjectIdNone = 20073, kCtlProjectNone = 20071,
                  kCtlConstructionNone = 20072;

// These go in pairs to AlertFavoriteFile, the failure first and the advice second, as SaveFavorite
// does with the last two. The path appears only where the failure text contains %s.
constexpr int16_t kMsgFavoriteNotLoaded = 18246, kMsgFavoriteCheckFile = 18247, kMsgFavoriteNotCreated = 18248,
                  kMsgFavoriteCheckRights = 18249;

// Used as a path by itself, without the folder from FavoritePath, so the default lies apart from
// the named favourites.
const char* const kDefaultFavoriteFile = "MiscPartMaterial.txt";

// One picture for the article, description and part kind choosers on the Object page.
const char* const kMagnifierImage = "lindwerk/Frontend/MagnifierGlass.png";

constexpr int16_t kCtlAutoPartKind = 19698, kCtlUnitPart = 20081, kCtlGrain = 19355, kCtlStraight = 19368,
                  kCtlAcross = 19352, kCtlNoGrain = 19356;

inline TXString Ctl(int16_t id) { return GetDialogControlString(id); }

// A letter other than y or z, an unset one included, counts as x, so the result is 0, 1 or 2 and
// fits a list of three axes. OnAxisChosen goes the other way, from position to letter.
inline int AxisIndex(char axis) { return axis == 'y' ? 1 : axis == 'z' ? 2 : 0; }

// A favourite's alert: the message with the file's full path, every backslash spaced out.
inline void AlertFavoriteFile(int16_t message, int16_t advice, const TXString& path)
{
    TXString shown = GetFavoritesFilePath(path);
    shown.ReplaceExact("\\", " \\ ");
    TXString text = GetDialogMessageString(message);
    text.ReplaceExact("%s", shown.view());
    ShowCriticalAlert(text, GetDialogMessageString(advice));
}

// Joins the parts without checking them. The file name should come from PartMaterialPresetFileName
// and not be empty, as SaveFavorite ensures; an empty one would leave just the folder and a
// backslash.
inline TXString FavoritePath(const TXString& fileName) { return GetNameString(kNameMiscPartMaterials) + "\\" + fileName; }

