# Where the sources in content/ end up: resources in RES_DIR, C++ in GENERATED_DIR.
if(MORVEK_HOST_BUILD)
    set(BAKED_DIR ${MORVEK_HOST_BUILD})
else()
    set(BAKED_DIR ${PROJECT_BINARY_DIR})
endif()
set(CONTENT_DIR ${PROJECT_SOURCE_DIR}/content)
set(RES_DIR ${BAKED_DIR}/res)
set(GENERATED_DIR ${BAKED_DIR}/generated)
set(PALETTE ${CONTENT_DIR}/art/palette.txt)
set(LANGUAGES es en it fr de pl)

add_custom_target(content ALL)

# morvek_bake(<name> COMMENT <text> OUTPUTS <paths below res/>... DEPENDS <files and tools>... COMMAND <command>...)
#
# One build rule that writes resources. The target bake_<name> runs it alone; `content` runs them all.
function(morvek_bake name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "COMMENT" "OUTPUTS;DEPENDS;COMMAND")
    list(TRANSFORM arg_OUTPUTS PREPEND ${RES_DIR}/)
    add_custom_command(
        OUTPUT ${arg_OUTPUTS}
        COMMAND ${arg_COMMAND}
        DEPENDS ${arg_DEPENDS}
        COMMENT ${arg_COMMENT}
        VERBATIM)
    add_custom_target(bake_${name} DEPENDS ${arg_OUTPUTS})
    add_dependencies(content bake_${name})
    set_property(GLOBAL APPEND PROPERTY MORVEK_RESOURCES ${arg_OUTPUTS})
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt.
function(morvek_add_subdirectories)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
