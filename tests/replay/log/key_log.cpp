/*
 * Reads and writes key logs as plain text, in the same order of fields.
 */
#include "replay/log/key_log.h"

#include <fstream>
#include <stdexcept>

KeyLog KeyLog::read(const std::string& path) {
    std::ifstream file(path);
    KeyLog log;
    std::string heading;
    file >> heading >> log.seed;
    for (Event event{}; file >> event.pass >> event.code >> event.pressed;) log.events.push_back(event);
    // A letter in place of a number stops the loop before the end of the file, and eof() stays
    // false.
    if (heading != "seed" || log.events.empty() || !file.eof()) {
        throw std::runtime_error("not a key log: " + path);
    }
    return log;
}

void KeyLog::write(const std::string& path) const {
    std::ofstream file(path);
    file << "seed " << seed << '\n';
    for (const Event& event : events) file << event.pass << ' ' << event.code << ' ' << event.pressed << '\n';
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
}
