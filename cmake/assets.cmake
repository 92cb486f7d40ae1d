# The game looks for its assets beside the executable, or where `cmake --install` puts them.
set(built_assets ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${built_assets})

file(GLOB asset_folders CONFIGURE_DEPENDS LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/assets/*)
foreach(folder IN LISTS asset_folders)
    cmake_path(GET folder FILENAME name)
    file(CREATE_LINK ${folder} ${built_assets}/${name} SYMBOLIC)
endforeach()

install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/chaman)
