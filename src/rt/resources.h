#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "rt/array.h"
#include "rt/jstring.h"

/// The folder of the data archive, res/ and the save file, ending in its separator. Resources follow it:
/// after it changes they come from the new folder's archive and files.
inline std::string baseDir;

jstring getBaseDir();

/// A path as the file system wants it. A string cannot hold every folder's name, so a path that begins with
/// `getBaseDir` is given the bytes of `baseDir` itself.
std::string nativePath(const jstring& path);

/// `baseDir` and then `path` without its leading slashes.
std::string resolvePath(std::string_view path);

/// The whole of a resource, named relative to res/; null when it is missing.
std::unique_ptr<Bytes> getResourceBytes(const jstring& name);

/// The whole of a file, from the data archive if that names it; null when it cannot be read.
std::unique_ptr<Bytes> readFileBytes(const std::string& resolvedPath);

/// As readFileBytes, but raises FileNotFoundException in place of giving null.
std::unique_ptr<Bytes> readFileBytesOrThrow(const jstring& resolvedPath);

/// Whether the base directory has a sound data archive.
bool hasDataFile();
