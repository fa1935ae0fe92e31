#include "hostobjects/records/KindNames.h"

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"

namespace {

struct KindName {
    int16_t number;
    const char* german;
    const char* english;
};

// \x9F is the Mac Roman u-umlaut, \x8A the a-umlaut.
constexpr KindName kInsertionPoints[] = {
    {kKindInsertionPointPanel, "Einf\x9Fgepunkt F\x9Fllung", "Insertion Point Panel"},
    {kKindInsertionPointBackBead, "Einf\x9Fgepunkt Glasleiste h", "Insertion Point Back Bead"},
    {kKindInsertionPointFrontBead, "Einf\x9Fgepunkt Glasleiste v", "Insertion Point Front Bead"},
    {kKindInsertionPointProfile, "Einf\x9Fgepunkt Profil", "Insertion Point Profile"},
    {kKindInsertionPointFrame, "Einf\x9Fgepunkt Rahmen", "Insertion Point Frame"},
};

constexpr KindName kFillings[] = {
    {kKindLattice, "Gitter", "Lattice"},
    {kKindLouver, "Lamellen", "Louver"},
    {kKindPerforatedMetal, "Lochblech", "Perforated Metal"},
    {kKindTambour, "Vert\x8A" "felung", "Tambour"},
};

template <size_t N>
LWTXStringArray NamesOf(const KindName (&table)[N], int16_t number)
{
    LWTXStringArray names;
    for (const KindName& k : table)
        if (k.number == number) {
            names.Append(GetResourceString(kListKindNames, number));
            names.Append(k.german);
            names.Append(k.english);
        }
    return names;
}

}  // namespace

LWTXStringArray GetInsertionPointNames(int16_t number) { return NamesOf(kInsertionPoints, number); }
LWTXStringArray GetFillingKindNames(int16_t number) { return NamesOf(kFillings, number); }
