/*
 * Checks the world's plan by walking it. For each story among the areas, survey() builds a Layout,
 * measures the distances from the landmarks' start, and lets a ScreenSurvey judge each screen of
 * that story that those distances reach. Its constructor gathers the reached points, and run()
 * then holds them against the screen's landmarks: footing, ways out, stands, seats, objects and
 * doors. The checks append their lines to one shared list of faults. Screen numbers that no story
 * reaches, and walks that are broken or too long, are added at the end.
 */
#include "world/plan/survey.h"

#include <sstream>

#include "world/plan/layout.h"

namespace world {
namespace {

/// An object is taken from this far away, and from at most this far below.
constexpr int ArmsLength = 2;
constexpr int HighestReach = 6;
/// This close to a hinge, a way may be too narrow for two.
constexpr int DoorwayRadius = 4;
/// Characters who are out of the story wait at (0, 0), where the block of screen 0 is loaded too.
constexpr Cells Parking{-2, -2, 2, 2};

std::string textOf(Point point) {
    std::ostringstream text;
    text << '(' << point.x << ", " << point.y << ')';
    return text.str();
}

std::string textOf(const tools::SourceLine& line) {
    return std::filesystem::path(line.file).filename().string() + ":" + std::to_string(line.number);
}

std::string quoted(const Landmark& mark) {
    return "'" + mark.where.text + "'";
}

bool anywhere(Point) {
    return true;
}

/// The monastery at one moment of the story, and where one can get in it.
struct Moment {
    Layout layout;
    Distances reach;
    const Landmarks& landmarks;

    /// Whether a spot lies in one of the dead ends that routes leave out.
    bool isAside(Spot spot) const {
        const Area* area = layout.areaAt(spot);
        if (area == nullptr) return false;
        // Keeps each flood to the points that this area owns; otherwise a dead end that touches
        // the border could spread into the screen next door.
        const auto owned = [&](Point point) { return area->owns(point); };
        return std::ranges::any_of(landmarks.screens.at(area->view().screen).asides,
                                   [&](Point aside) { return area->flood(aside, owned).contains(spot); });
    }
};

/// The checks of one look of one screen.
class ScreenSurvey {
public:
    // Fills reached_, on which isReached() and run() both rest. It takes points of the screen's
    // own block alone, though the area also knows cells beyond the border.
    ScreenSurvey(const Area& area, const Moment& moment, std::vector<std::string>& faults)
        : area_(area),
          moment_(moment),
          needs_(moment.landmarks.screens.at(area.view().screen)),
          faults_(faults) {
        const Cells own{0, 0, ScreenGrid::ScreenSize, ScreenGrid::ScreenSize};
        own.forEach([&](int x, int y) {
            const Point point{area.view().originX() + x, area.view().originY() + y};
            if (moment.reach.to(point, area.view().cell.floor)) reached_.insert(point);
        });
    }

    // When this is false, survey() skips run(), which would otherwise complain of missing ways out
    // on a screen that nobody enters at this moment.
    bool isReached() const { return !reached_.empty(); }

    void run() {
        for (const Point point : reached_) checkFooting(point);
        checkConnected();
        checkWays();
        for (const Landmark& mark : needs_.stands) checkStand(mark);
        for (const Landmark& seat : needs_.seats) checkSeat(seat);
        for (const Landmark& object : needs_.objects) checkObject(object);
        for (const Door& door : needs_.doors) checkDoor(door);
        if (area_.view().screen == 0) checkParking();
    }

private:
    /// Tells each kind of fault once a screen, with the lines of the model that stand near it.
    void report(Point at, const std::string& what) {
        // The message alone is the key: the same fault at a second point is dropped, while faults
        // that quote different landmarks are both told. Each story makes its own ScreenSurvey, so
        // a fault may come up again for another look of the screen.
        if (!told_.insert(what).second) return;
        // A set, so that a thing lying under several of the cells is named once.
        std::set<std::string> suspects;
        at.footprint().grown(1).forEach([&](int x, int y) {
            if (const Thing* thing = area_.cell({x, y}).thing) {
                suspects.insert(thing->name + " at " + textOf(thing->where));
            }
        });
        std::string line = "screen " + area_.view().name() + " " + textOf(at) + ": " + what;
        for (const std::string& suspect : suspects) line += " [" + suspect + "]";
        faults_.push_back(line);
    }

    // Heights in an Area count from its base, those of spots and landmarks do not. With a base of
    // 10 and a height of 3, the spot is at 13.
    Spot spotOf(Point point) const { return {point, area_.base() + area_.height(point)}; }

    bool isStep(Point cell) const {
        const Terrain::Cell found = area_.cell(cell);
        return found.isOpenFloor() && found.ground->isStep;
    }

    void checkFooting(Point point) {
        bool onStep = false;
        // One step among the cells of the footprint is enough. checkSlope() needs this to tell a
        // flight from a stray rise.
        point.footprint().forEach([&](int x, int y) { onStep |= isStep({x, y}); });
        switch (area_.stance(point)) {
        // The distances say that one gets here, but this area's own rules give no stance, so the
        // two sides of a border disagree.
        case Stance::None: return report(point, "the screen next door leads here, but nobody can stand here");
        case Stance::Level:
            if (onStep) report(point, "a step is level with what lies beside or after it");
            if (!area_.cell(point).isOpenFloor()) {
                report(point, "one can walk onto a thing; is it 0 or 1 high?");
            }
            return;
        case Stance::SlopeAlongX: return checkSlope(point, East, onStep);
        case Stance::SlopeAlongY: return checkSlope(point, South, onStep);
        }
    }

    void checkSlope(Point point, Facing along, bool onStep) {
        if (!onStep) return report(point, "a rise of 1 that is no part of a flight");
        // Two quarter turns from `along` is the way back: a point on a flight must be open in both
        // directions.
        if (!area_.canStep(point, along) || !area_.canStep(point, turned(along, 2))) {
            report(point, "a flight needs 2x2 free, level cells at both ends of its whole width");
        }
        for (const Facing side : {turned(along, 1), turned(along, 3)}) {
            // A footprint covers the cells before and after its point, so the cell beside it is 2
            // away to the north or west and 1 away to the south or east. For a point at (10, 10)
            // on a slope along x, these are (10, 8) and (10, 11).
            const Point beside = point.towards(side, side == North || side == West ? 2 : 1);
            if (isStep(point) && !isStep(beside) && area_.height(beside) == area_.height(point)) {
                report(point, "one can leave a flight sideways onto something as high as the step");
            }
        }
    }

    /// Routes are planned a screen at a time, so a screen must be of one piece.
    void checkConnected() {
        // The first point outside the dead ends is flooded, once. Each later one must lie in that
        // flood or in a dead end; the first that does neither is told and ends the check.
        std::optional<Points> joined;
        for (const Point point : reached_) {
            // The lookup comes before isAside(), which may flood the area for each of the screen's
            // `asides`.
            if ((joined && joined->contains(point)) || moment_.isAside(spotOf(point))) continue;
            if (joined) {
                return report(point, "cut off, inside this screen, from " + textOf(*joined->begin()) +
                                         ", though both can be entered");
            }
            joined = area_.flood(point, anywhere);
        }
    }

    /// The points just beyond a side to which one can step from this screen.
    Points crossings(Facing side) const {
        Points found;
        for (const Point from : reached_) {
            const Point to = from.towards(side);
            if (area_.owns(to) || !area_.canStep(from, side)) continue;
            // A border point in a dead end is no way out, whichever side of the border the dead
            // end is on: isAside() looks up the screen that holds each spot.
            if (!moment_.isAside(spotOf(from)) && !moment_.isAside(spotOf(to))) found.insert(to);
        }
        return found;
    }

    /// The points of this screen from which the next step leads to `height` on a flight.
    Points stairsTo(int height) const {
        Points found;
        for (const Point from : reached_) {
            for (const Facing facing : Compass) {
                const Point to = from.towards(facing);
                // `height` counts from this storey's base. The test of the storey drops ground
                // that is as high but still belongs to this floor.
                if (area_.canStep(from, facing) && area_.height(to) == height &&
                    storeyAt(spotOf(to).height) != area_.view().cell.floor) {
                    found.insert(from);
                }
            }
        }
        return found;
    }

    // Serves as the place of a fault that has no point of its own, such as a missing way.
    Point middle() const {
        return {area_.view().originX() + ScreenGrid::ScreenSize / 2,
                area_.view().originY() + ScreenGrid::ScreenSize / 2};
    }

    void checkWays() {
        std::map<std::string, Points> ways;
        // Three outcomes: an unwanted way that exists is told, a wanted one that is missing is
        // told unless a gate may shut it, and a wanted one that exists goes into `ways`. A shut
        // gate thus neither counts as a fault nor has to be joined to the other ways.
        const auto check = [&](const std::string& name, const Points& points, bool wanted, bool mayBeShut) {
            if (!wanted && !points.empty()) report(*points.begin(), "there must be no way " + name);
            if (wanted && points.empty() && !mayBeShut) report(middle(), "there is no way " + name);
            if (wanted && !points.empty()) ways[name] = points;
        };
        for (const Facing side : Compass) {
            check(FacingNames[side], crossings(side), needs_.openSides.contains(side),
                  needs_.gates.contains(side));
        }
        // Stairs have no gates, so they must be there in each look of the screen that is surveyed.
        check("up", stairsTo(TopOfFlight), needs_.stairsUp, false);
        check("down", stairsTo(FootOfFlight), needs_.stairsDown, false);
        checkRoomToPass(ways);
    }

    /// Whether the 4x4 cells round a point are free, or it is in a doorway that cannot be that wide.
    bool isWide(Point point) const {
        // Looks through the doors of all screens, not just this one, since a doorway near the
        // border may belong to the neighbour.
        for (const auto& [screen, needs] : moment_.landmarks.screens) {
            for (const Door& door : needs.doors) {
                if (storeyAt(door.height) == area_.view().cell.floor && point.isWithin(DoorwayRadius, door)) {
                    return true;
                }
            }
        }
        bool wide = true;
        // Nine points, each with its own 2x2 footprint, make up the 4x4 cells: for (10, 10), the
        // points 9 to 11 each way cover the cells 8 to 11. A difference of 1 in height is allowed,
        // so that flights count as wide too.
        Cells{point.x, point.y, point.x + 1, point.y + 1}.grown(1).forEach([&](int x, int y) {
            wide &= area_.stance({x, y}) != Stance::None &&
                    std::abs(area_.height({x, y}) - area_.height(point)) <= 1;
        });
        return wide;
    }

    /// Some way four cells wide must join all the ways out.
    void checkRoomToPass(const std::map<std::string, Points>& ways) {
        if (ways.empty()) return;
        const auto wide = [&](Point point) { return isWide(point); };
        const auto& [firstName, firstPoints] = *ways.begin();
        // Stands if no point of the first way is wide; then that way is the one to be told.
        std::string missed = firstName;
        for (const Point start : firstPoints) {
            if (!isWide(start)) continue;
            // One flood must touch every way, so a start that misses any of them gives place to
            // the next. The name that is told comes from the last wide start tried.
            const Points joined = area_.flood(start, wide);
            const auto apart = std::ranges::find_if(ways, [&](const auto& way) {
                return std::ranges::none_of(way.second, [&](Point point) { return joined.contains(point); });
            });
            if (apart == ways.end()) return;
            missed = apart->first;
        }
        report(*ways.at(missed).begin(),
               "two cannot pass: no way 4 cells wide joins the way " + missed + " to the others");
    }

    void checkStand(const Landmark& mark) {
        // Both heights are absolute. The test of the ground comes first, so a stand gets one fault
        // at most: being out of reach is told just for a spot that could be stood on.
        if (area_.stance(mark) != Stance::Level || spotOf(mark).height != mark.height) {
            report(mark, quoted(mark) + " needs 2x2 free cells at that height");
        } else if (!reached_.contains(mark)) {
            report(mark, quoted(mark) + " cannot be reached");
        }
    }

    void checkSeat(const Landmark& seat) {
        checkStand(seat);
        // Points within 1 of another seat count as taken. A seat is told from the others by its
        // address, so `seat` must be the very element of needs_.seats; a copy would block itself.
        const auto isFree = [&](Point point) {
            return std::ranges::none_of(needs_.seats, [&](const Landmark& other) {
                return &other != &seat && point.isWithin(1, other);
            });
        };
        // Whoever sits here gets out if the flood leaves the screen's own points. An empty flood
        // counts as shut in, as all_of() holds for an empty range.
        if (std::ranges::all_of(area_.flood(seat, isFree), [&](Point point) { return area_.owns(point); })) {
            report(seat, quoted(seat) + " is shut in when the other seats are taken");
        }
    }

    void checkObject(const Landmark& object) {
        int top = 0;
        // The highest cell under the object decides, counted from 0 up: with cells at 4 and 6, the
        // object must lie at 6.
        object.footprint().forEach([&](int x, int y) { top = std::max(top, spotOf({x, y}).height); });
        if (top != object.height) {
            report(object, quoted(object) + " lies over a top at " + std::to_string(top));
        }
        // One good side is enough. For an object at 19, a level, reached point 2 cells away may be
        // at 13 to 19: from 12 it is 7 up and too high, and from 20 `below` is -1.
        const bool takeable = std::ranges::any_of(Compass, [&](Facing facing) {
            const Point from = object.towards(facing, ArmsLength);
            const int below = object.height - spotOf(from).height;
            return reached_.contains(from) && area_.stance(from) == Stance::Level && below >= 0 &&
                   below <= HighestReach;
        });
        if (!takeable) report(object, quoted(object) + " cannot be taken from any side");
    }

    void checkDoor(const Door& door) {
        // Routes are planned as if a shut leaf were not there, and must still keep clear of its hinge.
        if (area_.height(door) != Impassable) report(door, "a door's hinge needs a `block`");
        // Starts at 1 because cell 0 is the hinge, which has just been required to be impassable.
        // The other cells must lie at the door's own height in both positions, shut and open.
        for (int along = 1; along < door.length; ++along) {
            for (const Point cell : {door.towards(door.shut, along), door.towards(door.open, along)}) {
                if (spotOf(cell).height != door.height) {
                    report(cell, quoted(door) + " has no room for its leaf");
                }
            }
        }
    }

    void checkParking() {
        // The bounds are half-open, so these are the 16 cells from -2 to 1 each way: the footprint
        // of a character at the corner and a ring of one cell around it.
        Parking.forEach([&](int x, int y) {
            const Point cell{area_.view().originX() + x, area_.view().originY() + y};
            if (area_.height(cell) != Impassable) {
                report(cell, "must be impassable, or those who are out of the story could wander");
            }
        });
    }

    // References to what survey() holds; a ScreenSurvey must not outlive the area, the moment, the
    // landmarks or the list of faults.
    const Area& area_;
    const Moment& moment_;
    const ScreenNeeds& needs_;
    std::vector<std::string>& faults_;
    Points reached_;
    std::set<std::string> told_;
};

void checkWalk(const Walk& walk, const Layout& layout, std::vector<std::string>& faults) {
    int length = 0;
    // Adds up the legs between neighbouring points; a walk of fewer than two points has length 0.
    // A leg without a route ends the check, and no length is judged.
    for (size_t leg = 1; leg < walk.points.size(); ++leg) {
        const std::optional<int> steps = layout.distancesFrom(walk.points[leg - 1]).to(walk.points[leg]);
        if (!steps) {
            return faults.push_back(textOf(walk.where) + ": no way leads to " + textOf(walk.points[leg]));
        }
        length += *steps;
    }
    // Exactly `longest` still passes: legs of 12 and 9 make 21, which is told for a limit of 20
    // but not for 21.
    if (length > walk.longest) {
        faults.push_back(textOf(walk.where) + ": this walk has grown to " + std::to_string(length) +
                         " cells");
    }
}

}  // namespace

std::vector<std::string> survey(const std::vector<Area>& areas, const Landmarks& landmarks) {
    std::vector<std::string> faults;
    std::set<Story> stories;
    // Holds screen numbers, not looks: a screen reached in one story is struck off for all of
    // them.
    std::set<int> unreached;
    for (const Area& area : areas) {
        stories.insert(area.view().story);
        unreached.insert(area.view().screen);
    }
    for (const Story& story : stories) {
        const Layout layout(areas, story);
        const Moment moment{layout, layout.distancesFrom(landmarks.start), landmarks};
        for (const Area& area : areas) {
            if (area.view().story != story) continue;
            // Must be built afresh for each area and story, as reached_ and told_ belong to one
            // look.
            ScreenSurvey screen(area, moment, faults);
            if (!screen.isReached()) continue;
            unreached.erase(area.view().screen);
            screen.run();
        }
    }
    for (const int screen : unreached) {
        faults.push_back("screen " + std::to_string(screen) + " can never be reached");
    }

    // Walks are measured in the default story alone, so their limits say nothing about routes at
    // other moments.
    const Layout everyday(areas, {});
    for (const Walk& walk : landmarks.walks) checkWalk(walk, everyday, faults);
    return faults;
}

}  // namespace world
