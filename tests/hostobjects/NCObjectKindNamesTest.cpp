/*
 * Checks that the name predicates for the object kinds follow the string table. The one test
 * overrides a whole range of table numbers with texts that carry their own number, then puts each
 * text to each predicate, once in plain and once in dialog spelling. The overrides live in the
 * string table and not in the fixture, so the fixture clears them after the test, before the base
 * class tears the host down.
 */
#include "HostFixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "hostobjects/records/NCObjectKindNames.h"
#include "resources/StringTable.h"

namespace {

class NCObjectKindNamesTest : public HostFixture {
protected:
    void TearDown() override
    {
        stringtable::ClearOverrides();
        HostFixture::TearDown();
    }
};

// A translated table: every kind is known by the texts of its own numbers and by no neighbour's. The
// "(Distance)" kinds read their text in dialog form, so a "&" of the table counts doubled there.
TEST_F(NCObjectKindNamesTest, TranslatedTableTextsBelongToTheirOwnKinds)
{
    constexpr int kFirst = 21945, kLast = 22004;
    // The number makes each text unique, so an accepted text shows which table entry the predicate
    // read. Number 21955 gives "Art 21955 & Co".
    auto text = [](int id) { return "Art " + std::to_string(id) + " & Co"; };
    for (int id = kFirst; id <= kLast; ++id)
        stringtable::SetOverride(static_cast<uint16_t>(id), text(id));

    using Test = bool (*)(const TXString&);
    // An empty id list, as for the countertop drilling, means the predicate must refuse all 60
    // texts in both spellings. A number may stand in several rows: 21986 counts as a polyline
    // contour and as a contour.
    const struct {
        const char* kind;
        Test test;
        std::vector<int> ids;
        bool dialogForm;
    } kinds[] = {
        {"workpiece", IsNCWorkpieceName, {21998, 21999}, false},
        {"polyline contour", IsNCPolylineContourName, {21986}, false},
        {"contour train", IsNCContourTrainName, {21987}, false},
        {"contour", IsNCContourName, {21986, 21987}, false},
        {"mitre", IsNCMitreName, {21967}, false},
        {"line mitre", IsNCLineMitreName, {21974}, false},
        {"board frame", IsNCBoardFrameName, {21988}, false},
        {"drilling pattern", IsNCDrillingPatternName, {21953}, false},
        {"rabbet", IsNCRabbetName, {21962}, false},
        {"line rabbet", IsNCLineRabbetName, {21972}, false},
        {"dado", IsNCDadoName, {21984}, false},
        {"line dado", IsNCLineDadoName, {21975}, false},
        {"horizontal dado", IsNCHorizontalDadoName, {21968}, false},
        {"multi drilling", IsNCMultiDrillingName, {21980}, false},
        {"grid drilling", IsNCGridDrillingName, {21976, 21977}, false},
        {"grid drilling at distance", IsNCGridDrillingDistanceName, {21977}, true},
        {"concealed hinge", IsNCConcealedHingeName, {21994, 21995}, false},
        {"concealed hinge at distance", IsNCConcealedHingeDistanceName, {21995}, true},
        {"connector", IsNCConnectorName, {21996, 21997}, false},
        {"connector at distance", IsNCConnectorDistanceName, {21997}, true},
        {"drilling", IsNCDrillingName, {21954, 21955}, false},
        {"drilling at distance", IsNCDrillingDistanceName, {21955}, true},
        {"countertop drilling", IsNCCountertopDrillingName, {}, false},
        {"center punch", IsNCCenterPunchName, {21950, 21951}, false},
        {"center punch at distance", IsNCCenterPunchDistanceName, {21951}, true},
        {"macro", IsNCMacroName, {21979}, false},
        {"cut out", IsNCCutOutName, {21952}, false},
        {"saw", IsNCSawName, {21992}, false},
        {"chamfer", IsNCChamferName, {21963}, false},
        {"line chamfer", IsNCLineChamferName, {21973}, false},
        {"rectangular pocket", IsNCRectangularPocketName, {}, false},
    };
    for (const auto& k : kinds)
        for (int id = kFirst; id <= kLast; ++id) {
            const bool own = std::find(k.ids.begin(), k.ids.end(), id) != k.ids.end();
            const std::string plain = text(id);
            const std::string dialog = "Art " + std::to_string(id) + " && Co";
            // The two expectations exclude each other for one predicate. Text 21955 must pass the
            // drilling test as "Art 21955 & Co" and fail it as "Art 21955 && Co", while the
            // drilling at distance answers the other way round.
            EXPECT_EQ(k.test(TXString(plain.c_str())), own && !k.dialogForm) << k.kind << ": " << plain;
            EXPECT_EQ(k.test(TXString(dialog.c_str())), own && k.dialogForm) << k.kind << ": " << dialog;
        }
}

}  // namespace
