set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Fused multiply-add would make PowerPC and x86 disagree about pixels and weather.
add_compile_options(-Wall -Wextra -Wshadow -ffp-contract=off $<$<BOOL:${MORVEK_WERROR}>:-Werror>)

# Sets `variable` to the C++ sources in and below the given folders.
function(morvek_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()
