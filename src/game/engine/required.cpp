/*
 * Loads bytes or an image by name, or raises an exception with its path; bytes of zero length
 * count as missing too.
 */
#include "game/engine/required.h"

#include "rt/exception.h"
#include "rt/resources.h"

std::unique_ptr<Bytes> requireResource(const jstring& name) {
    std::unique_ptr<Bytes> bytes = getResourceBytes(name);
    if (!bytes || bytes->length == 0) throwFileNotFound(u"res/" + name);
    return bytes;
}

JImage* requireImage(const jstring& name) {
    JImage* image = loadImage(name);
    if (image == nullptr) throwFileNotFound(u"res/" + name);
    return image;
}
