#include "playthrough/bot/walkthrough.h"
#include "playthrough/runs/sittings.h"

namespace {

constexpr const char* Languages[] = {"es", "en", "it", "fr", "de", "pl"};
constexpr int32_t LanguageTotal = std::size(Languages);

class PromptPlayer : public Sittings, public testing::WithParamInterface<int32_t> {};

/// Each language is played in both control modes, and in one of them all speech is heard out.
TEST_P(PromptPlayer, WinsWithoutAFine) {
    const int32_t seed = GetParam();
    const bool directional = seed >= LanguageTotal;
    const Habits habits{.directional = directional, .skipsSpeech = (seed % 2 == 0) == directional};
    sit({"-seed=" + std::to_string(seed), Languages[seed % LanguageTotal]}, habits, playToTheEnd);
}

INSTANTIATE_TEST_SUITE_P(Seed, PromptPlayer, testing::Range(0, 2 * LanguageTotal));

}  // namespace
