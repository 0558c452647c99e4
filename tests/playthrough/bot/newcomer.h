#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/world/ids.h"
#include "game/world/place.h"
#include "playthrough/bot/hands.h"

/// What one look at the picture tells a person: the screen on show, which way it is turned, where he himself
/// and his guide stand on it, and which way the friar faces. Points are the feet, in pixels of the view.
struct Glance {
    struct Point {
        double x = 0;
        double y = 0;
    };

    int32_t originX = 0;
    int32_t originY = 0;
    int32_t floorBase = 0;
    Orientation camera = East;

    std::optional<Point> self;
    std::optional<Point> guide;
    /// The drawn doors, nearest to the guide first.
    std::vector<Point> doors;
    Orientation facing = East;  ///< As the picture shows it: a direction of the screen.

    bool sameScreenAs(const Glance& other) const {
        return originX == other.originX && originY == other.originY && floorBase == other.floorBase;
    }
    static Glance now(Who guide);
};

/// What a newcomer's game did to him, read from the game's state and not from what he thought.
struct Ordeal {
    struct Summons {
        int32_t phrase = 0;
        int32_t screen = 0;  ///< Where the friar stood when the one who called him first lost sight of him.
        Position friar{};
        Position caller{};
        Position novice{};
    };

    int32_t summonses = 0;  ///< Calls to come that were said (the guide's and the abbot's).
    int32_t fines = 0;
    int32_t obedience = 0;
    bool escorted = false;  ///< Was welcomed in his cell.
    bool sentAway = false;
    int32_t steps = 0;
    int32_t screen = 0;  ///< Where he ended.
    Position end{};
    std::vector<Summons> calls;
};

/// Someone who has never played: he knows only what the picture shows, sees it a third of a second late, and
/// steers with the keys of his control mode towards where he last saw his guide, some way behind, stopping
/// now and then to look about him. He plans no way and reads nothing of the scripts.
class Newcomer {
public:
    Newcomer(Hands& keys, bool directional, uint32_t seed);

    /// From the gate, behind the cellarer, to the end of the abbot's welcome in the cell. Gives up after
    /// `longest` steps of the world.
    Ordeal beEscorted(int32_t longest);

private:
    enum class Intent { Stand, Walk };

    void look();
    void decide(const Glance& seen);
    void steer(std::optional<Orientation> wanted, const Glance& seen);
    void stepTheWorld();
    void keepAccount(Ordeal& ordeal);

    Hands& hands;
    bool directional;
    std::minstd_rand whim;

    std::deque<Glance> sight;  ///< What he has seen, oldest first; he acts on the oldest.
    std::optional<Glance> lastActedOn;
    std::optional<Glance::Point> lastSeen;  ///< Where the guide was, on the screen he acts on.
    /// Where he saw the guide walk on this screen, oldest first, and whether he is going that way.
    std::deque<Glance::Point> footsteps;
    bool retracing = false;
    Orientation heading = North;  ///< The way he goes when he sees nothing to go by.
    std::optional<Orientation> going;
    double trail = 5;
    bool toldOfTheCell = false;

    int32_t lookingAbout = 0;  ///< Steps left of a pause to look.
    int32_t turnWait = 0;      ///< Passes until he sees what his last turn did.
    int32_t stuckSteps = 0;
    int32_t dodgeSteps = 0;
    Orientation dodge = North;
    std::optional<Glance::Point> stuckAt;

    // For the account only.
    int32_t lastPhrase = -1;
    bool phraseWasShowing = false;
    int32_t guideLostSight = 0;
    int32_t abbotLostSight = 0;
    Ordeal::Summons pendingGuide{};
    Ordeal::Summons pendingAbbot{};
    int32_t obedienceBefore = 0;
};
