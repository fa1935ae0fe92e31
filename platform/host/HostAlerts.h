#pragma once
// Alerts and questions that never block and never read standard input: each is recorded with its kind,
// texts, buttons and answer, and answered by a responder (a script or the UI driver), else with the
// caller's default button.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/IHostAlerts.h"

enum class EAlertKind { Critical, Inform, Question, Question3 };

const char* AlertKindName(EAlertKind kind);

struct AlertRecord {
    EAlertKind kind = EAlertKind::Inform;
    TXString text;
    TXString advice;
    std::vector<TXString> buttons;  // questions only, in the order of their answers' meaning
    int defaultAnswer = 0;
    int answer = 0;
    bool answeredByDefault = false;  // a question no responder answered
    // An inform alert's "do not show again" box: its text, and the category and item it is kept under.
    TXString checkboxText;
    TXString category;
    TXString item;
};

class HostAlerts : public IHostAlerts {
public:
    // Answers a question (returns the answer) or declines (nullopt) so the default is taken.
    using Responder = std::function<std::optional<int>(const AlertRecord&)>;

    void AlertCritical(const TXString& text, const TXString& advice) override;
    void AlertInform(const TXString& text, const TXString& advice, bool minorAlert, const TXString& category,
                     const TXString& helpText, const TXString& checkboxText) override;
    int AlertQuestion(const TXString& text, const TXString& advice, int defaultButton, const TXString& okText,
                      const TXString& cancelText, const TXString& customButtonA, const TXString& customButtonB,
                      const TXString& category, const TXString& helpText, const TXString& checkboxText) override;
    int AlertQuestion3(const TXString& text, const TXString& advice, int defaultAnswer, const TXString& button1,
                       const TXString& button0, const TXString& button2) override;

    // Scripted answers, taken in order by the questions that follow. A match text, when given, must be
    // contained in the question's text (case folded); an answer that does not match is kept for later.
    void QueueAnswer(int answer, const TXString& matchText = TXString());
    size_t PendingAnswers() const { return fScript.size(); }
    void SetResponder(Responder responder) { fResponder = std::move(responder); }
    // Called after every alert is recorded (transcripts).
    void SetListener(std::function<void(const AlertRecord&)> listener) { fListener = std::move(listener); }

    // The user ticked "do not show again" of an inform alert: alerts of that category and item stay hidden
    // for the rest of the session.
    void SetDoNotShowAgain(const TXString& category, const TXString& item);
    bool IsSuppressed(const TXString& category, const TXString& item) const;

    const std::vector<AlertRecord>& Records() const { return fRecords; }
    void ClearRecords() { fRecords.clear(); }
    // Questions that nothing answered; tests fail on them at teardown.
    std::vector<AlertRecord> UnansweredQuestions() const;

    // A readable transcript line of one alert (UTF-8).
    static std::string Describe(const AlertRecord& record);

private:
    int Ask(AlertRecord record);
    void Record(const AlertRecord& record);

    struct ScriptedAnswer {
        int answer;
        TXString match;
    };
    std::deque<ScriptedAnswer> fScript;
    Responder fResponder;
    std::function<void(const AlertRecord&)> fListener;
    std::vector<AlertRecord> fRecords;
    std::vector<std::pair<std::string, std::string>> fSuppressed;
};
