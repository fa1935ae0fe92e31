/*
 * Checks how a cabinet unit reacts to its surroundings: to the matrix of its drawing object, to
 * property keys its sub-models do not know, and to a document preference naming a colour set that
 * cannot be found. The flip test places an object in the host drawing, gives it a matrix and lets
 * the unit swap its left and right values. The other two compare state with a snapshot or with a
 * default table.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "UnitFixture.h"
#include "model/unit/InteriorModel.h"
#include "model/unit/TopModel.h"
#include "hostobjects/records/DocumentPrefData.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/PartColorTable.h"
#include "model/unit/BackModel.h"
#include "model/unit/FillingsModel.h"
#include "model/unit/PlinthModel.h"

namespace {

class UnitFlipAndFallbacksTest : public UnitFixture {};

TEST_F(UnitFlipAndFallbacksTest, AnObjectWhoseMatrixFlipsItMirrorsTheUnit)
{
    // What counts is the sign of the product of the three diagonal values. One -1 gives -1 and
    // three give -1, so both mirror; the half turn has -1, -1 and 1, which gives 1 and does not.
    TransformMatrix flipX;
    flipX.v[0] = -1;
    TransformMatrix flipAll;
    flipAll.v[0] = flipAll.v[4] = flipAll.v[8] = -1;
    const struct { const char* name; TransformMatrix matrix; bool mirrored; } cases[] = {
        {"identity", TransformMatrix::Identity(), false},
        {"turned half round", TransformMatrix::RotationZ(180), false},
        {"flipped in x", flipX, true},
        {"flipped in all three", flipAll, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CADObject object = NewCabinet();
        host().drawing().SetMatrix(object.GetHandle(), c.matrix);
        CabinetUnit unit;
        // Left and right differ so that a swap shows: mirrored, the right overhang reads 12
        // instead of 30 and the right side 16 instead of 19.
        unit.SetTopOverhangLeft(12);
        unit.SetTopOverhangRight(30);
        unit.SetLeftSideThickness(16);
        unit.SetRightSideThickness(19);
        Extended2DPoly outline;
        outline.SetRectangle(600, 560, 1);
        EXPECT_EQ(c.mirrored, unit.MirrorIfFlipped(object, &outline));
        EXPECT_EQ(c.mirrored, unit.IsMirrored());
        EXPECT_EQ(c.mirrored ? 12.0 : 30.0, unit.GetTopOverhangRight());
        EXPECT_EQ(c.mirrored ? 16.0 : 19.0, unit.GetRightSideThickness());
    }

    // The flag is cleared when the object is no longer flipped.
    CADObject object = NewCabinet();
    host().drawing().SetMatrix(object.GetHandle(), flipX);
    CabinetUnit unit;
    // The outline is optional; with null the flag is still set.
    ASSERT_TRUE(unit.MirrorIfFlipped(object, nullptr));
    host().drawing().SetMatrix(object.GetHandle(), TransformMatrix::Identity());
    EXPECT_FALSE(unit.MirrorIfFlipped(object, nullptr));
    EXPECT_FALSE(unit.IsMirrored());
}

// Copies the record's raw bytes, so a snapshot taken earlier does not change with the model.
template <class Model>
std::string RecordBytes(Model* model)
{
    const auto* record = model->GetRecord();
    return std::string(reinterpret_cast<const char*>(record), sizeof *record);
}

TEST_F(UnitFlipAndFallbacksTest, UnknownPropertiesOfTheSubModelsLeaveValuesAndRecords)
{
    CabinetUnit unit;
    const auto snapshot = [&unit] {
        return RecordBytes(unit.GetInteriorModel()) + RecordBytes(unit.GetTopModel()) +
               RecordBytes(unit.GetBackModel()) + RecordBytes(unit.GetPlinthModel()) +
               RecordBytes(unit.GetFillingsModel()) + RecordBytes(unit.GetFrontAufteilungModel()) +
               unit.GetFrontAufteilungModel()->GetFrontCode().bytes();
    };
    const std::string before = snapshot();
    for (int32_t model : {CabinetUnit::kPlinthModel, CabinetUnit::kInteriorModel, CabinetUnit::kBackModel,
                          CabinetUnit::kFrontDivisionModel, CabinetUnit::kTopModel, CabinetUnit::kFillingsModel}) {
        SCOPED_TRACE(model);
        ASSERT_NE(nullptr, unit.GetSubModel(model));
        // The upper 16 bits select the sub-model and the lower 16 the property, so model 2 would
        // give 0x00027FFF.
        const int32_t key = (model << 16) | 0x7FFF;
        unit.SetBoolProperty(key, true);
        unit.SetStringProperty(key, "changed");
        unit.SetDoubleProperty(key, 99);
        unit.SetShortProperty(key, 99);
        unit.SetCharProperty(key, 'Z');
        bool b = true;
        // The text, the numbers and the character start out different from what was just set, so a
        // getter that handed back a stored value would be noticed.
        TXString s("kept");
        double d = 1.5;
        int16_t n = 7;
        char ch = 'q';
        unit.GetBoolProperty(key, b);
        unit.GetStringProperty(key, s);
        unit.GetDoubleProperty(key, d);
        unit.GetShortProperty(key, n);
        unit.GetCharProperty(key, ch);
        EXPECT_TRUE(b);
        EXPECT_EQ("kept", s.bytes());
        EXPECT_EQ(1.5, d);
        EXPECT_EQ(7, n);
        EXPECT_EQ('q', ch);
    }
    // Catches a setter that wrote into some record even though no getter showed it.
    EXPECT_EQ(before, snapshot());
}

TEST_F(UnitFlipAndFallbacksTest, AMissingDocumentColourSetKeepsTheTableDefaultsWithoutAnAlert)
{
    DocumentPrefData prefs;
    // The preference has to be in the document before the unit is constructed, because the unit is
    // never told to read it again.
    prefs.SetSwitch(DocumentPrefData::kColours, true);
    prefs.SetName(DocumentPrefData::kColours, "Nowhere");
    prefs.CreateInDocument();
    const PartColorTable defaults;
    CabinetUnit unit;
    EXPECT_TRUE(unit.IsColorTableFromDocument());
    EXPECT_STREQ("Nowhere", unit.GetColorTableName());
    EXPECT_EQ(defaults.GetTexture(0).GetName().bytes(), unit.GetPartColorTable()->GetTexture(0).GetName().bytes());
    EXPECT_TRUE(alerts().Records().empty());
}

}  // namespace
