#include <algorithm>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <vector>

#include "playthrough/bot/newcomer.h"
#include "playthrough/runs/sittings.h"

namespace {

constexpr int32_t Seeds = 20;
/// Ten minutes of play.
constexpr int32_t Longest = 9'000;
/// Stands for the calls of an escort that never ended.
constexpr int32_t Unending = 1'000;

struct Result {
    int32_t seed = 0;
    bool directional = false;
    Ordeal ordeal;
};

void write(std::ostream& out, const Position& at) {
    out << ' ' << at.x << ' ' << at.y << ' ' << at.height;
}

Position readPosition(std::istream& in) {
    Position at{};
    in >> at.x >> at.y >> at.height;
    return at;
}

/// One line for a game, and one more for each call that was said in it.
void record(const std::string& path, int32_t seed, bool directional, const Ordeal& ordeal) {
    std::ofstream out(path, std::ios::app);
    out << "game " << seed << ' ' << directional << ' ' << ordeal.fines << ' ' << ordeal.obedience << ' '
        << ordeal.escorted << ' ' << ordeal.sentAway << ' ' << ordeal.steps << ' ' << ordeal.screen;
    write(out, ordeal.end);
    out << ' ' << ordeal.calls.size() << '\n';
    for (const Ordeal::Summons& call : ordeal.calls) {
        out << "call " << call.phrase << ' ' << call.screen;
        write(out, call.friar);
        write(out, call.caller);
        write(out, call.novice);
        out << '\n';
    }
}

std::vector<Result> readBack(const std::string& path) {
    std::vector<Result> results;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "game") {
            Result result;
            Ordeal& ordeal = result.ordeal;
            size_t calls = 0;
            fields >> result.seed >> result.directional >> ordeal.fines >> ordeal.obedience >>
                ordeal.escorted >> ordeal.sentAway >> ordeal.steps >> ordeal.screen;
            ordeal.end = readPosition(fields);
            fields >> calls;
            results.push_back(result);
        } else if (kind == "call" && !results.empty()) {
            Ordeal::Summons call;
            fields >> call.phrase >> call.screen;
            call.friar = readPosition(fields);
            call.caller = readPosition(fields);
            call.novice = readPosition(fields);
            results.back().ordeal.calls.push_back(call);
            results.back().ordeal.summonses = static_cast<int32_t>(results.back().ordeal.calls.size());
        }
    }
    return results;
}

std::string at(const Position& where) {
    std::ostringstream out;
    out << '(' << where.x << ", " << where.y << ", " << where.height << ')';
    return out.str();
}

void printTable(const std::vector<Result>& results) {
    std::cout << "seed  mode         summonses  fines  obedience  welcomed  sent away  steps  ends on\n";
    for (const Result& one : results) {
        const Ordeal& ordeal = one.ordeal;
        std::cout << std::setw(4) << one.seed << "  " << std::setw(11) << std::left
                  << (one.directional ? "directional" : "classic") << std::right << std::setw(11)
                  << ordeal.summonses << std::setw(7) << ordeal.fines << std::setw(11) << ordeal.obedience
                  << std::setw(10) << (ordeal.escorted ? "yes" : "no") << std::setw(11)
                  << (ordeal.sentAway ? "yes" : "no") << std::setw(7) << ordeal.steps << "  screen "
                  << ordeal.screen << ' ' << at(ordeal.end) << '\n';
        for (const Ordeal::Summons& call : ordeal.calls) {
            std::cout << "        phrase " << call.phrase << ", sight lost on screen " << call.screen
                      << ": friar " << at(call.friar) << ", caller " << at(call.caller) << ", novice "
                      << at(call.novice) << '\n';
        }
    }
}

using Newcomers = Sittings;

/// Twenty people who have never played, half in each control mode, follow the cellarer from the gate to their
/// cell. Most of them should be called back at most once, and none of them sent away.
TEST_F(Newcomers, AreEscortedToTheCellWithoutBeingSentAway) {
    const std::string table = folder.path("newcomers.txt");
    for (int32_t seed = 1; seed <= Seeds; ++seed) {
        const bool directional = seed % 2 == 0;
        sit({"-seed=" + std::to_string(seed), "en"}, {.directional = directional}, [&](Player& player) {
            Newcomer newcomer(player.hands, directional, static_cast<uint32_t>(seed));
            record(table, seed, directional, newcomer.beEscorted(Longest));
        });
    }

    const std::vector<Result> results = readBack(table);
    ASSERT_EQ(std::ssize(results), Seeds);
    printTable(results);

    // An escort that never reached the cell counts as called back without end.
    std::vector<int32_t> summonses;
    for (const Result& one : results) {
        summonses.push_back(one.ordeal.escorted ? one.ordeal.summonses : Unending);
        EXPECT_FALSE(one.ordeal.sentAway) << "seed " << one.seed << " was sent away";
    }
    std::ranges::sort(summonses);
    const double median = (summonses[Seeds / 2 - 1] + summonses[Seeds / 2]) / 2.0;
    EXPECT_LE(median, 1) << "the median is above one summons";
}

}  // namespace
