# The target `stb`: the picture and Ogg Vorbis decoders, included as <stb/stb_image.h> and <stb/stb_vorbis.h>.
include_guard(GLOBAL)

find_library(STB_LIBRARY libstb.a REQUIRED)
add_library(stb INTERFACE)
target_link_libraries(stb INTERFACE ${STB_LIBRARY})
target_compile_definitions(stb INTERFACE STB_VORBIS_HEADER_ONLY)
