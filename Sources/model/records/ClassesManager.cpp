/*
 * Maps rows of the class table to host classes and gives newly made classes their look. A request
 * carries a row id; the row's number column indexes the fixed name list, and the resulting name is
 * what the host is searched for. Creation goes through EnsureClass, and ApplyAttributes runs only
 * if no class of that name was there, so a class the user has changed keeps its settings. All row
 * reads share one table object with a single current row, which is released at the end of each
 * lookup.
 */
#include "model/records/ClassesManager.h"

#include "hostobjects/objects/LibraryImport.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/FittingsTables.h"
#include "database/tables/SQLiteDB.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"
#include "sdk/VWCallbackContextGuard.h"

namespace {

constexpr int16_t kTextureResourceKind = 2;

// Columns of a class table row.
enum : int16_t {
    // Positions in the row, with gaps for columns not read here. The two texture groups take three
    // consecutive columns each, 14 to 16 and 17 to 19. Each colour is split in two: its low half
    // sits in column 5 or 7 and its high half in 21 or 22.
    kColNumber = 0,
    kColAttributeA = 3,
    kColAttributeB = 4,
    kColColour1Low = 5,
    kColAttributeC = 6,
    kColColour2Low = 7,
    kColAttributeD = 9,
    kColAttributeE = 12,
    kColAttributeF = 13,
    kColTextures1 = 14,
    kColTextures2 = 17,
    kColTexture3 = 20,
    kColColour1High = 21,
    kColColour2High = 22,
};

struct ClassNameEntry {
    int16_t stringId;  // 0: the text is fixed
    const char* text;
};

// The position in this array is the class number stored in the table, so entries must keep their
// order and new ones belong at the end. The text is also the fallback when the string table has
// nothing for the id.
const ClassNameEntry kClassNames[] = {
    {kClassWorktopBoard, "LW-Worktop-Board"},
    {kClassWorktopProfile, "LW-Worktop-Profile"},
    {kClassWorktop2DPart, "LW-Worktop-2D part"},
    {kClassWorktopConnectors, "LW-Fittings-Worktop Connectors"},
    {0, "LW-Frame-Stile"},
    {0, "LW-Frame-Rail"},
    {0, "LW-Frame-Panel"},
    {0, "LW-Frame-Panel-Special"},
    {0, "LW-Frame-Bead-Front"},
    {0, "LW-Frame-Bead-Back"},
    {0, "LW-Part Layout-Parts"},
    {0, "LW-Part Layout-Part Dimensions"},
    {0, "LW-Part Layout-Routings"},
    {0, "LW-Part Layout-Routing Details"},
    {0, "LW-Part Layout-Routing Positions"},
    {kClassOpeningTriangles, "LW-Opening Triangles"},
    {0, "LW-Transparent"},
    {0, "LW-Custom Part-Board"},
    {0, "LW-Custom Part-Covering 1"},
    {0, "LW-Custom Part-Covering 2"},
    {0, "LW-Custom Part-Edge"},
    {0, "LW-Custom Part-Drilling"},
    {0, "LW-Custom Part-Rabbet"},
    {0, "LW-Custom Part-Contour"},
    {0, "LW-Custom Part-Drilling-Disconnected"},
};

// Texture codes count from 1, so code 1 is "Walnut" and code 11 is "Transparent".
const char* const kTextureNames[] = {"Walnut", "Granite", "Maple", "Beech", "Oak", "Pine",
                                     "Cherry", "Mahogany", "MDF", "Chipboard", "Transparent"};

// A class name is data: only the character set is converted, so a name with "&" keeps it single and the
// class stays findable by the name it was asked for.
TXString ToHostName(TXString text)
{
    ConvertTextToMacCharset(text);
    return text;
}

// The manager lives as long as the library: a row left open would hold a read on the catalogue past the
// command, and keep the next command's writes locked out.
class RowsReleased {
public:
    // Holds a reference, so the table must outlive the guard. Declare it before the row is looked
    // up: then every return path, including a failed lookup, releases the row.
    explicit RowsReleased(ClassesManagerTable& table) : fTable(table) {}
    ~RowsReleased() { fTable.ReleaseRows(); }
    RowsReleased(const RowsReleased&) = delete;
    RowsReleased& operator=(const RowsReleased&) = delete;

private:
    ClassesManagerTable& fTable;
};

// Takes the low 16 bits of a column. The value -1 marks an unset column and has to be caught
// first, because masking it would give 0xFFFF instead of 0.
uint32_t Half(int32_t value) { return value == -1 ? 0u : uint32_t(value) & 0xFFFFu; }

}  // namespace

TXString ClassesManager::ClassNameOfNumber(int32_t classNumber)
{
    // The negative test comes first because the cast to size_t would turn -1 into a huge number.
    if (classNumber < 0 || size_t(classNumber) >= sizeof kClassNames / sizeof kClassNames[0])
        return {};
    const ClassNameEntry& entry = kClassNames[classNumber];
    // Entries with id 0 skip the string table. GetHostClassListString has already converted its
    // text, so only the fallback needs ToHostName.
    const TXString text = entry.stringId ? GetHostClassListString(entry.stringId) : TXString();
    return text.IsEmpty() ? ToHostName(entry.text) : text;
}

TXString ClassesManager::TextureNameOfCode(int32_t code)
{
    if (code < 1 || size_t(code) > sizeof kTextureNames / sizeof kTextureNames[0])
        return {};
    return ToHostName(kTextureNames[code - 1]);
}

ClassesManager::ClassesManager(IHost* context)
    : LWVCOMDefines<IClassesManager>(context), fTable(std::make_unique<ClassesManagerTable>())
{
    VWCallbackContextGuard guard(GetContext());
    if (!fTable->Exists())
        return;
    // All ids are gathered before the first row is opened, since ClassNameOfRow moves and releases
    // the table's current row.
    TXStringArray ids;
    SQLiteDB::Instance()->QueryStrings(TXString("SELECT ") + "id " + "FROM " + fTable->GetTableName(), ids);
    for (const TXString& id : ids) {
        const TXString name = ClassNameOfRow(int32_t(id.atoi()));
        // Several rows may carry the same class number, and each name is listed once, at its first
        // appearance.
        if (fClassNames.Find(name) < 0)
            fClassNames.Append(name);
    }
}

ClassesManager::~ClassesManager() = default;

// The argument is a row id, not an index into the name list; the index is read from the row found.
// The result is built before the guard releases the row. Do not call this while another method is
// still reading the current row, as it would be replaced and released.
TXString ClassesManager::ClassNameOfRow(int32_t classNumber)
{
    const RowsReleased released(*fTable);
    if (!fTable->FindById(long(classNumber)))
        return {};
    return ClassNameOfNumber(fTable->GetInt(kColNumber));
}

TXString ClassesManager::GetClassName(int32_t classNumber)
{
    VWCallbackContextGuard guard(GetContext());
    return ClassNameOfRow(classNumber);
}

bool ClassesManager::ClassExists(int32_t classNumber)
{
    const TXString name = ClassNameOfRow(classNumber);
    return !name.IsEmpty() && Host().Classes().FindClass(name) != -1;
}

// An empty name creates nothing, yet the result can still be true. That does no harm in the
// callers here, because ApplyAttributes returns at once for an empty name.
bool ClassesManager::EnsureClass(const TXString& name)
{
    if (Host().Classes().FindClass(name) != -1)
        return false;
    if (!name.IsEmpty())
        Host().Classes().CreateClass(name);
    return true;
}

// The result is 0 whether or not a class was made; callers who need the index must ask GetClass.
int32_t ClassesManager::CreateClass(int32_t classNumber)
{
    VWCallbackContextGuard guard(GetContext());
    const TXString name = ClassNameOfRow(classNumber);
    if (EnsureClass(name))
        ApplyAttributes(name, classNumber);
    return 0;
}

// The index is looked up again at the end, so it is right for both an existing and a new class,
// and -1 if there is still none. The name must already be in the host's character set.
int32_t ClassesManager::CreateAndApply(const TXString& name, int32_t classNumber)
{
    if (EnsureClass(name))
        ApplyAttributes(name, classNumber);
    return Host().Classes().FindClass(name);
}

int32_t ClassesManager::CreateNamedClass(const TXString& className, int32_t classNumber)
{
    VWCallbackContextGuard guard(GetContext());
    // Here the number only selects the row of attributes; the name comes from the caller and need
    // not match that row.
    return CreateAndApply(ToHostName(className), classNumber);
}

int32_t ClassesManager::GetClass(int32_t classNumber)
{
    VWCallbackContextGuard guard(GetContext());
    const TXString name = ClassNameOfRow(classNumber);
    // Two different results mean failure: 0 when the row gives no name, and -1 when the name is
    // known but the host has no such class.
    return name.IsEmpty() ? 0 : Host().Classes().FindClass(name);
}

int32_t ClassesManager::AssignClassByName(MCObjectHandle object, const TXString& className)
{
    VWCallbackContextGuard guard(GetContext());
    // The name is searched for exactly as passed, without character conversion. A missing class
    // leaves the object in its present class.
    const int32_t index = Host().Classes().FindClass(className);
    if (object && index != -1)
        Host().Document().SetClassIndex(object, index);
    return 0;
}

int32_t ClassesManager::AssignClassByIndex(MCObjectHandle object, int32_t classIndex)
{
    VWCallbackContextGuard guard(GetContext());
    if (object && Host().Classes().IsClassIndex(classIndex))
        Host().Document().SetClassIndex(object, classIndex);
    return 0;
}

int32_t ClassesManager::GetClassNames(TXStringArray& names)
{
    VWCallbackContextGuard guard(GetContext());
    // Appends to what the caller's array already holds. The names are those read at construction,
    // whether or not the host has the classes.
    for (const TXString& name : fClassNames)
        names.Append(name);
    return 0;
}

TXString ClassesManager::GetFieldName(int16_t) const { return {}; }

// A column holds either a texture code or a name. Code 5 gives "Oak"; 0 means the column is read
// as text; a code outside 1 to 11 gives an empty name and so 0. The row must be current, which
// ApplyAttributes sees to.
int32_t ClassesManager::TextureReference(int16_t column)
{
    const int32_t code = fTable->GetInt(column);
    const TXString name = code == 0 ? ToHostName(fTable->GetText(column)) : TextureNameOfCode(code);
    if (name.IsEmpty())
        return 0;
    if (!FindDocumentResource(kTextureResourceKind, name)) {
        GetLibraryResource(kTextureResourceKind, name);
        // The import reports nothing that is used here, so a second search decides whether the
        // texture arrived.
        if (!FindDocumentResource(kTextureResourceKind, name))
            return 0;
    }
    const int32_t reference = Host().Resources().FindTexture(name);
    return reference > 0 ? reference : 0;
}

void ClassesManager::ApplyAttributes(const TXString& name, int32_t classNumber)
{
    // The row stays current until the method ends, and everything below reads from it.
    const RowsReleased released(*fTable);
    if (name.IsEmpty() || !fTable->FindById(long(classNumber)))
        return;
    IHostClasses& classes = Host().Classes();
    const int32_t index = classes.FindClass(name);
    namespace S = ClassManagerSetting;
    // Both groups are written even when the reference is 0, so a column without a texture sets
    // none. The single third texture further down is written only when it exists.
    for (int16_t i = 0; i < 3; ++i) {
        classes.SetClassSetting(index, int16_t(S::kTexturesFirst + i), TextureReference(int16_t(kColTextures1 + i)), 0);
    }
    for (int16_t i = 0; i < 3; ++i) {
        classes.SetClassSetting(index, int16_t(S::kTexturesSecond + i), TextureReference(int16_t(kColTextures2 + i)), 0);
    }
    if (const int32_t third = TextureReference(kColTexture3))
        classes.SetClassSetting(index, S::kTextureThird, third, 0);
    const auto value = [&](int16_t column) { return fTable->GetInt(column); };
    // In the attribute columns -1 means "leave the host's value alone". Columns used as switches
    // are reduced to 0 or 1, the others are passed on as they are.
    if (value(kColAttributeF) != -1)
        classes.SetClassSetting(index, S::kAttributeF, value(kColAttributeF) != 0, 0);
    // Joins the halves into one 32-bit colour: a low half of 0x1234 and a high half of 0x0056 give
    // 0x00561234. An unset half counts as 0.
    const uint32_t first = Half(value(kColColour1Low)) | (Half(value(kColColour1High)) << 16);
    const uint32_t second = Half(value(kColColour2Low)) | (Half(value(kColColour2High)) << 16);
    // Unlike the attributes, the colours have no test for -1, so a row with all four halves unset
    // writes 0 for both.
    classes.SetClassSetting(index, S::kColours, int32_t(first), int32_t(second));
    if (value(kColAttributeC) != -1)
        classes.SetClassSetting(index, S::kAttributeC, value(kColAttributeC), 0);
    if (value(kColAttributeB) != -1)
        classes.SetClassSetting(index, S::kAttributeB, value(kColAttributeB), 0);
    if (value(kColAttributeD) != -1)
        classes.SetClassSetting(index, S::kAttributeD, value(kColAttributeD), 0);
    if (value(kColAttributeA) != -1)
        classes.SetClassSetting(index, S::kAttributeA, value(kColAttributeA) != 0, 0);
    if (value(kColAttributeE) != -1)
        classes.SetClassSetting(index, S::kAttributeE, value(kColAttributeE) != 0, 0);
}

void RegisterClassesManager(IHost* host)
{
    if (!host)
        return;
    // One manager for as long as the host keeps the library, made when first asked for (it reads the
    // catalogue); its count starts at 0.
    auto manager = std::make_shared<std::shared_ptr<ClassesManager>>();
    // The slot itself is shared, so every copy of this function sees the same manager. The first
    // call fills it and later calls return that object.
    host->RegisterInterface(IID_ClassesManager, [manager, host]() -> std::shared_ptr<IVWUnknown> {
        if (!*manager)
            *manager = std::make_shared<ClassesManager>(host);
        return *manager;
    });
}
