#include "core/text/ResourceStrings.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/text/CharsetConversion.h"
#include "core/text/StringIds.h"
#include "core/text/ProductName.h"
#include "resources/StringTable.h"
#include "sdk/HostEnvironment.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "sdk/IHost.h"
#include "sdk/IHostAlerts.h"
#include "sdk/IHostApplication.h"

namespace {

constexpr size_t kMaxResourceBytes = 255;

struct FallbackText {
    int16_t list;
    int16_t index;
    const char* text;
};

// Texts for a few entries the string table may lack; used only when it yields an empty text.
constexpr FallbackText kFallbacks[] = {
    {kListNames, kNameCatalogueProduct, "Plankett"},
    // The update document's path on the update server (setting "UpdateServer") and this version.
    {kListUpdateCheck, kUpdateAddress, "onlineupdate/VectorWorks/VW2012/plankett.xml"},
    {kListUpdateCheck, kUpdateYear, "2012"},
    {kListUpdateCheck, kUpdateMajor, "1"},
    {kListUpdateCheck, kUpdateMinor, "0"},
    {kListTitles, kTitlePreferences, "Update frequency..."},
    {kListControlTexts, kCtlCheckForUpdates, "Check for Updates"},
    {kListControlTexts, kCtlCheckNow, "Check now"},
    {kListControlTexts, kCtlOnStartup, "On Vectorworks startup"},
    {kListControlTexts, kCtlDaily, "Daily"},
    {kListControlTexts, kCtlWeekly, "Weekly"},
    {kListControlTexts, kCtlEveryTwoWeeks, "Every two weeks"},
    {kListControlTexts, kCtlMonthly, "Monthly"},
};

TXString HostCopy(const TXString& text)
{
    TXString copy = text;
    ConvertTextToMacCharset(copy);
    return copy;
}

}  // namespace

// Loading -----------------------------------------------------------------------------------------

void LoadStringResource(char* buffer, int16_t list, int16_t index)
{
    (void)list;  // the table is searched by number alone; the list only selects fallbacks
    if (!buffer)
        return;
    const uint16_t id = static_cast<uint16_t>(index);
    std::string_view text = stringtable::Lookup(id);
    // Texts end at a zero byte, as the class library's loader hands them over.
    text = text.substr(0, text.find('\0'));
    if (text.size() > kMaxResourceBytes) {
        Host().Environment().ShowSystemMessageBox(
            "DEBUG", TXString::Formatted("StringRes (%d) too long (%d byte)", static_cast<int>(id),
                                         static_cast<int>(text.size())));
        text = text.substr(0, kMaxResourceBytes);
    }
    if (!text.empty())
        std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
}

TXString GetResourceString(int16_t list, int16_t index)
{
    char buffer[kMaxResourceBytes + 1];
    LoadStringResource(buffer, list, index);
    TXString text(buffer);
    if (text.IsEmpty())
        text = GetFallbackResourceString(list, index);
    return text;
}

TXString GetFallbackResourceString(int16_t list, int16_t index)
{
    for (const FallbackText& fallback : kFallbacks)
        if (fallback.list == list && fallback.index == index)
            return TXString(fallback.text);
    return TXString();
}

void ToDialogText(TXString& text)
{
    ConvertTextToMacCharset(text);
    text.ReplaceExact("&", "&&");
}

TXString GetDialogResourceString(int16_t list, int16_t index)
{
    TXString text = GetResourceString(list, index);
    ToDialogText(text);
    return text;
}

TXString GetMessageString(int16_t index) { return GetResourceString(kListMessages, index); }
TXString GetDialogMessageString(int16_t index) { return GetDialogResourceString(kListMessages, index); }
TXString GetListString(int16_t index) { return GetResourceString(kListListTexts, index); }
TXString GetDialogListString(int16_t index) { return GetDialogResourceString(kListListTexts, index); }
TXString GetNameString(int16_t index) { return GetResourceString(kListNames, index); }
TXString GetFillProfileKeyString(int16_t index) { return GetResourceString(kListFillProfileKeys, index); }
TXString GetDialogNameString(int16_t index) { return GetDialogResourceString(kListNames, index); }
TXString GetCommonString(int16_t index) { return GetResourceString(kListCommonTexts, index); }
TXString GetDialogCommonString(int16_t index) { return GetDialogResourceString(kListCommonTexts, index); }
TXString GetControlString(int16_t index) { return GetResourceString(kListControlTexts, index); }
TXString GetDialogControlString(int16_t index) { return GetDialogResourceString(kListControlTexts, index); }
TXString GetTitleString(int16_t index) { return GetResourceString(kListTitles, index); }
TXString GetDialogTitleString(int16_t index) { return GetDialogResourceString(kListTitles, index); }

// Alerts ------------------------------------------------------------------------------------------

void AlertCritical(const TXString& text, const TXString& advice)
{
    Host().Alerts().AlertCritical(text, advice);
}

void ShowCriticalAlert(const TXString& text, const TXString& advice)
{
    AlertCritical(HostCopy(text), HostCopy(advice));
}

bool RefusedInRotatedPlanView(int16_t message, int16_t advice)
{
    int16_t rotated = 0;
    if (!Host().Application().GetPreference(HostPreference::kPlanRotation, rotated) || !rotated)
        return false;
    ShowCriticalAlert(GetDialogMessageString(message), GetDialogMessageString(advice));
    return true;
}

void AlertCriticalById(int16_t list, int16_t index)
{
    AlertCritical(GetDialogResourceString(list, index), TXString());
}

void ShowCriticalMessage(int16_t index)
{
    AlertCriticalById(kListMessages, index);
}

void ShowFileAccessError(const TXString& path)
{
    TXString shown = path;
    shown.ReplaceExact("\\", " \\ ");
    ShowCriticalAlert(GetMessageString(kMsgResourceFolderNotFound) + ":" + "\r\n" + shown, TXString());
}

void AlertInform(const TXString& text, const TXString& advice)
{
    Host().Alerts().AlertInform(text, advice, false, TXString(), TXString(), TXString());
}

void AlertRefusedFileName()
{
    AlertInform("The name cannot be used as a file name.",
                "Use no path, drive, device name (CON, NUL...) or \\ / : * ? \" < > |, and end it with no blank or dot.");
}

void ShowInformAlert(const TXString& text, const TXString& advice)
{
    AlertInform(HostCopy(text), HostCopy(advice));
}

void AlertInformById(int16_t list, int16_t index)
{
    AlertInform(GetDialogResourceString(list, index), TXString());
}

void ShowInformMessage(int16_t index)
{
    AlertInformById(kListMessages, index);
}

void ShowInformMessagePair(int16_t textIndex, int16_t adviceIndex)
{
    AlertInform(ExpandProductName(GetDialogMessageString(textIndex)),
                ExpandProductName(GetDialogMessageString(adviceIndex)));
}

int AskQuestionRaw(const TXString& text, const TXString& advice, const TXString& firstButton,
                   const TXString& secondButton, int defaultButton)
{
    const TXString ok = firstButton.IsEmpty() ? GetDialogControlString(kCtlOK) : firstButton;
    const TXString cancel = secondButton.IsEmpty() ? GetDialogControlString(kCtlCancel) : secondButton;
    return Host().Alerts().AlertQuestion(text, advice, defaultButton, ok, cancel, TXString(), TXString(),
                                         TXString(), TXString(), TXString());
}

int AskQuestion(const TXString& text, const TXString& advice, const TXString& firstButton,
                const TXString& secondButton, int defaultButton)
{
    return AskQuestionRaw(HostCopy(text), HostCopy(advice), HostCopy(firstButton), HostCopy(secondButton),
                          defaultButton);
}

int AskQuestionSimple(const TXString& text, const TXString& firstButton, const TXString& secondButton)
{
    return AskQuestion(text, TXString(), firstButton, secondButton, 0);
}

int AskQuestionSimpleRaw(const TXString& text, const TXString& firstButton, const TXString& secondButton)
{
    return AskQuestionRaw(text, TXString(), firstButton, secondButton, 0);
}

int AskQuestionById(int16_t list, int16_t index)
{
    return AskQuestionSimple(GetResourceString(list, index), TXString(), TXString());
}

int AskMessageQuestion(int16_t index)
{
    return AskQuestionById(kListMessages, index);
}

// Character sets ----------------------------------------------------------------------------------

void ConvertTextToMacCharset(TXString& text)
{
    ConvertBytesToMacCharset(text.bytes().data());
}

void ConvertTextToWindowsCharset(TXString& text)
{
    ConvertBytesToWindowsCharset(text.bytes().data());
}

TXString MacCharsetCopy(const TXString& text)
{
    TXString copy = text;
    ConvertTextToMacCharset(copy);
    return copy;
}

TXString WindowsCharsetCopy(const TXString& text)
{
    TXString copy = text;
    ConvertTextToWindowsCharset(copy);
    return copy;
}

// Nine-position choice ----------------------------------------------------------------------------

void AlignmentChoice::Reset()
{
    std::fill(std::begin(positions), std::end(positions), uint8_t{0});
    positions[0] = 1;
}

void AlignmentChoice::Set(int position)
{
    if (position >= 0 && position < 9)
        positions[position] = 1;
}

int AlignmentChoice::GetChosen() const
{
    for (int position = 8; position >= 0; --position)
        if (positions[position])
            return position;
    return 0;
}
