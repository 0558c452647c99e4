#pragma once

#include <memory>

#include "rt/array.h"
#include "rt/image.h"
#include "rt/jstring.h"

// For the resources without which there is no game. Each raises FileNotFoundException, naming the resource.

std::unique_ptr<Bytes> requireResource(const jstring& name);
JImage* requireImage(const jstring& name);
