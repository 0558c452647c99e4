# The target `stb`: the picture and Ogg Vorbis decoders, included as <stb/stb_image.h> and <stb/stb_vorbis.h>.
include_guard(GLOBAL)

if(CMAKE_CROSSCOMPILING)
    # Debian's library is the host's, but its headers hold the decoders whole.
    set(decoders ${PROJECT_BINARY_DIR}/stb_decoders.cpp)
    file(CONFIGURE OUTPUT ${decoders} CONTENT
        "#define STB_IMAGE_IMPLEMENTATION\n#include <stb/stb_image.h>\n#include <stb/stb_vorbis.h>\n")
    add_library(stb STATIC ${decoders})
    target_compile_options(stb PRIVATE -w -fno-strict-aliasing)
    target_compile_definitions(stb PRIVATE STB_VORBIS_BIG_ENDIAN)
else()
    find_library(STB_LIBRARY libstb.a REQUIRED)
    add_library(stb INTERFACE)
    target_link_libraries(stb INTERFACE ${STB_LIBRARY})
endif()
target_compile_definitions(stb INTERFACE STB_VORBIS_HEADER_ONLY)
