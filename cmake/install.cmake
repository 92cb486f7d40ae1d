# What `cmake --install` adds beside the program and its assets: the icon and the desktop entry.
set(icon_svg ${PROJECT_SOURCE_DIR}/assets/icon/chaman.svg)
set(icon_png ${PROJECT_BINARY_DIR}/icon/chaman.png)
set(icon_png_size 256)

# Desktops that draw no SVG icons take a PNG, drawn from the SVG so that the two never differ.
add_executable(icon_png cmake/icon_png.cpp)
target_link_libraries(icon_png PRIVATE PkgConfig::system)
add_custom_command(OUTPUT ${icon_png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icon
    COMMAND icon_png ${icon_svg} ${icon_png_size} ${icon_png}
    DEPENDS icon_png ${icon_svg}
    COMMENT "Drawing the icon")
add_custom_target(icon ALL DEPENDS ${icon_png})

set(icon_theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${icon_svg} DESTINATION ${icon_theme}/scalable/apps)
install(FILES ${icon_png} DESTINATION ${icon_theme}/${icon_png_size}x${icon_png_size}/apps)

# The entry names the program by its full path, which is known only once `cmake --install --prefix` has chosen it.
install(CODE "
    set(bindir \"${CMAKE_INSTALL_BINDIR}\")
    set(datadir \"${CMAKE_INSTALL_DATADIR}\")
    cmake_path(ABSOLUTE_PATH bindir BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\" NORMALIZE)
    cmake_path(ABSOLUTE_PATH datadir BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\" NORMALIZE)
    set(chaman_program \"\${bindir}/chaman\")
    configure_file(\"${PROJECT_SOURCE_DIR}/data/chaman.desktop.in\" \"${PROJECT_BINARY_DIR}/desktop/chaman.desktop\" @ONLY)
    file(INSTALL \"${PROJECT_BINARY_DIR}/desktop/chaman.desktop\" DESTINATION \"\${datadir}/applications\")
")
