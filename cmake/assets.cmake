# The game looks for its assets beside the executable, or where `cmake --install` puts them.
set(built_assets ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${built_assets})

file(GLOB asset_folders CONFIGURE_DEPENDS LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/assets/*)
foreach(folder IN LISTS asset_folders)
    cmake_path(GET folder FILENAME name)
    file(CREATE_LINK ${folder} ${built_assets}/${name} SYMBOLIC)
endforeach()

install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/chaman)

# The national flags come from the flag package; the few that it lacks are drawn in code.
set(flag_package /usr/share/iso-flags-svg/country-4x3)
set(flag_codes ir ar au be br co cr hr dk eg fr de ma is jp mx ng pa pe pl pt ru sa sn kr se ch tn uy bh in iq jo kg lb
    kp om ps ph qa sy th tm ae uz vn ye)
list(TRANSFORM flag_codes APPEND .svg)
list(TRANSFORM flag_codes PREPEND ${flag_package}/ OUTPUT_VARIABLE flag_files)
file(COPY ${flag_files} DESTINATION ${built_assets}/flags)
install(FILES ${flag_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/chaman/flags)
