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

if(NOT MORVEK_HOST_BUILD)
    find_program(OGGENC oggenc REQUIRED)
    # What a baking rule depends on when its tool writes with the letters.
    file(GLOB LETTER_SOURCES CONFIGURE_DEPENDS ${CONTENT_DIR}/art/letters/*.txt)
endif()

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

# morvek_bake_sound(<name> <source> <command>...)
#
# One build rule that makes res/sound/<name>.ogg from the file sound.wav that the commands write. In their
# arguments, @/ stands for a scratch folder that lasts as long as the rule runs.
function(morvek_bake_sound name source)
    string(MAKE_C_IDENTIFIER sound_${name} rule)
    list(TRANSFORM ARGN REPLACE "^@/" ${rule}/ OUTPUT_VARIABLE commands)
    cmake_path(GET name PARENT_PATH folder)
    morvek_bake(${rule}
        COMMENT "Making the sound ${name}"
        OUTPUTS sound/${name}.ogg
        DEPENDS make_sound ${source}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${rule} ${RES_DIR}/sound/${folder}
            && ${commands}
            && ${OGGENC} --quiet --quality 4 --serial 1 --output ${RES_DIR}/sound/${name}.ogg ${rule}/sound.wav
            && ${CMAKE_COMMAND} -E rm -r ${rule})
endfunction()
