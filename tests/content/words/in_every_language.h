#pragma once

#include <string>

#include "support/game_fixture.h"

/// The game, started in the language whose code is the test's parameter.
class InEveryLanguage : public InGame, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override { ASSERT_TRUE(start({GetParam()})); }
};

inline auto languageCodes() {
    return testing::Values("es", "en", "it", "fr", "de", "pl");
}

inline std::string namedByCode(const testing::TestParamInfo<std::string>& info) {
    return info.param;
}
