#include <gtest/gtest.h>

#include "sdk/WorksheetReferences.h"

namespace {

using wsrefs::RowMove;

struct Case {
    const char* formula;
    RowMove move;
    const char* moved;
};

TEST(WorksheetReferencesTest, ReferencesFollowTheirRows)
{
    const Case cases[] = {
        // Insertion: at or below the point moves down, a range spanning it grows, above stays.
        {"=D8*F8", RowMove::Insert(8, 3), "=D11*F11"},
        {"=D8*F8", RowMove::Insert(9, 3), "=D8*F8"},
        {"=SUM(C7..C9)", RowMove::Insert(8, 5), "=SUM(C7..C14)"},
        {"=SUM(C7..C9)", RowMove::Insert(10, 5), "=SUM(C7..C9)"},
        {"=SUM(C7..C9)", RowMove::Insert(7, 1), "=SUM(C8..C10)"},
        {"=sum(c9..c7)+a1", RowMove::Insert(8, 2), "=sum(c11..c7)+a1"},
        // Removal: below moves up, ranges shrink, a cell removed is #REF!.
        {"=A1+B5+C9", RowMove::Remove(5, 2), "=A1+#REF!+C7"},
        {"=SUM(C7..C12)", RowMove::Remove(10, 5), "=SUM(C7..C9)"},
        {"=SUM(C7..C12)", RowMove::Remove(5, 4), "=SUM(C5..C8)"},
        {"=SUM(C7..C9)", RowMove::Remove(7, 3), "=SUM(#REF!)"},
        {"=ROUND(SUM(F8..F8)*100)/100", RowMove::Remove(8, 1), "=ROUND(SUM(#REF!)*100)/100"},
        // Copy: relative references follow; past the first row they are lost.
        {"=D1*F1", RowMove::Copy(11), "=D12*F12"},
        {"=D12-D11", RowMove::Copy(-11), "=D1-#REF!"},
        // Texts, numbers, function names and references past the limits stay as written.
        {"='A1 '' B2'&A1", RowMove::Insert(1, 1), "='A1 '' B2'&A2"},
        {"=1.5E3+2e-1*A3", RowMove::Insert(1, 1), "=1.5E3+2e-1*A4"},
        {"=ABCD3+A99999999+#REF!", RowMove::Insert(1, 1), "=ABCD3+A99999999+#REF!"},
        {"=A1048576", RowMove::Insert(1, 1), "=#REF!"},
    };
    for (const Case& c : cases) {
        std::string text = c.formula;
        const bool changed = wsrefs::MoveReferences(text, c.move);
        EXPECT_EQ(text, c.moved) << c.formula;
        EXPECT_EQ(changed, std::string(c.formula) != c.moved) << c.formula;
    }
    std::string plain = "A1 is not a formula";
    EXPECT_FALSE(wsrefs::MoveReferences(plain, RowMove::Insert(1, 1)));
    EXPECT_EQ(plain, "A1 is not a formula");
}

}  // namespace
