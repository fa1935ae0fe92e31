/*
 * Keeps one data-bar field in step with a dimension of a part and with what the user types. Create
 * asks the host for the field, and HandleEvent then routes host events to Setup, ShowValue,
 * TakeTypedValue and Clear. A field id of 0 means there is no host field, and those steps then
 * leave the data bar alone. A typed value takes precedence over the part's own dimensions until
 * Clear, Remove or Reset drops it.
 */
#include "frame/DataBarField.h"

#include <cmath>

#include "sdk/IHost.h"
#include "sdk/IHostTools.h"
#include "sdk/IHostUnits.h"
#include "sdk/IResourceTextAccess.h"

namespace {
constexpr int16_t kControlTexts = 11529;
constexpr int16_t kWidthLabel = 19442;
constexpr int16_t kDepthLabel = 20195;
constexpr int16_t kHeightLabel = 19670;
// The host's field label holds 21 characters and its terminator.
constexpr size_t kLabelMax = 21;
}  // namespace

TXString GetHostControlString(int16_t index)
{
    const auto access = QueryHostInterface<IResourceTextAccess>();
    return access ? access->GetText(kControlTexts, index) : TXString();
}

// Forgets the field id without telling the host; Remove is the call that takes the field off the
// data bar.
void DataBarField::Reset()
{
    fFieldId = 0;
    fTypedValue.reset();
    fDimensionKind = -1;
    fHasValues = false;
}

// Storing the sizes does not make them visible: ShowValue uses them only after SetHasValues(true).
void DataBarField::SetValues(double width, double depth, double height)
{
    fWidth = width;
    fDepth = depth;
    fHeight = height;
}

void DataBarField::HandleEvent(int32_t kind, const DataBarEventData* data, int32_t dimensionKind)
{
    // Only the pointer is kept, so the data must still exist whenever TakeTypedValue runs.
    fEventKind = kind;
    fEventData = data;
    switch (kind) {
    case kSetup: Setup(dimensionKind); break;
    case kShowValue: ShowValue(); break;
    case kTakeTypedValue: TakeTypedValue(); break;
    case kClear: Clear(); break;
    default: break;
    }
}

TXString DataBarField::LabelFor(int32_t k)
{
    // Kinds go in pairs, so 2 and 3 both give the depth label; a kind outside 0 to 5, such as the
    // initial -1, gives an empty text.
    int16_t id = 0;
    if (k == 0 || k == 1)
        id = kWidthLabel;
    else if (k == 2 || k == 3)
        id = kDepthLabel;
    else if (k == 4 || k == 5)
        id = kHeightLabel;
    if (!id)
        return {};
    TXString label = GetHostControlString(id);
    return label.GetLength() > kLabelMax ? label.Left(kLabelMax) : label;
}

void DataBarField::Setup(int32_t dimensionKind)
{
    fDimensionKind = dimensionKind;
    if (fFieldId != 0)
        Host().Tools().SetDataBarLabel(fFieldId, LabelFor(dimensionKind));
}

void DataBarField::ShowValue()
{
    if (fFieldId == 0)
        return;
    double value = 0;
    if (fTypedValue)
        value = *fTypedValue;
    else if (fHasValues) {
        const int32_t k = fDimensionKind;
        if (k == 0 || k == 1)
            value = std::fabs(fWidth);
        else if (k == 2 || k == 3)
            value = std::fabs(fDepth);
        else if (k == 4 || k == 5)
            value = std::fabs(fHeight);
        else
            value = fWidth;
    } else
        return;
    Host().Tools().SetDataBarValue(fFieldId, Host().Units().LengthToDimensionText(value));
}

void DataBarField::TakeTypedValue()
{
    if (!fEventData || fFieldId == 0)
        return;
    double value = 0;
    // Text that is no length leaves the previously typed value in force.
    if (!Host().Units().DimensionTextToLength(fEventData->text, value))
        return;
    // The sign is kept for the tool while the field shows the magnitude: -50 is stored as -50 and
    // written here as 50.
    fTypedValue = std::make_unique<double>(value);
    Host().Tools().SetDataBarValue(fFieldId, Host().Units().LengthToDimensionText(std::fabs(value)));
}

void DataBarField::Clear()
{
    if (fFieldId == 0)
        return;
    fTypedValue.reset();
}

void DataBarField::Remove()
{
    if (fFieldId != 0)
        Host().Tools().RemoveDataBarField(fFieldId);
    fFieldId = 0;
    fTypedValue.reset();
}

void DataBarField::Activate() { Host().Tools().ActivateDataBarField(fFieldId); }

bool DataBarField::Create(int32_t dimensionKind)
{
    const int32_t id = Host().Tools().AddDataBarField(LabelFor(dimensionKind));
    if (id == 0)
        return true;
    // The id must be stored first, because Activate addresses the field through it.
    fFieldId = id;
    Activate();
    fDimensionKind = dimensionKind;
    return true;
}
