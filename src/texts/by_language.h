#pragma once

#include "texts/text_tables.h"

/// One of the seven tables from every language, in the order of the language index. `pick` is given each
/// language's texts and returns the address of the table.
template <typename Pick>
auto byLanguage(Pick pick) {
    return JArr<decltype(pick(SpanishTexts()))>{pick(SpanishTexts()), pick(EnglishTexts()),
                                                pick(ItalianTexts()), pick(FrenchTexts()),
                                                pick(GermanTexts()),  pick(PolishTexts())};
}
