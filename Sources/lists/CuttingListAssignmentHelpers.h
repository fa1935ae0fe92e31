// File-local helpers of CuttingListAssignment.cpp shared by its parts.
#pragma once

#include "lists/CuttingListAssignment.h"
#include <algorithm>
#include <cstdlib>
#include <utility>
#include "core/DialogPreferences.h"
#include "core/LWTXString.h"
#include "core/LWTXStringArray.h"
#include "core/ResourceStrings.h"
#include "core/StringIds.h"
#include "hostobjects/CADObject.h"
#include "hostobjects/VWSelection.h"
#include "lists/AssignmentPickers.h"
#include "lists/DrawnPartTracking.h"
#include "model/CabinetUnit.h"
#include "model/CarcassRecord.h"
#include "model/CNCInfo.h"
#include "model/ConstructionGroups.h"
#include "database/Kanten.h"
#include "core/SalesInfoInterface.h"
#include "lists/ArticleTables.h"
#include "database/ListBrowserColumn.h"
#include "database/ListBrowserView.h"
#include "dialogs/VWProgressDialog.h"
#include "geometry/Extended2DPoly.h"
#include "fittings/AllgemeinerBeschlaegeDialog.h"
#include "hostobjects/FittingRecord.h"
#include "model/FittingList.h"
#include "model/RecordTag.h"
#include "materials/MatSaveDialog.h"
#include "materials/MaterialAuswahlDialog.h"
#include "materials/MaterialPopup.h"
#include "core/ProgramFolders.h"
#include "model/CuttingListInfo.h"
#include "model/CuttingListInfoObjects.h"
#include "model/DediroVedodir.h"
#include "model/JobData.h"
#include "model/JobPositionen.h"
#include "model/Platten.h"
#include "model/UnitObjectRecords.h"
#include "sdk/HostEnvironment.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/IHostTraversal.h"

// Doc and Layouts go through Host() on each call and keep no reference of their own. They are
// inline because several sources may include this header, and a plain function defined here would
// then be defined twice at link time.
inline IHostDocument& Doc() { return Host().Document(); }

inline IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

// Message ids are int16_t, the type AlertFavoriteFile takes, so a new id must not exceed 32767;
// 40000 would be narrowed to -25536 and name another text. The numbers follow no unbroken run, so
// an id can't be worked out from its neighbour.
constexpr int16_t kMsgRotatedPlan = 18214, kMsgResetRotation = 18215, kMsgMixedSelection = 18227,
                  kMsgUnsupportedSkipped = 18228, kMsgNotAssignable = 18236, kMsgSelectValidTypes = 18237,
                  kMsgSizeUnknown = 20058, kMsgSymbolHoldsInformation = 20083, kMsgGroupSizeUnknown = 19564,
                  kMsgGroupHoldsInformationLine = 19565, kMsgGroupHoldsInformation = 20082, kMsgOneMemberInformed = 18240, kMsgMoveFromMember = 18241,
                  kMsgFirstMemberInformed = 18244, kMsgMayMoveFromFirst = 18251, kMsgShelfDoesNotFit = 18254,
                  kMsgShelfAdvice = 18255;

// The object controls run from 28110 to 28117, but the object page is 28121. A loop that counts
// upwards from the list control would therefore miss the page and hit ids that have no name here.
constexpr int16_t kCtlQuantity = 19341, kCtlArticle = 19349, kCtlDescription = 19426, kCtlLength = 19357,
                  kCtlWidth = 19367, kCtlThickness = 19354, kCtlAutoDimensions = 19394, kCtlObjectList = 28110,
                  kCtlObjectData = 28111, kCtlComment = 28112, kCtlApplyToAll = 28113, kCtlRemove = 28114,
                  kCtlObjects = 28115, kCtlType = 28116, kCtlAxisX = 28117, kCtlObjectPage = 28121;

constexpr int16_t kCtlFinishPage = 19568, kCtlFittingsPage = 20066, kCtlFittingArticle = 20064,
                  kCtlFittingDescription = 20063, kCtlFittingSupplier = 20065, kCtlFittingAmount = 20062,
                  kCtlEditFittings = 20059;

constexpr int16_t kCtlLinkingPage = 20049, kCtlProjectPage = 19366, kCtlLinked = 20054, kCtlNumber = 19358,
                  kCtlUnitName = 20056, kCtlIdentifier = 20057, kCtlDimensions = 20055, kCtlPreviewLinked = 19351,
                  kCtlProjectId = 20001, kCtlProject = 19704, kCtlConstructionLabel = 19404, kCtlInCharge = 20084,
                  kCtlDeliveryDate = 19623, kCtlWeekYear = 19760, kCtlCustomerId = 19719, kCtlCompany = 19619,
                  kCtlSalutation = 19338, kCtlFirstName = 20302, kCtlLastName = 19940, kCtlAddress = 20156,
                  kCtlZipCity = 19975, kCtlItem = 19996, kCtlProjectIdNone = 20073, kCtlProjectNone = 20071,
                  kCtlConstructionNone = 20072;

constexpr int16_t kMsgFavoriteNotLoaded = 18246, kMsgFavoriteCheckFile = 18247, kMsgFavoriteNotCreated = 18248,
                  kMsgFavoriteCheckRights = 18249;

// The second const matters: it gives the pointer internal linkage, so each source that includes
// the header gets its own copy instead of a clashing definition. The name carries no folder;
// FavoritePath can put one before it.
const char* const kDefaultFavoriteFile = "MiscPartMaterial.txt";

const char* const kMagnifierImage = "lindwerk/Frontend/MagnifierGlass.png";

constexpr int16_t kCtlAutoPartKind = 19698, kCtlUnitPart = 20081, kCtlGrain = 19355, kCtlStraight = 19368,
                  kCtlAcross = 19352, kCtlNoGrain = 19356;

// Control texts come from GetDialogControlString, while AlertFavoriteFile takes its texts from
// GetDialogMessageString. A kMsg id therefore doesn't belong in this call.
inline TXString Ctl(int16_t id) { return GetDialogControlString(id); }

// Only lower-case 'y' and 'z' are told apart. Every other character, 'x' as well as 'Y' or 'Z',
// answers 0, so a wrong letter can't be recognised from the result.
inline int AxisIndex(char axis) { return axis == 'y' ? 1 : axis == 'z' ? 2 : 0; }

// A favourite's alert: the message with the file's full path, every backslash spaced out.
inline void AlertFavoriteFile(int16_t message, int16_t advice, const TXString& path)
{
    TXString shown = GetFavoritesFilePath(path);
    shown.ReplaceExact("\\", " \\ ");
    TXString text = GetDialogMessageString(message);
    // This is a plain text replacement, not printf formatting, so a percent sign in the path has
    // no special meaning. A message without "%s" appears without the path.
    text.ReplaceExact("%s", shown.view());
    ShowCriticalAlert(text, GetDialogMessageString(advice));
}

// The result is a folder name and a file name without a root; a full path takes a further step
// such as GetFavoritesFilePath in AlertFavoriteFile. An empty file name leaves the trailing
// backslash.
inline TXString FavoritePath(const TXString& fileName) { return GetNameString(kNameMiscPartMaterials) + "\\" + fileName; }

