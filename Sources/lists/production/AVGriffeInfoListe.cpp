/*
 * Builds handle price rows by passing fixed and given values to AVMaterialInfo, holds t5 both
 * there and in fExtraText, and frees the rows a list owns.
 */
#include "lists/production/AVGriffeInfoListe.h"

#include "core/text/StringIds.h"
#include "core/settings/UnitPreferences.h"

AVGriffeInfo::AVGriffeInfo(const TXString& t1, const TXString& t2, const TXString& t3, const TXString& t4,
                           const TXString& t5, double d1, double d2, double d3, int16_t n)
    : AVMaterialInfo(t1, t2, t3, "0", TXString(), GetUnitString(kUnitPiece), t4, 0, d1, d2, d3, 1, 0, t5, n),
      fExtraText(t5)
{
}

AVGriffeInfoListe::~AVGriffeInfoListe()
{
    for (AVGriffeInfo* item : fItems)
        delete item;
}
