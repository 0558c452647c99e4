# morvek_platform(<name> SOURCES <files>... [LIBRARIES <libraries>...]): an implementation of platform.h.
#
# A platform and the shell call each other, so its objects are linked whole, ahead of every library.
function(morvek_platform name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    add_library(${name}_objects OBJECT ${arg_SOURCES})
    target_link_libraries(${name}_objects PUBLIC native ${arg_LIBRARIES})
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${name}_objects $<TARGET_OBJECTS:${name}_objects>)
endfunction()
