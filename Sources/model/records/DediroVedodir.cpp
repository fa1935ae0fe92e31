/*
 * Resolves entry numbers of parts and fittings to host class indexes. The constructor copies the
 * fixed rows into entries and opens the two text files; after that GetClassID does the work on
 * request. It takes the class name from the entry or from the classes file, asks the host for it,
 * and if allowed has CreateClass make it with a hatch and the standard settings. Anything that
 * cannot be resolved falls back to the first entry, which stands for the none class, so that entry
 * must stay in front.
 */
#include "model/records/DediroVedodir.h"

#include <cstring>

#include "core/text/PascalStrings.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "model/records/ClassCreation.h"
#include "model/records/KeyNames.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"
#include "sdk/MCObjectHandle.h"

// Set by the first Instance call and cleared through ClearInstance.
DediroVedodir* DediroVedodir::sInstance = nullptr;

namespace {
struct EntryRow {
    // Unique within the table, but the rows are not sorted by it; lookups compare numbers and
    // never use it as a position.
    int32_t number;
    const char* key;
    const char* hatchBase;
};

// Entry number, key in "Classes.txt", hatch name base in "Material.txt" (null: none). Entry 101 first.
constexpr EntryRow kEntryRows[] = {
    {101, "", nullptr},
    {0, "KbodenB", "KorpusbodenB"},
    {1, "KbodenT", "KorpusbodenT"},
    {2, "KseiteL", "SeiteL"},
    {3, "KseiteR", "SeiteR"},
    {4, "Rueckwand", "Rueckwand"},
    {5, "Konstruktionsboden", "Zwischenboeden"},
    {7, "Fachboden", "Fachboeden"},
    {8, "Mittelwand", "Mittelseite"},
    {10, "Sockel-vorne", "SockelF"},
    {11, "Sockel-links", "SockelL"},
    {12, "Sockel-rechts", "SockelR"},
    {13, "Sockel-hinten", "SockelB"},
    {14, "Sockel-mitte", "SockelC"},
    {15, "Doppelseite-links", "DoppelseitenL"},
    {16, "Doppelseite-rechts", "DoppelseitenR"},
    {17, "Blende-links", "BlendenL"},
    {18, "Blende-rechts", "BlendenR"},
    {19, "Blende-oben", "BlendenT"},
    {20, "Deckel", "Deckel"},
    {21, "Tuer", "Tueren"},
    {98, "FreiesStuecklistenteil", nullptr},
    {22, "Tuer-Fuellung", "DoorFill"},
    {23, "Tuer-Sprossen", "DoorSteg"},
    {24, "Tuer-Rahmen-quer", "DoorRahmen"},
    {25, "Tuer-Rahmen-aufrecht", "DoorRahmenVert"},
    {34, "Schublade-Front", "DrawFront"},
    {35, "Schublade-Zarge", "DrawZarge"},
    {36, "Schublade-Fuehrung", "DrawFuehrung"},
    {37, "Schublade-Boden", "DrawBottom"},
    {38, "Schublade-Rueckwand", "DrawBack"},
    {39, "Schublade-Vorderstueck", "DrawVSTK"},
    {40, "Fachboden2", "Fachboeden2"},
    {41, "Mittelwand2", "Mittelseite2"},
    {42, "Tuer-Fuellung2", "DoorFill2"},
    {43, "Travers-vorne", "TraversF"},
    {44, "Travers-hinten", "TraversB"},
    {6, "TraversBoden", "TraversBoden"},
    {45, "Schlagleiste-senkrecht", "SchlagleisteV"},
    {46, "Schlagleiste-waagrecht", "SchlagleisteH"},
    {47, "Stellplatte", "Stellplatte"},
    {48, "RWAufhaenger-oben", "RWAufhaengerT"},
    {49, "RWAufhaenger-unten", "RWAufhaengerB"},
    {50, "RWAbschliessend", "RWAbschliessend"},
    {51, "Korpusrahmen-vertikal", "FaceFrameV"},
    {52, "Korpusrahmen-horizontal", "FaceFrameH"},
    {53, "Frontrahmen-vertikal", "FrontFrameV"},
    {54, "Frontrahmen-horizontal", "FrontFrameH"},
    {55, "Schublade-Rahmen-quer", "DrawFrame"},
    {56, "Schublade-Rahmen-aufrecht", "DrawFrameAufr"},
    {57, "Schublade-Fuellung", "DrawFill"},
    {58, "Schublade-Sprossen", "DrawSteg"},
    {61, "Glasleiste-vorne", "GlasStripV"},
    {62, "Glasleiste-hinten", "GlasStripH"},
    {63, "Fuellung-alt", "AltFilling"},
    {65, "Schublade", "DrawBox"},
    {75, "Kranzblende-hinten", "KranzBlendeH"},
    {76, "Kranzblende-links", "KranzBlendeL"},
    {77, "Kranzblende-rechts", "KranzBlendeR"},
    {79, "Blendenleiste-links", "BlendenLeisteL"},
    {80, "Blendenleiste-rechts", "BlendenLeisteR"},
    {78, "Blendenleiste-oben", "BlendenLeisteT"},
    {28, "Frontblende", "BlindFront"},
    {9, "Sockel", "Sockel"},
    {26, "Tuer-Mittelfries-quer", "DoorRail"},
    {27, "Tuer-Mittelfries-aufrecht", "DoorStile"},
    {29, "Frontblende-Rahmen-quer", "BlindFrontFrame"},
    {30, "Frontblende-Rahmen-aufrecht", "BlindFrontFrameVert"},
    {31, "Frontblende-Fuellung", "BlindFrontFill"},
    {32, "Frontblende-Mittelfries-quer", "BlindFrontRail"},
    {33, "Frontblende-Mittelfries-aufrecht", "BlindFrontStile"},
    {59, "Schublade-Mittelfries-quer", "DrawRail"},
    {60, "Schublade-Mittelfries-aufrecht", "DrawStile"},
    {88, "PIO", nullptr},
    {74, "SockelHoehenVersteller", nullptr},
    {66, "Beschlag", nullptr},
    {67, "Auszug", nullptr},
    {68, "Band", nullptr},
    {69, "Griff", nullptr},
    {70, "Griffleiste", nullptr},
    {71, "Verbinder", nullptr},
    {72, "Bodentraeger", nullptr},
    {73, "Schloss", nullptr},
    {81, "BandMontageplatte", nullptr},
    {82, "AuszugFrontbefestigung", nullptr},
    {83, "AuszugBodenprofil", nullptr},
    {84, "AuszugStahlRW", nullptr},
    {85, "VerbinderBolzen", nullptr},
    {86, "VerbinderAbdeckkappe", nullptr},
    {87, "VerbinderMuffe", nullptr},
    {92, "Blendenclip", nullptr},
    {93, "Blendenclip-Abdeckung", nullptr},
    {94, "Schraube", nullptr},
    {89, "Schloss-Kasten", nullptr},
    {90, "Schloss-Einsatz", nullptr},
    {91, "Schloss-Stange", nullptr},
    {95, "SchrankAufhaenger", nullptr},
    {96, "Aufhaenger-Abdeckkappe", nullptr},
    {97, "Aufhaenger-Schiene", nullptr},
    {99, "MoebelZubehoer", nullptr},
    {100, "ArbeitsplattenZubehoer", nullptr},
};

// The class keys have no numbered texts: "Classes.txt" spells them as here.
constexpr const char* kPrefixKey = "Prefix";
constexpr const char* kClassesFile = "Classes.txt";

// Standard settings of a class the package made, in the order they are applied.
constexpr int32_t kStandardSettings[ClassSetting::kStandardCount][2] = {
    {245, 255}, {20, 0}, {2, 0}, {2, 0}, {1, 0}, {0, 0}, {1, 0},
};

// The host's number of the hatch of that name; 0 when there is none.
int32_t FindHatch(const TXString& name)
{
    // Named objects of other kinds share the lookup, so the type is checked before the object is
    // taken for a hatch.
    MCObjectHandle h = Host().Document().GetNamedObject(name);
    if (!h || Host().Document().GetObjectType(h) != ObjectType::kHatch)
        return 0;
    return Host().Resources().GetResourceIndex(h);
}
}  // namespace

DediroVedodir::DediroVedodir()
    : fMaterial(GetNameString(kNameMaterialFile), false), fClasses(kClassesFile, false)
{
    RegisterSingleton(this);
    fMaterial.SetUseIndex(true);
    // The prefix stays empty unless both files were read, even though it comes from the classes
    // file alone.
    if (fMaterial.IsLoaded() && fClasses.IsLoaded())
        fPrefix = fClasses.GetText(kPrefixKey);
    for (const EntryRow& row : kEntryRows) {
        ClosetClassEntry entry;
        entry.number = row.number;
        CopyCString(entry.key, row.key, sizeof entry.key);
        entry.hatchBase = row.hatchBase;
        // The none entry has its index from the start and GetClassID never looks it up. For the
        // others -1 means not resolved yet.
        entry.hostClass = row.number == kNoneEntry ? kNoneClassIndex : -1;
        fEntries.push_back(entry);
    }
}

DediroVedodir::~DediroVedodir() = default;

DediroVedodir* DediroVedodir::Instance()
{
    // The constructor is private, so this is where the table is made. It reads both files, which
    // makes the first call the costly one.
    if (!sInstance)
        sInstance = new DediroVedodir;
    return sInstance;
}

void DediroVedodir::ReleaseInstance()
{
    // Tests the pointer directly instead of calling Instance, which would build a table just to
    // release it.
    if (sInstance)
        UnregisterSingleton(sInstance);
}

// Returns the host class for an entry number. For number 21 the key is "Tuer"; its text in the
// classes file is the name searched for. If the host lacks the class, the none class is returned
// when create is false, and otherwise the class is made. Number 64 has no entry and gives the none
// class in either case.
int32_t DediroVedodir::GetClassID(int32_t number, bool create)
{
    // Starts at the none entry, so a number that matches nothing needs no separate handling after
    // the loop.
    ClosetClassEntry* entry = &fEntries.front();
    for (ClosetClassEntry& e : fEntries) {
        if (e.number == number) {
            entry = &e;
            break;
        }
    }
    if (entry->number == kNoneEntry)
        return fEntries.front().hostClass;
    // Filled by CreateClass only. Once a class has been made, its name no longer depends on the
    // file; until then the file is read on each call.
    TXString name = entry->className;
    if (name.IsEmpty())
        fClasses.GetValueInto(entry->key, name, true);
    // The stored name is kept unconverted, so it is converted on every call, in this local copy.
    ConvertTextToMacCharset(name);
    // The host is asked on every call, even if an index was kept, because the class may have been
    // deleted or changed since. The kept value is simply replaced.
    entry->hostClass = name.IsEmpty() ? -1 : Host().Classes().FindClass(name);
    if (entry->hostClass < 0) {
        // The entry keeps -1 here, while the caller gets the none class.
        if (!create)
            return fEntries.front().hostClass;
        entry->hostClass = CreateClass(*entry);
    }
    return entry->hostClass;
}

// Makes the class for an entry and remembers its name there. The result is 0 if the name is empty
// or the host refuses, and GetClassID passes that on.
int32_t DediroVedodir::CreateClass(ClosetClassEntry& entry)
{
    TXString name;
    fClasses.GetValueInto(entry.key, name, true);
    CopyCString(entry.className, name.c_str(), sizeof entry.className);
    // The fill used unless a hatch is found: it stays 1 if the materials file is not loaded, the
    // entry has no hatch base, the file names no hatch, or the document has no hatch of that name.
    int32_t hatch = 1;
    if (fMaterial.IsLoaded() && entry.hatchBase) {
        TXString hatchName;
        // The key is the hatch base followed by a common ending from the string table, so one file
        // can hold several values for each part.
        fMaterial.GetValueInto(TXString(entry.hatchBase) + GetKeyNameString(kKeyHatch), hatchName, true);
        if (!hatchName.IsEmpty()) {
            const int32_t found = FindHatch(hatchName);
            if (found > 0)
                hatch = found;
        }
    }
    const int32_t created = GetOrCreateClass(name, hatch);
    // Index 0 signals failure here, so the settings must not be written to it.
    if (created > 0)
        SetStandardClassAttributes(created);
    return created;
}

// Row i of the settings table goes to setting kStandardFirst + i, so the order of the rows decides
// which setting gets which pair. The first row, for example, writes 245 and 255 to kStandardFirst
// itself.
void DediroVedodir::SetStandardClassAttributes(int32_t classIndex)
{
    for (int16_t i = 0; i < ClassSetting::kStandardCount; ++i)
        Host().Classes().SetClassSetting(classIndex, int16_t(ClassSetting::kStandardFirst + i), kStandardSettings[i][0],
                                         kStandardSettings[i][1]);
}

// Builds the class table if it does not exist yet.
TXString GetClassNamePrefix() { return DediroVedodir::Instance()->GetPrefix(); }
