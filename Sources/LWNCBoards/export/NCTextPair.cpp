/*
 * Looks up values by walking the pairs in insertion order.
 */
#include "LWNCBoards/export/NCTextPair.h"

TXString NCTextPairList::Find(const TXString& key) const
{
    for (const auto& pair : fPairs)
        if (pair->key.EqualNoCase(key.view()))
            return pair->value;
    return TXString();
}
