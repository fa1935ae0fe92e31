#pragma once
// Texts of the string table by (list, index), their dialog form, the host's alerts and questions,
// and the in-place character-set conversions of texts.

#include <cstdint>

#include "sdk/TXString.h"

// Lists of the string table.
enum : int16_t {
    kListTitles = 11525,
    kListControlTexts = 11529,
    kListNames = 12000,
    kListCommonTexts = 12020,
    kListTexts = 12027,
    kListListTexts = 12029,
    kListMessages = 12030,
    kListUnits = 12032,
    kListUpdateCheck = 12037,
    kListKindNames = 11058,
    kListObjectTexts = 12028,
    kListFillProfileKeys = 12012,
};

// The fill-profile keys of list 12012, shared by the frame-tab presets and the front presets.
enum : int16_t {
    kFillProfileHeight1Key = 19100,
    kFillProfileHeight2Key = 19101,
    kFillProfileOffsetKey = 19102,
    kFillProfileWidthKey = 19103,
};

// String numbers are 16-bit; numbers above 32767 arrive as negative int16_t and are read back unsigned.

// Loading.
// Copies string `index` into buffer (256 bytes, NUL-terminated); a text over 255 bytes is cut and reported.
void LoadStringResource(char* buffer, int16_t list, int16_t index);
TXString GetResourceString(int16_t list, int16_t index);
TXString GetFallbackResourceString(int16_t list, int16_t index);
void ToDialogText(TXString& text);
TXString GetDialogResourceString(int16_t list, int16_t index);
TXString GetMessageString(int16_t index);
TXString GetDialogMessageString(int16_t index);
TXString GetListString(int16_t index);
TXString GetDialogListString(int16_t index);
TXString GetNameString(int16_t index);
TXString GetDialogNameString(int16_t index);
TXString GetFillProfileKeyString(int16_t index);
TXString GetCommonString(int16_t index);
TXString GetDialogCommonString(int16_t index);
// Dialog text helpers: control texts and dialog titles, as stored and converted for dialogs.
TXString GetControlString(int16_t index);
TXString GetDialogControlString(int16_t index);
TXString GetTitleString(int16_t index);
TXString GetDialogTitleString(int16_t index);

// Alerts.
void AlertCritical(const TXString& text, const TXString& advice);
void ShowCriticalAlert(const TXString& text, const TXString& advice);
// While the host's top/plan view is turned (its preference 92) a command working in plan coordinates
// shows the critical alert of the two message numbers and answers true.
bool RefusedInRotatedPlanView(int16_t message, int16_t advice);
void AlertCriticalById(int16_t list, int16_t index);
void ShowCriticalMessage(int16_t index);
void ShowFileAccessError(const TXString& path);
void AlertInform(const TXString& text, const TXString& advice);
// The alert for a typed name that IsPortableFileName refuses.
void AlertRefusedFileName();
void ShowInformAlert(const TXString& text, const TXString& advice);
void AlertInformById(int16_t list, int16_t index);
void ShowInformMessage(int16_t index);
void ShowInformMessagePair(int16_t textIndex, int16_t adviceIndex);
// Questions answer 1 for the first button, 0 for the second.
int AskQuestionRaw(const TXString& text, const TXString& advice, const TXString& firstButton,
                   const TXString& secondButton, int defaultButton);
int AskQuestion(const TXString& text, const TXString& advice, const TXString& firstButton,
                const TXString& secondButton, int defaultButton);
int AskQuestionSimple(const TXString& text, const TXString& firstButton, const TXString& secondButton);
int AskQuestionSimpleRaw(const TXString& text, const TXString& firstButton, const TXString& secondButton);
int AskQuestionById(int16_t list, int16_t index);
int AskMessageQuestion(int16_t index);

// Character sets, in place on the bytes of a text (the ten- and eight-character tables).
void ConvertTextToMacCharset(TXString& text);
void ConvertTextToWindowsCharset(TXString& text);
// Converted copies: a stored text as a dialog shows it, and back.
TXString MacCharsetCopy(const TXString& text);
TXString WindowsCharsetCopy(const TXString& text);

// Nine-position choice of the alignment pictures (three by three, row by row).
struct AlignmentChoice {
    uint8_t positions[9] = {1, 0, 0, 0, 0, 0, 0, 0, 0};
    void Reset();
    void Set(int position);
    int GetChosen() const;
};
