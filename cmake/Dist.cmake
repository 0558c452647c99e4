# The target `dist`: the program and its data archive, in dist/. Nothing else there is touched: it holds the saves.
set(DIST_DIR ${PROJECT_SOURCE_DIR}/dist)

# Not beside the program of the build folder, which would then read it in place of res/.
set(ARCHIVE ${PROJECT_BINARY_DIR}/archive/MorvekTessaron.dat)
get_property(resources GLOBAL PROPERTY MORVEK_RESOURCES)
add_custom_command(
    OUTPUT ${ARCHIVE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/archive
    COMMAND pack_archive ${RES_DIR} ${ARCHIVE}
    DEPENDS pack_archive ${resources}
    COMMENT "Packing the data archive"
    VERBATIM)
add_custom_target(archive DEPENDS ${ARCHIVE})
add_dependencies(archive content)

add_custom_target(dist
    COMMAND ${CMAKE_COMMAND} -E make_directory ${DIST_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:MorvekTessaron> ${ARCHIVE} ${DIST_DIR}
    COMMENT "Bringing dist/ up to date"
    VERBATIM)
add_dependencies(dist MorvekTessaron archive)
