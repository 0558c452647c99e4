/*
 * Opens joysticks as they appear and feeds their events to one shared `JoystickKeys`, which turns
 * them into key events. Handles are kept by SDL's instance id, which stays with a joystick while
 * it is plugged in, and that id also tells the joysticks apart in the key state.
 */
#include <map>

#include "native/joystick_keys.h"
#include "native/platform.h"
#include "native/sdl/devices.h"

namespace {

std::map<SDL_JoystickID, SDL_Joystick*> openJoysticks;
std::string namesOpened;
JoystickKeys keys;

void openJoystick(int32_t deviceIndex) {
    SDL_Joystick* joystick = SDL_JoystickOpen(deviceIndex);
    if (!joystick) return;
    // Those opened at start-up are announced once more, as newly plugged in.
    if (!openJoysticks.emplace(SDL_JoystickInstanceID(joystick), joystick).second) return;

    const char* name = SDL_JoystickName(joystick);
    if (!namesOpened.empty()) namesOpened += ", ";
    // SDL may know no name, and appending null would be undefined.
    namesOpened += name ? name : "joystick";
}

void closeJoystick(SDL_JoystickID id) {
    if (const auto entry = openJoysticks.extract(id)) SDL_JoystickClose(entry.mapped());
    // Lets go of the arrows it was holding, which would otherwise stay pressed.
    keys.unplug(id);
}

int32_t hatDirections(Uint8 hat) {
    // A diagonal sets two bits: left and up give 1 | 2 = 3.
    return (hat & SDL_HAT_LEFT ? JoystickKeys::Left : 0) | (hat & SDL_HAT_UP ? JoystickKeys::Up : 0) |
           (hat & SDL_HAT_RIGHT ? JoystickKeys::Right : 0) | (hat & SDL_HAT_DOWN ? JoystickKeys::Down : 0);
}

}  // namespace

void initJoysticks() {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
    SDL_JoystickEventState(SDL_ENABLE);
    for (int32_t index = 0; index < SDL_NumJoysticks(); ++index) {
        openJoystick(index);
    }
}

void handleJoystickEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_JOYAXISMOTION: keys.moveAxis(event.jaxis.which, event.jaxis.axis, event.jaxis.value); break;
    case SDL_JOYHATMOTION:
        // Only a joystick's first hat steers; a second would overwrite its directions.
        if (event.jhat.hat == 0) keys.moveHat(event.jhat.which, hatDirections(event.jhat.value));
        break;
    case SDL_JOYBUTTONDOWN: JoystickKeys::changeButton(event.jbutton.button, true); break;
    case SDL_JOYBUTTONUP: JoystickKeys::changeButton(event.jbutton.button, false); break;
    // Here `which` is a device index, but for a removal it is the instance id.
    case SDL_JOYDEVICEADDED: openJoystick(event.jdevice.which); break;
    case SDL_JOYDEVICEREMOVED: closeJoystick(event.jdevice.which); break;
    default: break;
    }
}

void forgetJoysticks() {
    openJoysticks.clear();
    namesOpened.clear();
    // Forgets held directions without sending any key releases.
    keys = {};
}

std::string joystickNames() {
    return namesOpened;
}
