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
    Ordeal escort;
    Ordeal day;  ///< From the end of the welcome to the end of compline.
};

void write(std::ostream& out, const Position& at) {
    out << ' ' << at.x << ' ' << at.y << ' ' << at.height;
}

Position readPosition(std::istream& in) {
    Position at{};
    in >> at.x >> at.y >> at.height;
    return at;
}

void write(std::ostream& out, const std::string& kind, const Ordeal::Summons& call) {
    out << kind << ' ' << call.phrase << ' ' << call.screen;
    write(out, call.friar);
    write(out, call.caller);
    write(out, call.novice);
    out << '\n';
}

Ordeal::Summons readSummons(std::istream& in) {
    Ordeal::Summons call;
    in >> call.phrase >> call.screen;
    call.friar = readPosition(in);
    call.caller = readPosition(in);
    call.novice = readPosition(in);
    return call;
}

/// A line for each part of a game, followed by one for each call that was said and each fine taken in it.
void record(std::ostream& out, const std::string& part, const Ordeal& ordeal) {
    out << part << ' ' << ordeal.obedience << ' ' << ordeal.escorted << ' ' << ordeal.sentAway << ' '
        << ordeal.steps << ' ' << ordeal.screen;
    write(out, ordeal.end);
    out << ' ' << ordeal.stranded << '\n';
    for (const Ordeal::Summons& call : ordeal.calls) write(out, "call", call);
    for (const Ordeal::Summons& fine : ordeal.fined) write(out, "fine", fine);
    for (const Ordeal::Summons& lost : ordeal.lost) write(out, "lost", lost);
}

void record(const std::string& path, const Result& result) {
    std::ofstream out(path, std::ios::app);
    out << "game " << result.seed << ' ' << result.directional << '\n';
    record(out, "escort", result.escort);
    record(out, "day", result.day);
}

std::vector<Result> readBack(const std::string& path) {
    std::vector<Result> results;
    std::ifstream in(path);
    Ordeal* part = nullptr;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "game") {
            Result& result = results.emplace_back();
            fields >> result.seed >> result.directional;
            part = nullptr;
        } else if ((kind == "escort" || kind == "day") && !results.empty()) {
            part = kind == "escort" ? &results.back().escort : &results.back().day;
            fields >> part->obedience >> part->escorted >> part->sentAway >> part->steps >> part->screen;
            part->end = readPosition(fields);
            std::getline(fields >> std::ws, part->stranded);
        } else if (kind == "call" && part) {
            part->calls.push_back(readSummons(fields));
            part->summonses = static_cast<int32_t>(part->calls.size());
        } else if (kind == "fine" && part) {
            part->fined.push_back(readSummons(fields));
            part->fines = static_cast<int32_t>(part->fined.size());
        } else if (kind == "lost" && part) {
            part->lost.push_back(readSummons(fields));
        }
    }
    return results;
}

std::string at(const Position& where) {
    std::ostringstream out;
    out << '(' << where.x << ", " << where.y << ", " << where.height << ')';
    return out.str();
}

void printCalls(const Ordeal& ordeal) {
    for (const Ordeal::Summons& call : ordeal.calls) {
        std::cout << "        phrase " << call.phrase << ", sight lost on screen " << call.screen
                  << ": friar " << at(call.friar) << ", caller " << at(call.caller) << ", novice "
                  << at(call.novice) << '\n';
    }
    for (const Ordeal::Summons& fine : ordeal.fined) {
        std::cout << "        fined with phrase " << fine.phrase << " on screen " << fine.screen << ": friar "
                  << at(fine.friar) << ", abbot " << at(fine.caller) << ", novice " << at(fine.novice)
                  << '\n';
    }
    for (const Ordeal::Summons& lost : ordeal.lost) {
        std::cout << "        lost his guide at hour " << lost.phrase << " on screen " << lost.screen
                  << ": friar " << at(lost.friar) << ", novice " << at(lost.novice)
                  << "; a friend showed him on\n";
    }
}

void printTable(const std::vector<Result>& results) {
    std::cout << "seed  mode         summonses         fines  obedience  welcomed  sent away  ends on\n"
                 "                   escort  rest       at compline\n";
    for (const Result& one : results) {
        const Ordeal& escort = one.escort;
        const Ordeal& day = one.day;
        std::cout << std::setw(4) << one.seed << "  " << std::setw(11) << std::left
                  << (one.directional ? "directional" : "classic") << std::right << std::setw(8)
                  << escort.summonses << std::setw(6) << day.summonses << std::setw(11)
                  << escort.fines + day.fines << std::setw(11) << day.obedience << std::setw(10)
                  << (escort.escorted ? "yes" : "no") << std::setw(11)
                  << (escort.sentAway || day.sentAway ? "yes" : "no") << "  screen " << day.screen << ' '
                  << at(day.end) << '\n';
        if (!escort.stranded.empty()) std::cout << "        his friend " << escort.stranded << '\n';
        if (!day.stranded.empty()) std::cout << "        his friend " << day.stranded << '\n';
        std::cout << "      the escort, " << escort.steps << " steps\n";
        printCalls(escort);
        std::cout << "      the rest of the day\n";
        printCalls(day);
    }
}

using Newcomers = Sittings;

/// Twenty people who have never played, half in each control mode, play the first day from the gate to
/// compline. Most of them should be called back at most once on the way to their cell, and none of them sent
/// away that day.
///
/// He plays himself the escort behind the cellarer, the herbalist's tour once he sees him in the garden, the
/// walks behind the novice until the refectory is on screen at sext and the choir at vespers, the walk from
/// the table's mark up to the table, and the way across the choir onto its mark, facing as it points. A
/// friend walks him from the cell to the garden, and on to the herbalist when he has lost him there before he
/// was noticed; from the refectory's door onto the table's mark, to the scriptorium and the glazier at none,
/// on to the refectory or the choir when he has lost the novice, and to his cell at compline.
TEST_F(Newcomers, PlayTheFirstDayWithoutBeingSentAway) {
    const std::string table = folder.path("newcomers.txt");
    for (int32_t seed = 1; seed <= Seeds; ++seed) {
        const bool directional = seed % 2 == 0;
        const Habits habits{.directional = directional, .mindsFines = false};
        sit({"-seed=" + std::to_string(seed), "en"}, habits, [&](Player& player) {
            Newcomer newcomer(player.hands, directional, static_cast<uint32_t>(seed));
            Result result;
            result.seed = seed;
            result.directional = directional;
            result.escort = newcomer.beEscorted(Longest);
            if (result.escort.escorted && !result.escort.sentAway) {
                result.day = newcomer.playOutTheDay(player);
            } else {
                result.day.obedience = result.escort.obedience;
            }
            record(table, result);
        });
    }

    const std::vector<Result> results = readBack(table);
    ASSERT_EQ(std::ssize(results), Seeds);
    printTable(results);

    // An escort that never reached the cell counts as called back without end.
    std::vector<int32_t> summonses;
    for (const Result& one : results) {
        summonses.push_back(one.escort.escorted ? one.escort.summonses : Unending);
        EXPECT_FALSE(one.escort.sentAway || one.day.sentAway) << "seed " << one.seed << " was sent away";
        EXPECT_TRUE(one.day.stranded.empty()) << "seed " << one.seed << ": " << one.day.stranded;
    }
    std::ranges::sort(summonses);
    const double median = (summonses[Seeds / 2 - 1] + summonses[Seeds / 2]) / 2.0;
    EXPECT_LE(median, 1) << "the median is above one summons on the way to the cell";
}

}  // namespace
