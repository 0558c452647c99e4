/*
 * Sorts the cells of an area into rooms by flood fill, then marks which cells are lit and which
 * lie outdoors. The constructor takes the room with the most open floor inside the block as the
 * main one and measures the others against it. If there is no room at all, both rasters stay as
 * they were made.
 */
#include "world/scenery/surroundings.h"

namespace world {
namespace {

/// A room with fewer cells of floor than this in a screen's block only pokes into it.
constexpr int LeastOwnFloor = 20;

struct Room {
    std::vector<std::pair<int, int>> cells;
    int ownFloor = 0;
    bool outdoors = false;
};

bool isInRoom(const Terrain::Cell& cell) {
    return cell.ground != nullptr && cell.wall == nullptr &&
           (cell.opening == nullptr || cell.opening->joinsRooms);
}

std::vector<Room> roomsIn(const Terrain& terrain, Cells block, Cells area) {
    std::vector<Room> rooms;
    tools::Raster<uint8_t> seen(area.right - area.left, area.bottom - area.top);
    const auto take = [&](Room& room, int x, int y) {
        const Terrain::Cell cell = terrain.at(x, y);
        if (!area.contains(x, y) || seen.at(x - area.left, y - area.top) || !isInRoom(cell)) return;
        seen.set(x - area.left, y - area.top, true);
        room.cells.emplace_back(x, y);
        room.ownFloor += block.contains(x, y) && cell.isOpenFloor();
        room.outdoors |= cell.ground->material->outdoors;
    };
    area.forEach([&](int firstX, int firstY) {
        Room room;
        take(room, firstX, firstY);
        // The list is also the queue: take appends to it during the loop, so the loop goes by
        // index and copies each pair before the list can move.
        for (size_t i = 0; i < room.cells.size(); ++i) {
            const auto [x, y] = room.cells[i];
            for (const Facing side : {East, North, West, South}) {
                take(room, x + nearest(stepTowards(side).x), y + nearest(stepTowards(side).y));
            }
        }
        if (!room.cells.empty()) rooms.push_back(std::move(room));
    });
    return rooms;
}

}  // namespace

Surroundings::Surroundings(const Terrain& terrain, Cells block, Cells area)
    : area_(area), lit_(area.right - area.left, area.bottom - area.top), outdoors_(lit_) {
    const std::vector<Room> rooms = roomsIn(terrain, block, area);
    if (rooms.empty()) return;
    const Room& main = *std::ranges::max_element(rooms, {}, &Room::ownFloor);
    for (const Room& room : rooms) {
        for (const auto& [x, y] : room.cells) outdoors_.set(x - area.left, y - area.top, room.outdoors);
        // The main room always passes. If it has 60 cells of own floor, another needs 20; if it
        // has only 12, another needs 12.
        const bool isOwn = room.ownFloor >= std::min(LeastOwnFloor, main.ownFloor);
        if (!isOwn && !(room.outdoors && main.outdoors)) continue;
        for (const auto& [roomX, roomY] : room.cells) {
            Cells{roomX, roomY, roomX + 1, roomY + 1}.grown(1).forEach([&](int x, int y) {
                // Floor of a neighbouring room is skipped here, so light does not leak past a wall
                // or a closed opening.
                if (!isInRoom(terrain.at(x, y))) lit_.set(x - area.left, y - area.top, true);
            });
            lit_.set(roomX - area.left, roomY - area.top, true);
        }
    }
}

}  // namespace world
