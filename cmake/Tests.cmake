include(GoogleTest)

# morvek_test(<name> <libraries>... [FIXTURE <fixture that ctest sets up first>]): one test program from all the
# sources of the current folder.
function(morvek_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FIXTURE" "")
    if(arg_FIXTURE)
        set(properties PROPERTIES FIXTURES_REQUIRED ${arg_FIXTURE})
    endif()
    morvek_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${name} PRIVATE MORVEK_BAKED_DIR="${BAKED_DIR}" MORVEK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PRIVATE ${arg_UNPARSED_ARGUMENTS} GTest::gmock GTest::gtest_main)
    if(CMAKE_CROSSCOMPILING)
        target_link_libraries(${name} PRIVATE qemu_support)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES ${properties})
endfunction()

# morvek_only_in(<presets>...): leaves the rest of the current folder out of every other kind of build.
macro(morvek_only_in)
    set(presets ${ARGN})
    if(NOT MORVEK_PRESET IN_LIST presets)
        return()
    endif()
endmacro()
