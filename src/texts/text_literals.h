#pragma once

#include <array>
#include <cstddef>

/// All the texts of one language, as the build generates them from content/text/<code>/.
struct TextLiterals {
    static constexpr std::size_t HourCount = 7;
    static constexpr std::size_t CellsPerHour = 7;
    static constexpr std::size_t PhraseCount = 164;

    template <std::size_t Count>
    using Texts = std::array<const char16_t*, Count>;

    Texts<4> scoreTexts;
    Texts<HourCount> hoursLine;
    Texts<2> yesNo;
    Texts<2> controlModes;
    Texts<3> soundModes;
    Texts<10> menuItems;
    Texts<PhraseCount> phrases;
};

namespace literals {
extern const TextLiterals es, en, it, fr, de, pl;
}
