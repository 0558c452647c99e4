# How a folder finds its sources and its subfolders. Every target takes the sources of its folder with
# morvek_sources, so a new .cpp file needs no edit of a CMakeLists.txt, only a new run of cmake --preset. Where a
# folder holds a library and its programs, the library leaves out the programs' files with EXCEPT, and each
# program is given its own file.

# morvek_sources(<variable> <folders>... [EXCEPT <files>...])
#
# Sets `variable` to the C++ sources in and below the given folders, leaving out the files below a subfolder that
# has a CMakeLists.txt of its own, and the files named after EXCEPT, which some other target of the folder takes.
# Relative paths are taken from the current source folder.
function(morvek_sources variable)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCEPT")
    set(sources)
    foreach(folder IN LISTS arg_UNPARSED_ARGUMENTS)
        cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
        cmake_path(APPEND folder "" OUTPUT_VARIABLE folder)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}*.cpp)
        file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${folder}CMakeLists.txt)
        list(REMOVE_ITEM lists ${folder}CMakeLists.txt)
        foreach(list IN LISTS lists)
            cmake_path(GET list PARENT_PATH own)
            foreach(source IN LISTS found)
                string(FIND ${source} ${own}/ at)
                if(at EQUAL 0)
                    list(REMOVE_ITEM found ${source})
                endif()
            endforeach()
        endforeach()
        list(APPEND sources ${found})
    endforeach()
    list(TRANSFORM arg_EXCEPT PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    foreach(source IN LISTS arg_EXCEPT)
        if(NOT source IN_LIST sources)
            message(FATAL_ERROR "morvek_sources: ${source} is not among the sources")
        endif()
    endforeach()
    list(REMOVE_ITEM sources ${arg_EXCEPT})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt, in the order of their names. Where one folder
# needs the targets of another, it adds its folders one by one instead.
function(morvek_add_subdirectories)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
