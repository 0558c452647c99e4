#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/world/ids.h"
#include "game/world/place.h"
#include "playthrough/bot/hands.h"
#include "playthrough/bot/player.h"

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
    std::optional<Point> mark;  ///< The spot of the golden mark that he is making for, where it is drawn.
    /// The drawn doors, nearest to the guide first.
    std::vector<Point> doors;
    Orientation facing = East;  ///< As the picture shows it: a direction of the screen.

    bool sameScreenAs(const Glance& other) const {
        return originX == other.originX && originY == other.originY && floorBase == other.floorBase;
    }
    static Glance now(Who guide, const std::optional<Place>& mark = std::nullopt);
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
    /// Where each fine was taken, with the phrase on show then, and with the abbot as the caller.
    std::vector<Summons> fined;
    int32_t obedience = 0;
    bool escorted = false;  ///< Was welcomed in his cell.
    bool sentAway = false;
    int32_t steps = 0;
    int32_t screen = 0;  ///< Where he ended.
    Position end{};
    std::vector<Summons> calls;
    /// Where he lost his guide for good, and the hour, in place of a phrase; his friend showed him on.
    std::vector<Summons> lost;
    std::string stranded;  ///< What the friend who showed him the way gave up, if anything.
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

    /// From the end of the welcome to the end of compline, as the first day is told to a player. Where the
    /// story has him go after someone, the herbalist or the novice, he does so as he followed the cellarer,
    /// and he walks onto the golden marks that he sees drawn; on the ways between, `friend` has the keys and
    /// shows him the way. Ends early if he is sent away.
    Ordeal playOutTheDay(Player& friend_);

    /// For the account of the steps in which someone else has the keys.
    void keepAccount(Ordeal& ordeal);

private:
    enum class Intent { Stand, Walk };
    /// How near he goes to his guide: keeping behind him, or up to him to be seen.
    enum class Closeness { Trailing, UpTo };

    /// Goes after `who`, whom he looks for on the screen, until `done` or the end of the hour.
    /// False if he lost sight of him for good.
    bool goAfter(Who who, Closeness closeness, const std::function<bool()>& done, Ordeal& ordeal);
    /// Makes for a golden mark that he sees, steps onto it the way it points and stands there until the end
    /// of the hour. With `walkOn` he goes on that way until something stops him.
    void standOnMark(const Place& spot, bool walkOn, Ordeal& ordeal);
    void startAfresh(Who who);
    void lostGuide(Ordeal& ordeal);
    bool markStep(const Glance& seen, const Place& spot, bool walkOn);

    void look();
    void decide(const Glance& seen);
    void steer(std::optional<Orientation> wanted, const Glance& seen);
    void stepTheWorld();

    Hands& hands;
    bool directional;
    std::minstd_rand whim;

    std::deque<Glance> sight;  ///< What he has seen, oldest first; he acts on the oldest.
    std::optional<Glance> lastActedOn;
    std::optional<Glance::Point> lastSeen;  ///< Where the guide was, on the screen he acts on.
    /// Where he saw the guide walk on this screen, oldest first, and whether he is going that way.
    std::deque<Glance::Point> footsteps;
    bool retracing = false;
    Who guide = Who::Cellarer;
    Closeness closeness = Closeness::Trailing;
    std::optional<Place> mark;
    bool behindMark = false;               ///< Has reached the point from which he steps onto the mark.
    int32_t edgeWait = 0;                  ///< Passes until he sees where his last short step took him.
    bool setOff = false;                   ///< Has set off from the mark the way it points.
    std::optional<Orientation> edgeTried;  ///< The way of his last short step.
    /// The ways towards a mark that have not moved him from where he stands.
    std::array<bool, 4> barred{};
    int32_t hour = 0;             ///< The hour of the week that his present errand belongs to.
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
